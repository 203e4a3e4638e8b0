#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HostWindowFixture.h"
#include "QuorvaneSDK/UI/CallHUD.h"
#include "platform/call/InProcessCallClient.h"

namespace QuorvaneSDKTests {

// Records what the call strip tells its panel, one line per call.
class RecordingPanel final : public QuorvaneSDK::CallHUDDelegate {
public:
    std::vector<std::string> events;
    // Runs after each recorded call.
    std::function<void()> onEvent;

    void callHUDDidConnect() override { record("connect"); }
    void callHUDDidEndCall() override { record("end call"); }
    void callHUDDidShowVideo() override { record("show video"); }
    void callHUDControlsUpdated(const QuorvaneSDK::CallInputs& inputs) override {
        record("controls video=" + std::to_string(inputs.video) + " audio=" + std::to_string(inputs.audio) +
               " screen=" + std::to_string(inputs.screen));
    }
    void callHUDParticipantUUIDUpdated(const std::string& uuid) override { record("participant " + uuid); }

private:
    void record(std::string event) {
        events.push_back(std::move(event));
        if (onEvent) onEvent();
    }
};

// A call strip in a panel in an overlay window of the application's scene, its calls made by
// in-process clients, the main run loop on a manual clock, and camera, microphone, the main bundle and
// scene put back afterwards. The panel sits at the bottom of the overlay, as the control panel
// does, with the strip in its row.
class CallStripTest : public OverlayCallTest {
protected:
    static constexpr QuorvanePlatform::Rect panelFrame{{35, 700}, {320, 80}};
    static constexpr QuorvanePlatform::Rect stripFrame{{8, 34}, {224, 32}};

    void SetUp() override {
        OverlayCallTest::SetUp();
        overlay->addSubview(panel);
    }
    void TearDown() override {
        if (strip) strip->removeFromSuperview();
        strip.reset();
        OverlayCallTest::TearDown();
    }

    // The strip in the panel, with the recording panel as its delegate.
    std::shared_ptr<QuorvaneSDK::CallHUD> makeStrip(const QuorvaneSDK::CoBrowseConfig& config = callConfig()) {
        strip = QuorvaneSDK::CallHUD::make(config, panel, stripFrame, clients.factory());
        panel->addSubview(strip);
        strip->setDelegate(recorder);
        return strip;
    }
    // A strip that has joined its call with camera and microphone granted; what that reported
    // is forgotten.
    std::shared_ptr<QuorvanePlatform::InProcessCallClient> joinedStrip(
        const QuorvaneSDK::CoBrowseConfig& config = callConfig()) {
        grantCameraAndMicrophone();
        makeStrip(config);
        strip->connect();
        settle();
        recorder->events.clear();
        return clients.lastClient();
    }

    std::vector<std::string> takeEvents() {
        settle();
        return std::exchange(recorder->events, {});
    }

    std::shared_ptr<QuorvanePlatform::View> panel = std::make_shared<QuorvanePlatform::View>(panelFrame);
    std::shared_ptr<RecordingPanel> recorder = std::make_shared<RecordingPanel>();
    std::shared_ptr<QuorvaneSDK::CallHUD> strip;
};

}  // namespace QuorvaneSDKTests
