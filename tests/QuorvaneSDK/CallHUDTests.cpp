// The call strip's set-up, permission checks, joining and ending the call, its buttons and its
// timer, against the in-process call client and scripted camera and microphone permissions.

#include <gtest/gtest.h>

#include "CallStripFixture.h"
#include "LogCapture.h"
#include "QuorvaneSDK/UI/HexColor.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Control.h"

using namespace QuorvaneSDK;
using namespace QuorvaneSDKTests;
using namespace std::chrono_literals;
using QuorvanePlatform::AuthorizationStatus;
using QuorvanePlatform::CaptureDevice;
using QuorvanePlatform::MediaType;
using QuorvanePlatform::Rect;
using QuorvanePlatform::ViewColor;
using State = CallHUD::CallControlState;

namespace {

// Sends touchUpInside, the event the strip's buttons act on, so a test can tap a button without a
// finger.
void tap(QuorvanePlatform::Control& control) { control.sendActions(QuorvanePlatform::ControlEvent::touchUpInside); }

// Only the combination of the enableScreenShare switch and a named extension in the main bundle's
// info dictionary shows the share button; the other three cases leave just mic and video in the
// stack.
TEST_F(CallStripTest, TheStripShowsScreenShareOnlyWithTheSwitchAndTheHostsBroadcastExtension) {
    struct Case {
        bool enableScreenShare;
        bool extensionNamed;
        bool shareShown;
    };
    for (auto [enableScreenShare, extensionNamed, shareShown] :
         {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE("screen share " + std::to_string(enableScreenShare) + ", extension " +
                     std::to_string(extensionNamed));
        // The dictionary is replaced on every pass, so an empty one clears the key left by the
        // case before; it is set before makeStrip so that the strip built next sees it.
        QuorvanePlatform::InfoDictionary info;
        if (extensionNamed) info[DailyCallManager::screenCaptureExtensionKey] = "org.example.app.broadcast";
        QuorvanePlatform::Bundle::main().setInfoDictionary(info);
        auto config = callConfig();
        config.enableScreenShare = enableScreenShare;
        makeStrip(config);

        std::vector<std::shared_ptr<QuorvanePlatform::View>> expected{strip->micButton(), strip->videoButton()};
        // The share button goes first, to the left of the mic and video buttons.
        if (shareShown) expected.insert(expected.begin(), strip->screenShareButton());
        auto stack = strip->buttonStack();
        EXPECT_EQ(stack->arrangedSubviews(), expected);
        // Buttons are 32 wide with an 8 gap, and the stack is right-aligned in the 224-wide strip:
        // three buttons give 3*32 + 2*8 = 112, starting at x 112; two give 72, starting at x 152.
        double width = expected.size() * 32 + (expected.size() - 1) * 8;
        EXPECT_EQ(stack->frame(), (Rect{{224 - width, 0}, {width, 32}}));
        double x = 0;
        for (const auto& button : expected) {
            EXPECT_EQ(button->frame(), (Rect{{x, 0}, {32, 32}}));
            EXPECT_EQ(button->layer().cornerRadius(), 8);
            // Each button starts 40 = 32 + 8 after the one before.
            x += 40;
        }
    }
}

// Right after make, before any connect, the strip shows only the logo and the timer, with the
// tiles and buttons placed but transparent.
TEST_F(CallStripTest, SetUpPlacesLogoTimerAndTilesAndStartsWithLogoAndTimerOnly) {
    makeStrip();
    EXPECT_EQ(strip->currentState(), State::connectedNoCallControls);
    EXPECT_EQ(strip->callManager()->delegate(), strip);
    auto logo = strip->quorvaneLogo();
    EXPECT_EQ(logo->frame(), (Rect{{0, 0}, {28, 28}}));
    ASSERT_TRUE(logo->image());
    EXPECT_EQ(logo->image()->name(), "logo_white");
    EXPECT_EQ(logo->contentMode(), QuorvanePlatform::ContentMode::scaleAspectFit);

    auto label = strip->timerLabel();
    EXPECT_EQ(label->text(), "00:00");
    EXPECT_EQ(label->textColor(), ViewColor::whiteColor());
    EXPECT_EQ(label->font(), QuorvanePlatform::Font::systemFont(18, QuorvanePlatform::Font::Weight::light));
    // The label is as wide as "00:00" in its font plus 4, starts after the 28-wide logo and an 8
    // gap at x 36, and is centred on the logo's height of 28 (midY 14).
    double labelWidth = label->font().width("00:00") + 4;
    EXPECT_EQ(label->frame().width(), labelWidth);
    EXPECT_EQ(label->frame().minX(), 28 + 8);
    EXPECT_EQ(label->frame().midY(), 14);

    EXPECT_EQ(strip->agentVideoView()->frame(), (Rect{{0, 0}, {32, 32}}));
    EXPECT_EQ(strip->userVideoView()->frame(), (Rect{{0, 0}, {32, 32}})) << "no video: the user's tile waits at 0";
    EXPECT_EQ(strip->agentVideoView()->alpha(), 0);
    EXPECT_EQ(strip->userVideoView()->alpha(), 0);
    EXPECT_EQ(logo->alpha(), 1);
    EXPECT_EQ(strip->micButton()->alpha(), 0);
    EXPECT_EQ(strip->videoButton()->alpha(), 0);
    // The timer already runs at set-up, before the call is joined.
    EXPECT_TRUE(strip->isTimerRunning());

    // The look of each button's states.
    auto mic = strip->micButton();
    // Index 0 is the look for an input that is off and index 1 the look for one that is on; the
    // disabled look is kept apart from both.
    ASSERT_EQ(mic->states().size(), 2u);
    EXPECT_EQ(mic->states()[0].systemImage, "mic.slash.fill");
    EXPECT_EQ(mic->states()[0].tintColor, colorWithHex("#f93502"));
    EXPECT_EQ(mic->states()[0].backgroundColor, colorWithHex("#5e1801"));
    EXPECT_EQ(mic->states()[1].systemImage, "mic.fill");
    EXPECT_EQ(mic->states()[1].backgroundColor, colorWithHex("#42b600"));
    ASSERT_TRUE(mic->disabledState());
    EXPECT_EQ(mic->disabledState()->backgroundColor, ViewColor::lightGrayColor());
    EXPECT_EQ(strip->videoButton()->states()[1].systemImage, "video.fill");
    auto share = strip->screenShareButton();
    // The share button neither switches on a tap nor has a disabled look; its state follows the
    // call's screen input, as the broadcast test below shows.
    EXPECT_FALSE(share->toggleEnabled());
    EXPECT_FALSE(share->disabledState());
    ASSERT_TRUE(share->states()[0].image);
    EXPECT_EQ(share->states()[0].image->name(), "screen_share");
    EXPECT_EQ(share->states()[0].backgroundColor, colorWithHex("#43ade4"));
    EXPECT_EQ(share->states()[1].backgroundColor, colorWithHex("#42b600"));
}

// With the switch off, the answer is false and the system is never asked. Denied, restricted and
// unknown states answer at once. Only notDetermined asks, and the user's answer is passed on.
TEST_F(CallStripTest, PermissionChecksAskTheSystemOnlyWhenTheSwitchIsOnAndNothingIsDetermined) {
    struct Case {
        const char* name;
        bool switchedOn;
        AuthorizationStatus status;
        std::optional<bool> userAnswer;
        bool expected;
        int requests;
        std::vector<std::string> log;
    };
    // A value outside the named cases, used to reach the branch that logs an unknown state.
    const auto unknown = static_cast<AuthorizationStatus>(7);
    const Case cases[] = {
        {"switched off", false, AuthorizationStatus::authorized, std::nullopt, false, 0, {}},
        {"switched off, undetermined", false, AuthorizationStatus::notDetermined, std::nullopt, false, 0, {}},
        {"authorised", true, AuthorizationStatus::authorized, std::nullopt, true, 0, {}},
        {"denied", true, AuthorizationStatus::denied, std::nullopt, false, 0, {"Camera permission disabled by user"}},
        {"restricted",
         true,
         AuthorizationStatus::restricted,
         std::nullopt,
         false,
         0,
         {"Camera permission disabled by user"}},
        {"undetermined, granted", true, AuthorizationStatus::notDetermined, true, true, 1, {}},
        {"undetermined, refused", true, AuthorizationStatus::notDetermined, false, false, 1, {}},
        {"unknown state", true, unknown, std::nullopt, false, 0, {"Camera permission unknown state."}},
    };
    // The whole table runs for the microphone and then the camera; the expected log lines are the
    // same for both types.
    for (auto type : {MediaType::audio, MediaType::video}) {
        for (const auto& testCase : cases) {
            SCOPED_TRACE(std::string(type == MediaType::audio ? "microphone, " : "camera, ") + testCase.name);
            // Clears the scripted statuses, answers and request counts left by the previous pass.
            CaptureDevice::reset();
            CaptureDevice::setAuthorizationStatus(type, testCase.status);
            if (testCase.userAnswer) CaptureDevice::setRequestAnswer(type, *testCase.userAnswer);
            auto config = callConfig();
            // Only the input under test is switched on; the other one stays off, so its check
            // cannot add requests.
            config.enableAudio = type == MediaType::audio && testCase.switchedOn;
            config.enableVideo = type == MediaType::video && testCase.switchedOn;
            makeStrip(config);
            LogCapture log;
            std::vector<bool> answers;
            strip->checkUserPermissions(type, [&](bool granted) { answers.push_back(granted); });
            // Lets a scripted answer to a request come back before the results are read.
            settle();
            // Each check calls its completion exactly once.
            EXPECT_EQ(answers, std::vector<bool>{testCase.expected});
            EXPECT_EQ(CaptureDevice::requestCount(type), testCase.requests);
            EXPECT_EQ(log.messages(), testCase.log);
        }
    }
}

// The microphone is denied, and the camera is undetermined with no scripted answer. The camera
// request therefore stays pending until answerRequests, and connect cannot go on before then.
TEST_F(CallStripTest, ConnectChecksPermissionsThenJoinsAndTellsThePanel) {
    CaptureDevice::setAuthorizationStatus(MediaType::audio, AuthorizationStatus::denied);
    CaptureDevice::setAuthorizationStatus(MediaType::video, AuthorizationStatus::notDetermined);
    CaptureDevice::setRequestAnswer(MediaType::video, std::nullopt);
    auto config = callConfig();
    config.startWithCameraOff = true;
    makeStrip(config);
    std::vector<std::string> seen;
    // What the panel sees when it is told: the join started and the controls shown.
    struct Watcher final : CallHUDDelegate {
        CallHUD* strip = nullptr;
        std::vector<std::string>* seen = nullptr;
        void callHUDDidConnect() override {
            seen->push_back("connect: state " + toString(strip->currentState()) + ", joining " +
                            strip->callManager()->config().webRTCURL + ", buttons hidden " +
                            std::to_string(strip->micButton()->isHidden()) +
                            std::to_string(strip->videoButton()->isHidden()));
        }
        void callHUDDidEndCall() override {}
        void callHUDDidShowVideo() override { seen->push_back("show video"); }
        void callHUDControlsUpdated(const CallInputs&) override {}
        void callHUDParticipantUUIDUpdated(const std::string&) override {}
    };
    auto watcher = std::make_shared<Watcher>();
    watcher->strip = strip.get();
    watcher->seen = &seen;
    strip->setDelegate(watcher);

    strip->connect([&] { seen.push_back("completion"); });
    settle();
    // Only the camera was asked; the denied microphone needs no request.
    EXPECT_TRUE(seen.empty()) << "the join waits for the user's answer about the camera";
    EXPECT_EQ(strip->currentState(), State::connectedNoCallControls);
    EXPECT_EQ(CaptureDevice::requestCount(MediaType::video), 1);
    EXPECT_EQ(CaptureDevice::requestCount(MediaType::audio), 0);

    // Answering the pending request lets connect go on; runUntilIdle delivers it on the main loop.
    CaptureDevice::answerRequests(MediaType::video, true);
    loop.runUntilIdle();
    // The panel is told before the completion runs. By then the state is already connected and
    // both buttons are unhidden.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "connect: state connected, joining https://calls.example.org/room-1, buttons hidden 00",
                        "completion"}));
    // The denied microphone leaves its button in the disabled look, light grey, while the granted
    // camera's button stays usable.
    EXPECT_FALSE(strip->systemAudioPermission());
    EXPECT_TRUE(strip->systemVideoPermission());
    EXPECT_TRUE(strip->micButton()->isDisabledState());
    EXPECT_FALSE(strip->videoButton()->isDisabledState());
    EXPECT_EQ(strip->micButton()->backgroundColor(), ViewColor::lightGrayColor());

    // The client's join only finishes on a further settle; the buttons are then fully shown.
    settle();
    auto client = clients.lastClient();
    ASSERT_TRUE(client);
    EXPECT_EQ(client->joinedURL(), "https://calls.example.org/room-1");
    EXPECT_EQ(strip->currentState(), State::connected);
    EXPECT_EQ(strip->micButton()->alpha(), 1);
    // The joined call's inputs reach the buttons: camera off, microphone on.
    EXPECT_EQ(strip->micButton()->currentStateIndex(), 1);
    EXPECT_EQ(strip->videoButton()->currentStateIndex(), 0);
}

// With both inputs granted, connect completes synchronously, before any settle. With no delegate
// the join still starts, but the buttons stay hidden.
TEST_F(CallStripTest, WithoutAPanelTheJoinStartsButTheButtonsStayHidden) {
    grantCameraAndMicrophone();
    makeStrip();
    strip->setDelegate({});
    bool completed = false;
    strip->connect([&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(strip->currentState(), State::connected);
    EXPECT_TRUE(strip->micButton()->isHidden());
    EXPECT_TRUE(strip->videoButton()->isHidden());
    settle();
    EXPECT_TRUE(clients.lastClient());
}

// With enableAudio off, the microphone is never asked for and counts as not permitted, so its
// button is hidden and disabled while the camera's button shows.
TEST_F(CallStripTest, ASwitchedOffInputKeepsItsButtonHiddenAndDisabled) {
    grantCameraAndMicrophone();
    auto config = callConfig();
    config.enableAudio = false;
    makeStrip(config);
    strip->connect();
    settle();
    EXPECT_EQ(CaptureDevice::requestCount(MediaType::audio), 0);
    EXPECT_FALSE(strip->systemAudioPermission());
    EXPECT_TRUE(strip->micButton()->isHidden());
    EXPECT_TRUE(strip->micButton()->isDisabledState());
    EXPECT_FALSE(strip->videoButton()->isHidden());
}

// endCall tells the panel "end call" synchronously and before its own completion. The client's
// leave is awaited separately, because it finishes off the main thread.
TEST_F(CallStripTest, EndCallLeavesTheCallGoesBackToLogoAndTimerAndTellsThePanelBeforeTheCompletion) {
    auto client = joinedStrip();
    strip->endCall([&] { recorder->events.push_back("completion"); });
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"end call", "completion"}));
    EXPECT_EQ(strip->currentState(), State::connectedNoCallControls);
    EXPECT_TRUE(client->waitForLeaveCount(1));
    // Lets the fade back to logo and timer finish before alphas are read.
    settle();
    EXPECT_EQ(strip->micButton()->alpha(), 0);
    EXPECT_EQ(strip->quorvaneLogo()->alpha(), 1);
}

// Every client the factory creates fails its join with the scripted error.
TEST_F(CallStripTest, AFailedJoinIsLoggedAndTheStripGoesBackToLogoAndTimer) {
    grantCameraAndMicrophone();
    clients.setClientSetup([](QuorvanePlatform::InProcessCallClient& client) {
        client.setJoinFailure(QuorvanePlatform::CallClientError{"room closed"});
    });
    makeStrip();
    LogCapture log;
    strip->connect();
    // The state becomes connected at once; the failure only arrives after settle and moves it
    // back.
    EXPECT_EQ(strip->currentState(), State::connected);
    settle();
    EXPECT_EQ(strip->currentState(), State::connectedNoCallControls);
    EXPECT_EQ(strip->micButton()->alpha(), 0);
    auto errors = log.linesContaining("room closed");
    // The error is logged exactly once, and the line carries the ❌ mark.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("❌"), std::string::npos) << errors[0];
}

// The run loop's clock is manual, so runFor advances time exactly. Minutes are not wrapped at 60:
// 6000 s is 100 min and shows "100:00". endCall does not stop the counting.
TEST_F(CallStripTest, TheTimerCountsWholeMinutesUnwrappedAndKeepsCountingAfterTheCallEnds) {
    makeStrip();
    loop.runFor(59s);
    EXPECT_EQ(strip->timerLabel()->text(), "00:59");
    loop.runFor(1s);
    EXPECT_EQ(strip->timerLabel()->text(), "01:00");
    strip->endCall();
    loop.runFor(1s);
    EXPECT_EQ(strip->timerLabel()->text(), "01:01");
    EXPECT_EQ(strip->elapsedTime(), 61);
    loop.runFor(std::chrono::seconds(6000 - 61));
    EXPECT_EQ(strip->timerLabel()->text(), "100:00");
}

// The microphone is denied and the camera restricted, so after connect both buttons are disabled.
TEST_F(CallStripTest, ADisabledButtonsTapLogsAndShowsItsAlert) {
    CaptureDevice::setAuthorizationStatus(MediaType::audio, AuthorizationStatus::denied);
    CaptureDevice::setAuthorizationStatus(MediaType::video, AuthorizationStatus::restricted);
    makeStrip();
    strip->connect();
    settle();
    struct Case {
        std::shared_ptr<TwoStatesButton> button;
        const char* line;
        const char* title;
    };
    for (const auto& [button, line, title] : {Case{strip->micButton(), "Disabled audio pushed", "Microphone Disabled"},
                                              Case{strip->videoButton(), "Disabled video pushed", "Camera Disabled"}}) {
        SCOPED_TRACE(line);
        // A tap on a disabled button logs one line, leaves the button's state index alone and
        // presents an alert from the root controller.
        LogCapture log;
        int index = button->currentStateIndex();
        tap(*button);
        settle();
        EXPECT_EQ(log.messages(), std::vector<std::string>{line});
        EXPECT_EQ(button->currentStateIndex(), index);
        auto alert = std::dynamic_pointer_cast<QuorvanePlatform::AlertController>(root->presentedViewController());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), title);
        // The alert is dismissed so that the next case's alert can be presented.
        root->dismiss(false);
        settle();
    }
    // A disabled button never reaches the client's inputs.
    EXPECT_TRUE(clients.lastClient()->inputUpdates().empty()) << "no input was switched";
}

TEST_F(CallStripTest, TheInputButtonsSwitchTheCallsInputsAndLogAFailure) {
    auto client = joinedStrip();
    auto mic = strip->micButton();
    ASSERT_EQ(mic->currentStateIndex(), 1);
    // The switch runs on a task thread; its report comes back through the main queue.
    recorder->onEvent = [&] {
        if (!strip->callAudioEnabled()) loop.stop();
    };
    tap(*mic);
    loop.run();
    recorder->onEvent = nullptr;
    EXPECT_FALSE(client->inputs().microphone.isEnabled);
    EXPECT_FALSE(strip->callAudioEnabled());
    EXPECT_EQ(mic->currentStateIndex(), 0);

    // Every input switch on this client now fails with the scripted error.
    client->setInputEnabledFailure(QuorvanePlatform::CallClientError{"camera busy"});
    LogCapture log;
    tap(*strip->videoButton());
    settle();
    // The failure is logged from the task thread, so the test waits for the line rather than
    // relying on settle alone.
    ASSERT_TRUE(log.waitFor("camera busy"));
    EXPECT_EQ(log.messages(), std::vector<std::string>{"Error enabling camera: camera busy"});
    // The log line names the tap handler that ran the switch.
    EXPECT_NE(log.lines()[0].find("CallHUD.videoButtonTapped"), std::string::npos) << log.lines()[0];
}

// The buttons are kept alive by local pointers after the strip is released. Taps on them then
// change nothing, and the microphone stays enabled.
TEST_F(CallStripTest, AButtonTappedAfterTheStripIsGoneDoesNothing) {
    auto client = joinedStrip();
    auto mic = strip->micButton();
    auto share = strip->screenShareButton();
    strip->removeFromSuperview();
    strip.reset();
    tap(*mic);
    tap(*share);
    settle();
    EXPECT_TRUE(client->inputs().microphone.isEnabled);
}

// A tap on share opens the broadcast picker for the extension named in the info dictionary, but
// does not switch the button.
TEST_F(CallStripTest, ScreenShareFollowsTheCallsScreenInputAndOpensTheBroadcastSheet) {
    QuorvanePlatform::Bundle::main().setInfoDictionary(
        QuorvanePlatform::InfoDictionary{{DailyCallManager::screenCaptureExtensionKey, "org.example.app.broadcast"}});
    auto config = callConfig();
    config.enableScreenShare = true;
    auto client = joinedStrip(config);
    auto share = strip->screenShareButton();
    tap(*share);
    settle();
    EXPECT_EQ(share->currentStateIndex(), 0) << "taps do not switch it";
    auto picker = strip->callManager()->broadcastPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->preferredExtension(), "org.example.app.broadcast");

    // A broadcast started outside the strip reaches it as a controls report with screen=1, and
    // that report moves the button to its on look.
    client->startSystemBroadcast();
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"controls video=1 audio=1 screen=1"});
    EXPECT_EQ(share->currentStateIndex(), 1);
    EXPECT_EQ(share->backgroundColor(), colorWithHex("#42b600"));
}

// Once released, nothing else holds the strip. The user's tile, moved into the overlay here, is
// removed with it, and the client leaves the call.
TEST_F(CallStripTest, ReleasedTheStripStopsItsTimerLeavesTheCallAndTakesItsTilesAlong) {
    auto client = joinedStrip();
    auto tile = strip->userVideoView();
    overlay->addSubview(tile);
    std::weak_ptr<CallHUD> weak = strip;
    strip->removeFromSuperview();
    strip.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(tile->superview());
    EXPECT_TRUE(client->waitForLeaveCount(1));
}

}  // namespace
