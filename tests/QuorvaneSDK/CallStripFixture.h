#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QuorvaneSDK/UI/CallHUD.h"
#include "platform/Application.h"
#include "platform/Bundle.h"
#include "platform/CaptureDevice.h"
#include "platform/Clock.h"
#include "platform/InProcessCallClient.h"
#include "platform/RunLoop.h"
#include "platform/ViewController.h"
#include "platform/Window.h"
#include "tests/support/MainLoopTest.h"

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
    void callHUDControlsUpdated(bool video, bool audio, bool screen) override {
        record("controls video=" + std::to_string(video) + " audio=" + std::to_string(audio) +
               " screen=" + std::to_string(screen));
    }
    void callHUDParticipantUUIDUpdated(const std::string& uuid) override { record("participant " + uuid); }

private:
    void record(std::string event) {
        events.push_back(std::move(event));
        if (onEvent) onEvent();
    }
};

// A call strip in a panel in an overlay window of the application's scene, its calls made by
// in-process clients, the main run loop on a manual clock, and camera, microphone, Info.plist and
// scene put back afterwards. The panel sits at the bottom of the overlay, as the control panel
// does, with the strip in its row.
class CallStripTest : public test_support::MainLoopTest {
protected:
    static constexpr QuorvanePlatform::Rect panelFrame{{35, 700}, {320, 80}};
    static constexpr QuorvanePlatform::Rect stripFrame{{8, 34}, {224, 32}};

    void SetUp() override {
        MainLoopTest::SetUp();
        QuorvanePlatform::CaptureDevice::reset();
        QuorvanePlatform::Bundle::main().setInfoDictionary(QuorvanePlatform::InfoDictionary{});
        application.connectScene(scene);
        window->setRootViewController(root);
        window->setWindowScene(scene);
        root->view()->addSubview(overlay);
        overlay->addSubview(panel);
    }
    void TearDown() override {
        if (strip) strip->removeFromSuperview();
        strip.reset();
        MainLoopTest::TearDown();
        QuorvanePlatform::CaptureDevice::reset();
        QuorvanePlatform::Bundle::main().setInfoDictionary(std::nullopt);
        application.disconnectScene(*scene);
    }

    static QuorvaneSDK::CoBrowseConfig callConfig() {
        QuorvaneSDK::CoBrowseConfig config;
        config.agentName = "Agent";
        config.enableVideo = true;
        config.enableAudio = true;
        config.webRTCURL = "https://calls.example.org/room-1";
        return config;
    }
    static void grantCameraAndMicrophone() {
        QuorvanePlatform::CaptureDevice::setAuthorizationStatus(QuorvanePlatform::MediaType::audio, QuorvanePlatform::AuthorizationStatus::authorized);
        QuorvanePlatform::CaptureDevice::setAuthorizationStatus(QuorvanePlatform::MediaType::video, QuorvanePlatform::AuthorizationStatus::authorized);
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
    std::shared_ptr<QuorvanePlatform::InProcessCallClient> joinedStrip(const QuorvaneSDK::CoBrowseConfig& config = callConfig()) {
        grantCameraAndMicrophone();
        makeStrip(config);
        strip->connect();
        settle();
        recorder->events.clear();
        return clients.lastClient();
    }

    // Runs what is queued and lets running animations end.
    void settle() { loop.runFor(std::chrono::milliseconds(700)); }
    std::vector<std::string> takeEvents() {
        settle();
        return std::exchange(recorder->events, {});
    }

    QuorvanePlatform::Application& application = QuorvanePlatform::Application::shared();
    std::shared_ptr<QuorvanePlatform::WindowScene> scene = std::make_shared<QuorvanePlatform::WindowScene>();
    std::shared_ptr<QuorvanePlatform::Window> window = std::make_shared<QuorvanePlatform::Window>(QuorvanePlatform::Rect{{0, 0}, {390, 844}});
    std::shared_ptr<QuorvanePlatform::ViewController> root = std::make_shared<QuorvanePlatform::ViewController>();
    std::shared_ptr<QuorvanePlatform::View> overlay = std::make_shared<QuorvanePlatform::View>(QuorvanePlatform::Rect{{0, 0}, {390, 844}});
    std::shared_ptr<QuorvanePlatform::View> panel = std::make_shared<QuorvanePlatform::View>(panelFrame);
    QuorvanePlatform::InProcessCallClientFactory clients;
    std::shared_ptr<RecordingPanel> recorder = std::make_shared<RecordingPanel>();
    std::shared_ptr<QuorvaneSDK::CallHUD> strip;
};

}  // namespace QuorvaneSDKTests
