// The SDK end to end with its own overlay, screen capture and frame processing, against the
// loopback backend and the test hub: the user answers through the overlay's dialog and panel by
// taps routed through the application, the call runs on the in-process call client, and what the
// agent receives is decoded and compared with what the user sees.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include "CoreTestFixture.h"
#include "HostWindowFixture.h"
#include "QuorvaneSDK/Capture/Screen.h"
#include "QuorvaneSDK/Capture/ScreenshotScheduler.h"
#include "QuorvaneSDK/UI/AgentDrawingView.h"
#include "QuorvaneSDK/UI/CoBrowseControlView.h"
#include "QuorvaneSDK/UI/IncomingCoBrowseDialog.h"
#include "QuorvaneSDK/UI/OverlayViewController.h"
#include "QuorvaneSDK/UI/PulseView.h"
#include "ReplayFrame.h"
#include "loopback/UserScreen.h"
#include "platform/call/CaptureDevice.h"
#include "platform/call/InProcessCallClient.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"
#include "platform/ui/ViewController.h"

using namespace QuorvaneSDK;
using namespace QuorvaneSDKTests;
using nlohmann::json;
using test_support::QuorvaneBackend;
using test_support::UserScreen;
using namespace std::chrono_literals;

namespace {

using Colour = DecodedFrame::Colour;

constexpr QuorvanePlatform::Size screenSize{390, 844};
// The host's whole window, one flat colour that JPEG keeps nearly exact away from edges.
constexpr Colour hostColour{51, 102, 153};

// Each channel within `tolerance` of the expected one, which JPEG's rounding stays inside on flat areas.
::testing::AssertionResult near(const Colour& actual, const Colour& expected, int tolerance = 8) {
    for (std::size_t channel = 0; channel < 3; ++channel) {
        if (std::abs(int(actual[channel]) - int(expected[channel])) > tolerance) {
            return ::testing::AssertionFailure()
                   << "colour " << int(actual[0]) << "," << int(actual[1]) << "," << int(actual[2]) << " where "
                   << int(expected[0]) << "," << int(expected[1]) << "," << int(expected[2]) << " was expected";
        }
    }
    return ::testing::AssertionSuccess();
}

// The green of the agent's cursor, far from the host's colour.
constexpr Colour cursorGreen{143, 196, 138};

bool isCursorGreen(const Colour& colour) { return near(colour, cursorGreen, 20); }

// Whether any pixel inside `area` has the cursor's fill colour.
template <typename ColourAt>
bool showsCursorGreen(const QuorvanePlatform::Rect& area, ColourAt colourAt) {
    for (double y = area.minY(); y < area.maxY(); ++y) {
        for (double x = area.minX(); x < area.maxX(); ++x) {
            if (isCursorGreen(colourAt(x, y))) return true;
        }
    }
    return false;
}

// A size in /proc/self/status ("VmRSS:", "VmHWM:" for the peak), in kB; 0 where it is missing.
std::size_t processStatusKilobytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field)) return std::stoul(line.substr(field.size()));
    }
    return 0;
}

// The core with the SDK's own overlay and screen, a host window of one colour in the
// application's scene, the panel's calls on in-process clients, and the main run loop on a
// manual clock, so that animations and the drawing's timers move only when the test says.
class QuorvaneCoreOverlayEndToEndTest : public HostWindowTest<CoreTest> {
protected:
    void SetUp() override {
        HostWindowTest::SetUp();
        QuorvanePlatform::CaptureDevice::reset();
        for (auto type : {QuorvanePlatform::MediaType::audio, QuorvanePlatform::MediaType::video}) {
            QuorvanePlatform::CaptureDevice::setRequestAnswer(type, true);
        }
        hostController->view()->setBackgroundColor(
            QuorvanePlatform::ViewColor{hostColour[0] / 255.0, hostColour[1] / 255.0, hostColour[2] / 255.0, 1});
        hostWindow->setRootViewController(hostController);
    }
    void TearDown() override {
        overlay_.reset();
        HostWindowTest::TearDown();
        QuorvanePlatform::CaptureDevice::reset();
    }

    std::shared_ptr<Overlay> coreOverlay() override { return overlay_; }
    std::shared_ptr<ScreenCapture> coreScreen() override { return nullptr; }

    // Waits, without running the main queue, until the manager's open stroke has `points`.
    ::testing::AssertionResult waitForOpenStroke(std::size_t points) {
        auto deadline = std::chrono::steady_clock::now() + test_support::hangGuard;
        std::atomic<std::size_t> seen = 0;
        do {
            core->workQueue()->async([&] {
                auto stroke = core->coBrowsing()->currentHighlight();
                seen = stroke ? stroke->size() : 0;
            });
            core->workQueue()->waitUntilIdle();
            if (seen == points) return ::testing::AssertionSuccess();
            std::this_thread::yield();
        } while (std::chrono::steady_clock::now() < deadline);
        return ::testing::AssertionFailure() << "the open stroke has " << seen << " points, not " << points;
    }
    // Lets running animations end.
    void settleAnimations() { loop.runFor(std::chrono::seconds(1)); }

    std::shared_ptr<QuorvanePlatform::ViewController> hostController =
        std::make_shared<QuorvanePlatform::ViewController>();
    QuorvanePlatform::InProcessCallClientFactory callClients;
    std::shared_ptr<OverlayViewController> overlay_ = std::make_shared<OverlayViewController>(callClients.factory());
};

}  // namespace

TEST_F(QuorvaneCoreOverlayEndToEndTest, ASessionFromTheTappedInvitationToTheConfirmedHangUp) {
    makeCore(FrameProcessing::sdks);
    core->start();
    ASSERT_TRUE(waitConnected());
    ASSERT_TRUE(overlay_->overlayWindow());

    // The invitation is shown by the dialog in the SDK's window and accepted by a tap.
    pushState({{"sourceEvent", "CoBrowseInvitation"},
               {"eventsEnabled", true},
               {"coBrowseInvitation", {{"coBrowseId", "cb-1"}, {"agentName", "Ada"}, {"agentId", "agent-1"}}}});
    std::shared_ptr<IncomingCoBrowseDialog> dialog;
    ASSERT_TRUE(pumpUntil([&] { return (dialog = UserScreen::find<IncomingCoBrowseDialog>()) != nullptr; }));
    EXPECT_EQ(dialog->window(), overlay_->overlayWindow());
    EXPECT_EQ(dialog->info().fullname, "Ada");
    EXPECT_TRUE(overlay_->blurredView());
    EXPECT_EQ(UserScreen::tap(*dialog->acceptButton()), overlay_->overlayWindow());
    ASSERT_TRUE(pumpUntil([&] { return backend.requestsTo(QuorvaneBackend::acceptPath).size() == 1; }));
    EXPECT_EQ(json::parse(backend.requestsTo(QuorvaneBackend::acceptPath)[0].body), (json{{"coBrowseId", "cb-1"}}));
    ASSERT_TRUE(pumpUntil([&] { return !UserScreen::find<IncomingCoBrowseDialog>() && !overlay_->blurredView(); }));
    dialog.reset();

    // The session starts: the panel with the agent's name, then the call joined when it has risen.
    pushState(acceptedState());
    ASSERT_TRUE(pumpUntil([&] {
        return core->coBrowseStatus().kind == Status::Kind::connected && scheduler->hasCapture() &&
               overlay_->controlView();
    }));
    auto panel = overlay_->controlView();
    EXPECT_EQ(panel->window(), overlay_->overlayWindow());
    EXPECT_EQ(panel->titleLabel()->text(), "ADA");
    settleAnimations();
    std::shared_ptr<QuorvanePlatform::InProcessCallClient> call;
    ASSERT_TRUE(pumpUntil([&] {
        call = callClients.lastClient();
        return call && call->callState() == QuorvanePlatform::InProcessCallClient::CallState::joined;
    }));
    EXPECT_EQ(call->joinedURL(), "https://call.example.org/cb-1");
    ASSERT_TRUE(pumpUntil([&] { return !backend.requestsTo(QuorvaneBackend::updateParticipantPath).empty(); }));
    settleAnimations();

    // The agent's cursor and click are drawn over the app in the user's view.
    hub.sendInvocation("cursor", json::array({{{"i", "agent-1"}, {"x", 100}, {"y", 200}}}));
    hub.sendInvocation("click", json::array({{{"x", 250}, {"y", 300}}}));
    std::shared_ptr<AgentDrawingView> drawing;
    ASSERT_TRUE(pumpUntil([&] {
        drawing = overlay_->agentDrawingView();
        return drawing && drawing->cursorView() && UserScreen::find<PulseView>();
    }));
    auto cursorFrame = drawing->cursorView()->frame();
    EXPECT_EQ(drawing->cursorTextView()->text(), "Ada");
    auto userView = UserScreen::image(screenSize, 1);
    ASSERT_TRUE(userView);
    EXPECT_TRUE(showsCursorGreen(cursorFrame, [&](double x, double y) {
        return UserScreen::colourAt(*userView, {x, y}).value_or(Colour{});
    }));

    // A frame the agent receives: the app, with the HUD area exactly where the panel is, and
    // nothing else of the SDK's window.
    auto hud = overlay_->hudFrame();
    ASSERT_TRUE(hud);
    EXPECT_EQ(*hud, panel->frame());
    runScheduledCapture(false);
    ASSERT_TRUE(waitForInvocations(hub, "event", 2));
    auto events = receivedEvents(hub);
    ASSERT_EQ(events.back().type, "RRWebFullSnapshot");
    auto frame = decodeFrameIn(events.back().replay);
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width, 390);
    ASSERT_EQ(frame->height, 844);
    Colour shaded{static_cast<std::uint8_t>(hostColour[0] * 3 / 4), static_cast<std::uint8_t>(hostColour[1] * 3 / 4),
                  static_cast<std::uint8_t>(hostColour[2] * 3 / 4)};
    // Inside and outside each edge of the panel, a few points from the edge and clear of the
    // rounded corners; the panel's own colour appears nowhere.
    const double inset = 5;
    struct Probe {
        double x, y;
        Colour expected;
    };
    for (const auto& probe : std::vector<Probe>{{hud->midX(), hud->midY(), shaded},
                                                {hud->minX() + inset, hud->midY(), shaded},
                                                {hud->minX() - inset, hud->midY(), hostColour},
                                                {hud->maxX() - inset, hud->midY(), shaded},
                                                {hud->maxX() + inset, hud->midY(), hostColour},
                                                {hud->midX(), hud->minY() + inset, shaded},
                                                {hud->midX(), hud->minY() - inset, hostColour},
                                                {hud->midX(), hud->maxY() - inset, shaded},
                                                {hud->midX(), hud->maxY() + inset, hostColour}}) {
        EXPECT_TRUE(near(frame->at(probe.x, probe.y), probe.expected)) << "at " << probe.x << ", " << probe.y;
    }
    // The outline is white: the top edge's line is brighter than the colour on either side.
    auto outline = frame->at(hud->midX(), hud->minY());
    EXPECT_GT(outline[0], hostColour[0] + 40) << int(outline[0]);
    EXPECT_FALSE(showsCursorGreen(cursorFrame, [&](double x, double y) { return frame->at(x, y); }));

    // Hang-up: the confirmation's Cancel changes nothing; Disconnect leaves the call, then the
    // core asks the service to end the session, and the panel goes.
    EXPECT_EQ(UserScreen::tap(*panel->closeButton()), overlay_->overlayWindow());
    auto button = [](std::string title) {
        return UserScreen::find<QuorvanePlatform::Button>([title](const QuorvanePlatform::Button& button) {
            return button.title(QuorvanePlatform::ControlState::normal) == title;
        });
    };
    ASSERT_TRUE(pumpUntil([&] { return button("Cancel") != nullptr; }));
    EXPECT_EQ(UserScreen::tap(*button("Cancel")), hostWindow);
    settleAnimations();
    EXPECT_FALSE(button("Disconnect"));
    EXPECT_EQ(call->leaveCount(), 0);
    EXPECT_TRUE(backend.requestsTo(QuorvaneBackend::endPath).empty());

    EXPECT_EQ(UserScreen::tap(*panel->closeButton()), overlay_->overlayWindow());
    ASSERT_TRUE(pumpUntil([&] { return button("Disconnect") != nullptr; }));
    EXPECT_EQ(UserScreen::tap(*button("Disconnect")), hostWindow);
    ASSERT_TRUE(pumpUntil([&] {
        return call->leaveCount() == 1 && backend.requestsTo(QuorvaneBackend::endPath).size() == 1 &&
               core->coBrowseStatus().kind == Status::Kind::idle && scheduler->log.count("stop") == 1;
    }));
    settleAnimations();
    EXPECT_FALSE(overlay_->controlView());
    EXPECT_FALSE(UserScreen::find<CoBrowseControlView>());
    EXPECT_FALSE(overlay_->agentDrawingView());
    EXPECT_FALSE(overlay_->hudFrame());
    EXPECT_EQ(call->callState(), QuorvanePlatform::InProcessCallClient::CallState::left);
}

namespace {

bool encloses(const QuorvanePlatform::Rect& outer, const QuorvanePlatform::Rect& inner) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

std::string describe(const QuorvanePlatform::Rect& rect) {
    return fmt::format("{},{} {}x{}", rect.minX(), rect.minY(), rect.width(), rect.height());
}

}  // namespace

TEST_F(QuorvaneCoreOverlayEndToEndTest, AHostThatStartsBeforeItMakesItsWindowGetsAnOverlayItsUserCanAnswer) {
    hostWindow->setWindowScene(nullptr);
    makeCore();
    core->start();
    ASSERT_TRUE(waitConnected());
    auto overlayWindow = overlay_->overlayWindow();
    ASSERT_TRUE(overlayWindow);

    // The host's window appears: the overlay's window takes the screen it covers.
    hostWindow->setWindowScene(scene);
    loop.runUntilIdle();
    EXPECT_EQ(overlayWindow->frame(), hostWindow->frame()) << describe(overlayWindow->frame());

    pushState({{"sourceEvent", "CoBrowseInvitation"},
               {"eventsEnabled", true},
               {"coBrowseInvitation", {{"coBrowseId", "cb-1"}, {"agentName", "Ada"}, {"agentId", "agent-1"}}}});
    std::shared_ptr<IncomingCoBrowseDialog> dialog;
    ASSERT_TRUE(pumpUntil([&] { return (dialog = UserScreen::find<IncomingCoBrowseDialog>()) != nullptr; }));
    settleAnimations();
    EXPECT_EQ(UserScreen::tap(*dialog->acceptButton()), overlayWindow);
    ASSERT_TRUE(pumpUntil([&] { return backend.requestsTo(QuorvaneBackend::acceptPath).size() == 1; }));
    ASSERT_TRUE(pumpUntil([&] { return !UserScreen::find<IncomingCoBrowseDialog>(); }));
    dialog.reset();

    pushState(acceptedState());
    ASSERT_TRUE(
        pumpUntil([&] { return core->coBrowseStatus().kind == Status::Kind::connected && overlay_->controlView(); }));
    settleAnimations();
    auto panel = overlay_->controlView();
    EXPECT_EQ(panel->window(), overlayWindow);
    EXPECT_EQ(UserScreen::find<CoBrowseControlView>(), panel);
    EXPECT_TRUE(encloses(hostWindow->frame(), panel->frame())) << describe(panel->frame());
}

TEST_F(QuorvaneCoreOverlayEndToEndTest, TheOverlayAndThePanelFollowTheHostsWindowWhenItTurns) {
    makeCore();
    ASSERT_TRUE(startAcceptedCoBrowse());
    ASSERT_TRUE(pumpUntil([&] { return overlay_->controlView() != nullptr; }));
    settleAnimations();
    auto overlayWindow = overlay_->overlayWindow();
    auto panel = overlay_->controlView();
    ASSERT_EQ(overlayWindow->frame(), (QuorvanePlatform::Rect{{0, 0}, {390, 844}}));
    ASSERT_GT(panel->frame().minY(), 390) << "the panel rests where the turned screen ends";

    hostWindow->setFrame({{0, 0}, {844, 390}});
    settleAnimations();
    EXPECT_EQ(overlayWindow->frame(), (QuorvanePlatform::Rect{{0, 0}, {844, 390}})) << describe(overlayWindow->frame());
    QuorvanePlatform::Rect area{{20, 80}, {804, 260}};
    EXPECT_EQ(panel->parentBounds(), area) << describe(panel->parentBounds());
    EXPECT_TRUE(encloses(area, panel->frame())) << describe(panel->frame());
    EXPECT_EQ(overlay_->agentDrawingView()->frame(), overlayWindow->bounds());
    EXPECT_EQ(UserScreen::find<CoBrowseControlView>(), panel);

    // Turned back, the overlay follows again and the panel stays inside.
    hostWindow->setFrame({{0, 0}, {390, 844}});
    settleAnimations();
    EXPECT_EQ(overlayWindow->frame(), (QuorvanePlatform::Rect{{0, 0}, {390, 844}}));
    EXPECT_TRUE(encloses(QuorvanePlatform::Rect{{0, 0}, {390, 844}}.inset(OverlayViewController::controlInsets()),
                         panel->frame()))
        << describe(panel->frame());
}

namespace {

// The SDK's own screen capture, noting at each capture whether the user sees the panel.
class WatchedScreen final : public ScreenCapture {
public:
    explicit WatchedScreen(std::function<bool()> panelVisible) : panelVisible_(std::move(panelVisible)) {}

    std::optional<Screenshot> captureScreenshot() override {
        ++captures;
        if (!panelVisible_()) ++capturesWithoutPanel;
        return screen_.captureScreenshot();
    }
    void setWindowToSkip(std::optional<std::string> windowId) override { screen_.setWindowToSkip(std::move(windowId)); }

    // Main thread, as the captures.
    int captures = 0;
    int capturesWithoutPanel = 0;

private:
    std::function<bool()> panelVisible_;
    Screen screen_;
};

enum class Step {
    start,
    stop,
    // The stop's disconnect has reached the manager and closed the connection, and what the
    // manager reported waits on the main queue, which has not run.
    disconnectedBeforeTheMainQueueRan,
    // Everything that was queued has run.
    settled,
};

struct Interleaving {
    const char* name;
    std::vector<Step> steps;
    bool endsInSession;
};

void PrintTo(const Interleaving& interleaving, std::ostream* out) { *out << interleaving.name; }

// The SDK with its own overlay, screen capture and scheduler, the scheduler's timers on the
// manual clock, while a co-browse runs; the test starts and stops it in some order.
class StartStopInterleavingTest : public QuorvaneCoreOverlayEndToEndTest,
                                  public ::testing::WithParamInterface<Interleaving> {
protected:
    std::shared_ptr<CaptureScheduler> coreScheduler() override { return realScheduler; }
    std::shared_ptr<ScreenCapture> coreScreen() override { return watchedScreen; }

    // The panel in the overlay's shown window, on the screen, not faded out.
    bool panelVisible() const {
        auto window = overlay_->overlayWindow();
        auto panel = overlay_->controlView();
        return window && panel && panel->window() == window && panel->alpha() > 0 &&
               UserScreen::find<CoBrowseControlView>() == panel && encloses(window->bounds(), panel->frame());
    }
    bool overlayWindowShown() const {
        auto window = overlay_->overlayWindow();
        return window && !window->isHidden() && window->windowScene() == scene;
    }
    std::size_t framesAtHub() const { return invocations(hub, "event").size(); }
    std::string seen() {
        return fmt::format(
            "status {}, panel visible {}, overlay window shown {}, {} frames at the hub, {} captures, "
            "connection {}",
            int(core->coBrowseStatus().kind), panelVisible(), overlayWindowShown(), framesAtHub(),
            watchedScreen->captures, toString(sessionState()));
    }

    // The session's panel is shown and, as the clock runs, a frame of it reaches the hub.
    ::testing::AssertionResult sessionShownAndCaptured(std::size_t framesBefore) {
        return eventually(
            [&] {
            loop.runFor(100ms);
            return core->coBrowseStatus().kind == Status::Kind::connected && panelVisible() &&
                   framesAtHub() > framesBefore;
            },
            [&] { return seen(); });
    }
    void run(Step step) {
        switch (step) {
        case Step::start: core->start(); break;
        case Step::stop: core->stop(); break;
        case Step::disconnectedBeforeTheMainQueueRan: {
            ASSERT_TRUE(eventually([&] { return sessionState() == RealtimeSession::State::disconnected(); },
                                   [&] { return toString(sessionState()); }));
            auto reached = std::make_shared<std::atomic<bool>>(false);
            core->workQueue()->async([reached] { *reached = true; });
            ASSERT_TRUE(eventually([&] { return reached->load(); }));
            break;
        }
        case Step::settled:
            ASSERT_TRUE(pumpUntil([&] { return sessionState() == RealtimeSession::State::disconnected(); }));
            settle();
            break;
        }
    }

    std::shared_ptr<ScreenshotScheduler> realScheduler = [this] {
        ScreenshotScheduler::Environment environment;
        environment.clock = clock;
        return ScreenshotScheduler::make({}, environment);
    }();
    std::shared_ptr<WatchedScreen> watchedScreen = std::make_shared<WatchedScreen>([this] { return panelVisible(); });
};

}  // namespace

TEST_P(StartStopInterleavingTest, EndsWithAVisiblePanelAndCaptureOrWithNeither) {
    makeCore();
    core->start();
    ASSERT_TRUE(waitConnected());
    pushState(acceptedState());
    ASSERT_TRUE(sessionShownAndCaptured(framesAtHub()));
    auto connections = hub.connectionCount();

    for (auto step : GetParam().steps) {
        run(step);
        if (HasFatalFailure()) return;
    }

    if (GetParam().endsInSession) {
        // The service reports the running co-browse again on the new connection.
        ASSERT_TRUE(pumpUntil(
            [&] {
            return hub.connectionCount() > connections && sessionState() == RealtimeSession::State::connected();
            },
            [&] { return seen(); }));
        auto frames = framesAtHub();
        pushState(acceptedState());
        EXPECT_TRUE(sessionShownAndCaptured(frames));
        EXPECT_TRUE(overlayWindowShown());
    } else {
        // Once the connection is closed nothing more can reach the hub.
        ASSERT_TRUE(
            pumpUntil([&] { return sessionState() == RealtimeSession::State::disconnected() && hub.clientClosed(); },
                      [&] { return seen(); }));
        settle();
        auto frames = framesAtHub();
        auto captures = watchedScreen->captures;
        for (int i = 0; i < 20; ++i) loop.runFor(100ms);
        settle();
        EXPECT_NE(core->coBrowseStatus().kind, Status::Kind::connected);
        EXPECT_FALSE(overlayWindowShown());
        EXPECT_FALSE(UserScreen::find<CoBrowseControlView>());
        EXPECT_EQ(watchedScreen->captures, captures);
        EXPECT_EQ(framesAtHub(), frames);
    }
    EXPECT_EQ(watchedScreen->capturesWithoutPanel, 0) << seen();
}

INSTANTIATE_TEST_SUITE_P(
    StartAndStop, StartStopInterleavingTest,
    ::testing::Values(Interleaving{"StopThenStartBackToBack", {Step::stop, Step::start}, true},
                      Interleaving{"StartAfterTheDisconnectBeforeTheMainQueueRan",
                                   {Step::stop, Step::disconnectedBeforeTheMainQueueRan, Step::start},
                                   true},
                      Interleaving{"StartOnceTheStopHasSettled", {Step::stop, Step::settled, Step::start}, true},
                      Interleaving{"StartWhileTheSessionRunsThenStop", {Step::start, Step::stop}, false},
                      Interleaving{"StopStartStopBackToBack", {Step::stop, Step::start, Step::stop}, false},
                      Interleaving{"StopStartAndStopBeforeTheMainQueueRan",
                                   {Step::stop, Step::disconnectedBeforeTheMainQueueRan, Step::start, Step::stop},
                                   false}),
    [](const ::testing::TestParamInfo<Interleaving>& info) { return std::string(info.param.name); });

TEST_F(QuorvaneCoreOverlayEndToEndTest, AHighlightOfTensOfThousandsOfPointsKeepsMemoryAndTheStrokeBounded) {
    makeCore();
    ASSERT_TRUE(startAcceptedCoBrowse());
    std::shared_ptr<AgentDrawingView> drawing;
    ASSERT_TRUE(pumpUntil([&] { return (drawing = overlay_->agentDrawingView()) != nullptr; }));
    const std::size_t residentBefore = processStatusKilobytes("VmRSS:");
    ASSERT_GT(residentBefore, 0u);

    // The agent's side sends one message per point. The host's main thread is busy meanwhile:
    // the main queue runs only once the work queue has taken every point.
    constexpr int pointCount = 20'000;
    for (int index = 0; index < pointCount; ++index) {
        hub.sendInvocation("highlight", json::array({{{"i", "agent-1"}, {"x", index % 390}, {"y", index % 844}}}));
    }
    hub.sendInvocation("cursor", json::array({{{"i", "agent-1"}, {"x", 100}, {"y", 200}}}));
    ASSERT_TRUE(waitForOpenStroke(std::min<std::size_t>(pointCount, Highlight::maximumPoints)));
    ASSERT_TRUE(pumpUntil([&] { return drawing->cursorView() != nullptr; }));
    ASSERT_EQ(drawing->currentHighlights().size(), 1u);
    auto stroke = drawing->currentHighlights().begin()->second;
    ASSERT_EQ(stroke->points().size(), Highlight::maximumPoints);
    const auto last = Highlight::maximumPoints - 1;
    EXPECT_EQ(stroke->points().back(), (QuorvanePlatform::Point{double(last % 390), double(last % 844)}));
    EXPECT_EQ(log.count("further points are dropped"), 1u);
    EXPECT_TRUE(UserScreen::image(screenSize, 1));

    // A copy of the stroke per point waiting on the main queue would take about 3 GB here (800 MB
    // with the stroke's bound alone). What is left is the stroke and the drawing, about 8 MB, and
    // under a sanitizer its shadow and quarantine of freed memory (256 MB at most).
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    constexpr std::size_t boundKilobytes = 640 * 1024;
#else
    constexpr std::size_t boundKilobytes = 64 * 1024;
#endif
    const std::size_t peakGrowth = processStatusKilobytes("VmHWM:") - residentBefore;
    EXPECT_LT(peakGrowth, boundKilobytes) << "the peak grew by " << peakGrowth << " kB";
}
