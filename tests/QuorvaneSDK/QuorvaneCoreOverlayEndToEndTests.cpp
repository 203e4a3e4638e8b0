// The SDK end to end with its own overlay, screen capture and frame processing, against the
// loopback backend and the test hub: the user answers through the overlay's dialog and panel by
// taps routed through the application, the call runs on the in-process call client, and what the
// agent receives is decoded and compared with what the user sees.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <cstdlib>

#include "CoreTestFixture.h"
#include "HostWindowFixture.h"
#include "ReplayFrame.h"
#include "QuorvaneSDK/UI/AgentDrawingView.h"
#include "QuorvaneSDK/UI/CoBrowseControlView.h"
#include "QuorvaneSDK/UI/IncomingCoBrowseDialog.h"
#include "QuorvaneSDK/UI/OverlayViewController.h"
#include "QuorvaneSDK/UI/PulseView.h"
#include "platform/AlertController.h"
#include "platform/Application.h"
#include "platform/CaptureDevice.h"
#include "platform/InProcessCallClient.h"
#include "platform/ViewController.h"
#include "tests/support/UserScreen.h"

using namespace QuorvaneSDK;
using namespace QuorvaneSDKTests;
using test_support::QuorvaneBackend;
using test_support::UserScreen;
using nlohmann::json;

namespace {

using Colour = DecodedFrame::Colour;

constexpr QuorvanePlatform::Size screenSize{390, 844};
// The host's whole window, one flat colour that JPEG keeps nearly exact away from edges.
constexpr Colour hostColour{51, 102, 153};

// Each channel within `tolerance` of the expected one, which JPEG's rounding stays inside on flat areas.
::testing::AssertionResult near(const Colour& actual, const Colour& expected, int tolerance = 8) {
    for (std::size_t channel = 0; channel < 3; ++channel) {
        if (std::abs(int(actual[channel]) - int(expected[channel])) > tolerance) {
            return ::testing::AssertionFailure() << "colour " << int(actual[0]) << "," << int(actual[1]) << ","
                                                 << int(actual[2]) << " where " << int(expected[0]) << ","
                                                 << int(expected[1]) << "," << int(expected[2]) << " was expected";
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

    std::shared_ptr<QuorvanePlatform::ViewController> hostController = std::make_shared<QuorvanePlatform::ViewController>();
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
        return core->coBrowseStatus().kind == Status::Kind::connected && scheduler->hasCapture() && overlay_->controlView();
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
        return UserScreen::find<QuorvanePlatform::Button>(
            [title](const QuorvanePlatform::Button& button) { return button.title(QuorvanePlatform::ControlState::normal) == title; });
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
    // with the stroke's bound alone). What is left is the stroke, the drawing and, under the
    // address sanitizer, its quarantine of freed memory (256 MB at most).
    const std::size_t peakGrowth = processStatusKilobytes("VmHWM:") - residentBefore;
    EXPECT_LT(peakGrowth, 640u * 1024) << "the peak grew by " << peakGrowth << " kB";
}
