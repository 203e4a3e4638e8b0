#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "QuorvaneSDK/Models/CoBrowseConfig.h"
#include "platform/call/CaptureDevice.h"
#include "platform/call/InProcessCallClient.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/Bundle.h"
#include "platform/ui/Application.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

namespace QuorvaneSDKTests {

// The host's window filling a 390 x 844 screen in the application's first scene, with the main
// run loop on a manual clock, on top of whatever `Base` sets up. Afterwards the clock runs on a
// minute, so that animations and timers end, before the steady clock and the scene are put back.
template <typename Base = ::testing::Test>
class HostWindowTest : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        loop.runUntilIdle();
        loop.setClock(clock);
        application.connectScene(scene);
        hostWindow->setWindowScene(scene);
    }
    void TearDown() override {
        Base::TearDown();
        loop.runFor(std::chrono::seconds(60));
        loop.setClock(QuorvanePlatform::Clock::steady());
        application.disconnectScene(*scene);
    }

    QuorvanePlatform::RunLoop& loop = QuorvanePlatform::RunLoop::main();
    std::shared_ptr<QuorvanePlatform::ManualClock> clock = std::make_shared<QuorvanePlatform::ManualClock>();
    QuorvanePlatform::Application& application = QuorvanePlatform::Application::shared();
    std::shared_ptr<QuorvanePlatform::WindowScene> scene = std::make_shared<QuorvanePlatform::WindowScene>();
    std::shared_ptr<QuorvanePlatform::Window> hostWindow =
        std::make_shared<QuorvanePlatform::Window>(QuorvanePlatform::Rect{{0, 0}, {390, 844}});
};

// An `overlay` view over the host's window, as the SDK's overlay holds its panel, with calls made
// by in-process clients; camera, microphone and the main bundle are reset around each test.
class OverlayCallTest : public HostWindowTest<> {
protected:
    void SetUp() override {
        HostWindowTest::SetUp();
        QuorvanePlatform::CaptureDevice::reset();
        QuorvanePlatform::Bundle::main().setInfoDictionary(QuorvanePlatform::InfoDictionary{});
        hostWindow->setRootViewController(root);
        root->view()->addSubview(overlay);
    }
    void TearDown() override {
        HostWindowTest::TearDown();
        QuorvanePlatform::CaptureDevice::reset();
        QuorvanePlatform::Bundle::main().setInfoDictionary(std::nullopt);
    }

    // A session with a call of audio and video.
    static QuorvaneSDK::CoBrowseConfig callConfig() {
        QuorvaneSDK::CoBrowseConfig config;
        config.agentName = "Agent";
        config.enableVideo = true;
        config.enableAudio = true;
        config.webRTCURL = "https://calls.example.org/room-1";
        return config;
    }
    static void grantCameraAndMicrophone() {
        using QuorvanePlatform::AuthorizationStatus;
        using QuorvanePlatform::MediaType;
        QuorvanePlatform::CaptureDevice::setAuthorizationStatus(MediaType::audio, AuthorizationStatus::authorized);
        QuorvanePlatform::CaptureDevice::setAuthorizationStatus(MediaType::video, AuthorizationStatus::authorized);
    }

    // Runs what is queued and lets running animations end.
    void settle() { loop.runFor(std::chrono::milliseconds(700)); }

    std::shared_ptr<QuorvanePlatform::ViewController> root = std::make_shared<QuorvanePlatform::ViewController>();
    std::shared_ptr<QuorvanePlatform::View> overlay =
        std::make_shared<QuorvanePlatform::View>(QuorvanePlatform::Rect{{0, 0}, {390, 844}});
    QuorvanePlatform::InProcessCallClientFactory clients;
};

}  // namespace QuorvaneSDKTests
