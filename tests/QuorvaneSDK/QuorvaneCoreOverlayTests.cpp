// The core with its own overlay (the default one) over an application window: the invitation
// dialog and its answer, the HUD area of the frames, captures that leave the overlay's window
// out, the panel's and the call's reports, and a session that starts while the last one's panel
// fades. The main run loop runs on a manual clock, so animations end when the test says.

#include <chrono>

#include "CoreTestFixture.h"
#include "HostWindowFixture.h"
#include "QuorvaneSDK/Capture/DataRedactionEditor.h"
#include "QuorvaneSDK/Capture/Screen.h"
#include "QuorvaneSDK/UI/CoBrowseControlView.h"
#include "QuorvaneSDK/UI/IncomingCoBrowseDialog.h"
#include "QuorvaneSDK/UI/OverlayViewController.h"
#include "platform/call/CaptureDevice.h"
#include "platform/dispatch/Clock.h"
#include "platform/ui/Application.h"

using namespace QuorvaneSDK;
using namespace QuorvaneSDKTests;
using namespace std::chrono_literals;
using nlohmann::json;
using QuorvanePlatform::Rect;
using test_support::QuorvaneBackend;

namespace {

// The application's own capture, remembering the levels of the windows each capture holds.
class RecordingScreen final : public ScreenCapture {
public:
    // Delegates to the wrapped Screen, then records the windowLevel of every window the screenshot
    // holds. A failed capture still records an empty list, so the number of recorded captures
    // always equals the number of calls. The mutex is held only while appending, so the capture
    // itself runs unlocked.
    std::optional<Screenshot> captureScreenshot() override {
        auto screenshot = screen.captureScreenshot();
        std::vector<double> levels;
        if (screenshot) {
            for (const auto& window : screenshot->windows) levels.push_back(window.windowLevel);
        }
        std::lock_guard lock(mutex_);
        captures_.push_back(std::move(levels));
        return screenshot;
    }
    // Forwards the core's skip request to the wrapped Screen, so the recorded levels show whether
    // the overlay's window was actually left out.
    void setWindowToSkip(std::optional<std::string> windowId) override { screen.setWindowToSkip(std::move(windowId)); }
    // Returns a copy taken under the lock, so a test can iterate over it while later captures keep
    // appending.
    std::vector<std::vector<double>> captures() const {
        std::lock_guard lock(mutex_);
        return captures_;
    }

private:
    Screen screen;
    mutable std::mutex mutex_;
    std::vector<std::vector<double>> captures_;
};

class QuorvaneCoreOverlayTest : public HostWindowTest<CoreTest> {
protected:
    // DataRedactionEditor is reached through a static call, so redactions registered by an earlier
    // test would otherwise still apply here. The opaque white root view gives the application
    // window visible content under the overlay.
    void SetUp() override {
        HostWindowTest::SetUp();
        DataRedactionEditor::removeAllRedactions();
        hostWindow->setRootView(std::make_shared<QuorvanePlatform::View>());
        hostWindow->rootView()->setBackgroundColor(QuorvanePlatform::ViewColor{1, 1, 1, 1});
    }
    // The call test sets audio authorization on the static CaptureDevice; resetting it after the
    // base teardown keeps that setting from reaching later tests.
    void TearDown() override {
        HostWindowTest::TearDown();
        QuorvanePlatform::CaptureDevice::reset();
    }

    // None: the core makes its own.
    std::shared_ptr<Overlay> coreOverlay() override { return nullptr; }
    // Every capture the core takes passes through recordingScreen, which is how the window-level
    // test sees what each capture held.
    std::shared_ptr<ScreenCapture> coreScreen() override { return recordingScreen; }

    // The core's overlay, found as the root controller of the window above the application.
    std::shared_ptr<OverlayViewController> realOverlay() const {
        // Takes the first visible window at level alert + 2000 and returns its root controller.
        // This is nullptr both when no such window exists and when that window's controller is not
        // an OverlayViewController.
        for (const auto& window : scene->windows()) {
            if (window->windowLevel() != QuorvanePlatform::WindowLevel::alert + 2000 || window->isHidden()) continue;
            return std::dynamic_pointer_cast<OverlayViewController>(window->rootViewController());
        }
        return nullptr;
    }
    // Fails the test unless the connection is made and the overlay's window already exists right
    // after start.
    void startAndConnect() {
        makeCore();
        core->start();
        ASSERT_TRUE(waitConnected());
        ASSERT_TRUE(realOverlay());
    }
    // Builds the state the fixture pushes to the core; the agentId is the same for every
    // invitation, and only the id and the name vary.
    void pushInvitation(const std::string& id, const std::string& agent) {
        pushState({{"sourceEvent", "CoBrowseInvitation"},
                   {"eventsEnabled", true},
                   {"coBrowseInvitation", {{"coBrowseId", id}, {"agentName", agent}, {"agentId", "agent-1"}}}});
    }
    // Waits for three things at once: the status is connected, the panel exists, and the scheduler
    // has logged exactly one start. A second start would fail the wait.
    void startSession() {
        pushState(acceptedState());
        ASSERT_TRUE(pumpUntil([&] {
            return core->coBrowseStatus().kind == Status::Kind::connected && realOverlay()->controlView() &&
                   scheduler->log.count("start") == 1;
        }));
    }
    // Touches the centre of the view in its window's coordinates through the application, so the
    // touch goes through hit-testing the way a finger's would. For example, a 100 by 40 button at
    // window origin (20, 600) is touched at (70, 620).
    void tap(const QuorvanePlatform::View& view) {
        auto window = view.window();
        ASSERT_TRUE(window);
        auto frame = *view.convert(view.bounds(), *window);
        QuorvanePlatform::Point at{frame.midX(), frame.midY()};
        application.sendTouch("finger", QuorvanePlatform::TouchPhase::began, at);
        application.sendTouch("finger", QuorvanePlatform::TouchPhase::ended, at);
    }

    std::shared_ptr<RecordingScreen> recordingScreen = std::make_shared<RecordingScreen>();
};

}  // namespace

// The checks after the tap run without pumping the loop, so the dismissal, the removal of the blur
// and the detaching of the dialog must all happen within the tap itself.
TEST_F(QuorvaneCoreOverlayTest, TheDialogIsPresentedAndItsAcceptSendsOneAcceptAndDismissesAtOnce) {
    startAndConnect();
    auto overlay = realOverlay();
    EXPECT_FALSE(overlay->controlView()) << "start() leaves the panel hidden";
    pushInvitation("cb-1", "Ada");
    ASSERT_TRUE(pumpUntil([&] { return overlay->isPresenting(); }));
    auto dialog = std::dynamic_pointer_cast<IncomingCoBrowseDialog>(overlay->presentedViewController()->view());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->info().fullname, "Ada");
    EXPECT_EQ(dialog->info().footer, "We care.");
    EXPECT_TRUE(overlay->blurredView());
    // Lays out the dialog so the accept button has its final frame before tap() computes the
    // button's centre.
    dialog->layoutIfNeeded();

    tap(*dialog->acceptButton());
    EXPECT_FALSE(overlay->isPresenting());
    EXPECT_FALSE(overlay->blurredView());
    EXPECT_FALSE(dialog->superview());
    ASSERT_TRUE(pumpUntil([&] { return backend.requestsTo(QuorvaneBackend::acceptPath).size() == 1; }));
    // The count is checked again after settling, so a second accept sent later would also fail the
    // test.
    settle();
    EXPECT_EQ(backend.requestsTo(QuorvaneBackend::acceptPath).size(), 1u);
    EXPECT_EQ(json::parse(backend.requestsTo(QuorvaneBackend::acceptPath)[0].body), (json{{"coBrowseId", "cb-1"}}));
    EXPECT_TRUE(backend.requestsTo(QuorvaneBackend::declinePath).empty());
}

// The second invitation must leave the first dialog in place. It must not send an accept or a
// decline on the first dialog's behalf; it only produces the log line.
TEST_F(QuorvaneCoreOverlayTest, AnInvitationWhileTheDialogIsUpIsOnlyLogged) {
    startAndConnect();
    auto overlay = realOverlay();
    pushInvitation("cb-1", "Ada");
    ASSERT_TRUE(pumpUntil([&] { return overlay->isPresenting(); }));
    auto shown = overlay->presentedViewController();
    pushInvitation("cb-2", "Grace");
    ASSERT_TRUE(pumpUntil([&] {
        return log.count(
                   "Not presenting invitation CoBrowsingInvitation(id: \"cb-2\", fullname: \"Grace\") because overlay "
                   "is already presenting.") == 1;
    }));
    settle();
    EXPECT_EQ(overlay->presentedViewController(), shown);
    EXPECT_TRUE(backend.requestsTo(QuorvaneBackend::acceptPath).empty());
    EXPECT_TRUE(backend.requestsTo(QuorvaneBackend::declinePath).empty());
}

// The tile fills the top 390 by 300 points in fullscreen mode, and the panel lies below it. The
// expected HUD area is therefore one rectangle from the origin down to the panel's bottom edge.
// For example, a panel ending at y 640 gives a single 390 by 640 area rather than two separate
// ones.
TEST_F(QuorvaneCoreOverlayTest, TheHUDAreaHoldsThePanelAndAFullScreenTileElsewhere) {
    startAndConnect();
    startSession();
    auto overlay = realOverlay();
    auto panel = overlay->controlView();
    auto tile = panel->callHUDView()->agentVideoView();
    overlay->view()->addSubview(tile);
    tile->setVideoViewFullscreenMode(true);
    tile->setFrame({{0, 0}, {390, 300}});
    auto frame = panel->frame();
    ASSERT_GT(frame.minY(), 300) << "the panel lies below the tile";

    runScheduledCapture(false);
    settle();
    Rect both{{0, 0}, {390, frame.maxY()}};
    EXPECT_EQ(processor->lastAreas, std::vector<Screenshot::Area>{HUDArea(both)});
}

// One capture is taken with the first overlay window and one with its replacement. Each must hold
// only the application's normal-level window, so the skip setting has to follow the new window.
TEST_F(QuorvaneCoreOverlayTest, CapturesNeverHoldTheOverlaysWindowAlsoAfterItIsReplaced) {
    startAndConnect();
    startSession();
    auto overlay = realOverlay();
    auto first = overlay->overlayWindow();
    runScheduledCapture(false);

    // A closed overlay window comes back as a new one when the overlay presents again.
    overlay->closeOverlayWindow();
    CoBrowsingInvitation invitation{"cb-2", "Grace", core->coBrowsing()};
    // The invitation report is issued on the core's work queue, as the manager's reports are
    // throughout these tests.
    core->workQueue()->async([&] { managerDelegate()->displayInvitationDialog(invitation); });
    ASSERT_TRUE(pumpUntil([&] { return overlay->isPresenting(); }));
    ASSERT_TRUE(overlay->overlayWindow());
    EXPECT_NE(overlay->overlayWindow(), first);
    runScheduledCapture(false);

    auto captures = recordingScreen->captures();
    ASSERT_EQ(captures.size(), 2u);
    // A single normal level means the application window was the only one captured.
    for (const auto& levels : captures) EXPECT_EQ(levels, std::vector<double>{QuorvanePlatform::WindowLevel::normal});
}

TEST_F(QuorvaneCoreOverlayTest, ThePanelsCallReportsAndItsHangUpReachTheService) {
    // Audio is authorized before start so that the panel can join the call; TearDown resets this
    // setting afterwards.
    QuorvanePlatform::CaptureDevice::setAuthorizationStatus(QuorvanePlatform::MediaType::audio,
                                                            QuorvanePlatform::AuthorizationStatus::authorized);
    startAndConnect();
    startSession();
    // The panel joins the organisation's audio call once it has risen into place.
    loop.runFor(400ms);
    // The wait succeeds only once both kinds of participant update have been seen: one carrying
    // the participant's webRTCId and one carrying the audio and other control flags.
    ASSERT_TRUE(pumpUntil([&] {
        bool participant = false, controls = false;
        for (const auto& request : backend.requestsTo(QuorvaneBackend::updateParticipantPath)) {
            auto body = json::parse(request.body);
            participant |= body.contains("webRTCId");
            controls |= body.contains("audioEnabled");
        }
        return participant && controls;
    }));

    // Pressing the panel's close button must lead to exactly one end request to the service.
    realOverlay()->controlView()->onCloseClicked();
    ASSERT_TRUE(pumpUntil([&] { return backend.requestsTo(QuorvaneBackend::endPath).size() == 1; }));
}

// The service ends a session and the next one starts before the panel has faded out.
TEST_F(QuorvaneCoreOverlayTest, ASessionStartedDuringTheLastOnesFadeShowsItsPanel) {
    startAndConnect();
    startSession();
    auto overlay = realOverlay();
    // Held weakly so that the test itself does not keep the fading panel alive; its expiry shows
    // the overlay has released it.
    std::weak_ptr<CoBrowseControlView> fading = overlay->controlView();
    CoBrowseSession next{"cb-2", QuorvanePlatform::Date::now(), "Grace", "https://call.example.org/cb-2"};
    // The end and the next start are issued in one block, so the start arrives while the first
    // panel is still fading out.
    core->workQueue()->async([&] {
        managerDelegate()->coBrowseSessionEnded();
        managerDelegate()->coBrowseSessionStarted(*core->coBrowsing(), next);
    });
    ASSERT_TRUE(pumpUntil([&] { return !fading.lock() && overlay->controlView(); }));
    // Advances the manual clock past the fade-out and the rise of the new panel, so both
    // animations have finished before the checks.
    loop.runFor(1s);
    // Three scheduler calls are expected: the first session's start, the end's stop and the second
    // session's start, which must be the last.
    ASSERT_TRUE(pumpUntil([&] { return scheduler->log.calls().size() == 3; }));

    auto panel = overlay->controlView();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->alpha(), 1);
    // The title is the agent's name from the new session, in capitals.
    EXPECT_EQ(panel->titleLabel()->text(), "GRACE");
    EXPECT_TRUE(overlay->agentDrawingView());
    EXPECT_EQ(core->coBrowseStatus().kind, Status::Kind::connected);
    EXPECT_EQ(scheduler->log.calls().back(), "start");
}
