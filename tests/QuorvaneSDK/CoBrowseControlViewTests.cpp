// The co-browse control panel: its layout per size, resizing and where it anchors, dragging and
// springing back, the rise when shown and the call it starts, dimming and waking, the hang-up
// confirmation and its reactions to the call strip. The main run loop runs on a manual clock;
// calls go to in-process clients; touches go through the application's hit testing.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HostWindowFixture.h"
#include "QuorvaneSDK/UI/CoBrowseControlView.h"
#include "QuorvaneSDK/UI/HexColor.h"
#include "platform/call/CaptureDevice.h"
#include "platform/call/InProcessCallClient.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/Bundle.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Application.h"
#include "platform/ui/Event.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

using namespace QuorvaneSDK;
using namespace std::chrono_literals;
using QuorvanePlatform::Point;
using QuorvanePlatform::Rect;
using QuorvanePlatform::TouchPhase;
using UIState = CoBrowseControlView::UIState;
using CallState = CallHUD::CallControlState;

namespace {

// Fires the control's actions directly, skipping the hit testing that `application.sendTouch` goes
// through.
void tap(QuorvanePlatform::Control& control) { control.sendActions(QuorvanePlatform::ControlEvent::touchUpInside); }

// Runs `onLayout` whenever it is laid out, which shows what its superview looks like then.
class LayoutProbe : public QuorvanePlatform::View {
public:
    // When empty, layout does nothing. The rise test sets it to sample the panel's frame and alpha
    // at the moment of the first layout.
    std::function<void()> onLayout;

protected:
    void layoutSubviews() override {
        if (onLayout) onLayout();
    }
};

// Fixture whose panel is built against `area` and the in-process client factory. It is then added
// to the base fixture's overlay, whose appear animation and call are finished by `settle`.
class ControlPanelTest : public QuorvaneSDKTests::OverlayCallTest {
protected:
    // The overlay's bounds inset by 80, 20, 50, 20, as the overlay gives them.
    static constexpr Rect area{{20, 80}, {350, 714}};
    // Where the compact panel comes to rest: centred, its bottom edge 65 above the overlay's.
    static constexpr Rect restingFrame{{95, 705}, {200, 74}};

    // The panel is detached and released before the base fixture tears down, so no later test sees
    // it.
    void TearDown() override {
        if (panel) panel->removeFromSuperview();
        panel.reset();
        OverlayCallTest::TearDown();
    }

    // Stores the panel in the member so TearDown and the helpers can reach it. The panel is not
    // put in any view here, so it neither rises nor starts a call.
    std::shared_ptr<CoBrowseControlView> makePanel(const CoBrowseConfig& config = {}) {
        panel = CoBrowseControlView::make(config, area, clients.factory());
        return panel;
    }
    // A panel shown in the overlay, its appear over; with call switches on, its call joined.
    std::shared_ptr<CoBrowseControlView> shownPanel(const CoBrowseConfig& config = {}) {
        // Access is granted before the panel exists. `settle` then finishes the rise, and with
        // call switches on, the join.
        grantCameraAndMicrophone();
        makePanel(config);
        overlay->addSubview(panel);
        settle();
        return panel;
    }
    // Moves the panel to `state` as its own buttons and the call strip do.
    void setState(UIState state) {
        // The old state is read before the new one is set because `updateUIState` needs it to
        // animate from. `settle` then completes the resize.
        auto previous = panel->currentUIState();
        panel->setCurrentUIState(state);
        panel->updateUIState(previous);
        settle();
    }
    void setFrame(Rect frame) {
        panel->setFrame(frame);
        settle();
    }
    // Looks for a running animation that includes the panel and has exactly this duration. The
    // tests use 0.3 for moves and resizes and 1.0 for dimming.
    bool animationRunsFor(double duration) const {
        for (const auto& record : QuorvanePlatform::Animator::runningAnimations()) {
            for (const auto& view : record.views) {
                if (view.lock() == panel && record.duration == duration) return true;
            }
        }
        return false;
    }

    std::shared_ptr<CoBrowseControlView> panel;
};

// A panel never added to a view sits at the origin at its compact 200 by 74 size, with subviews in
// the listed order. Since it never appeared, no call client exists yet.
TEST_F(ControlPanelTest, ACompactPanelHasItsTitleStripButtonsAndCallStripInPlace) {
    makePanel(callConfig());
    EXPECT_EQ(panel->currentUIState(), UIState::compact);
    EXPECT_EQ(panel->frame(), (Rect{{0, 0}, {200, 74}}));
    EXPECT_EQ(panel->parentBounds(), area);
    EXPECT_EQ(panel->animationSpeed(), 0.3);
    EXPECT_EQ(panel->backgroundColor(), colorWithHex("#3b464c"));
    EXPECT_EQ(panel->layer().cornerRadius(), 16);
    EXPECT_EQ(panel->layer().borderWidth(), 1);
    EXPECT_TRUE(panel->clipsToBounds());
    EXPECT_TRUE(panel->isUserInteractionEnabled());
    EXPECT_EQ(panel->gestureRecognizers(),
              std::vector<std::shared_ptr<QuorvanePlatform::GestureRecognizer>>{panel->panGesture()});

    EXPECT_EQ(panel->darkBackground()->frame(), (Rect{{0, 0}, {200, 28}}));
    auto title = panel->titleLabel();
    EXPECT_EQ(title->text(), "COBROWSING");
    EXPECT_EQ(title->font(), QuorvanePlatform::Font::boldSystemFont(12));
    EXPECT_EQ(title->center(), (Point{100, 14}));
    EXPECT_EQ(title->frame().width(), title->font().width("COBROWSING"));

    auto strip = panel->callHUDView();
    EXPECT_EQ(strip->frame(), (Rect{{8, 34}, {224, 32}}));
    EXPECT_EQ(strip->delegate(), panel);
    EXPECT_EQ(strip->containerReference(), panel);
    EXPECT_EQ(strip->config(), callConfig());

    auto minimize = panel->minimizeButton();
    EXPECT_EQ(minimize->center(), (Point{176, 50}));
    EXPECT_EQ(minimize->currentStateIndex(), 0);
    EXPECT_EQ(minimize->currentStateImage()->name(), "arrow.down.right.and.arrow.up.left");
    auto close = panel->closeButton();
    EXPECT_EQ(close->center(), (Point{136, 50}));
    EXPECT_EQ(close->backgroundColor(), colorWithHex("#f83502"));
    EXPECT_EQ(close->currentImage()->name(), "phone.down.fill");
    EXPECT_EQ(panel->subviews(), (std::vector<std::shared_ptr<QuorvanePlatform::View>>{panel->darkBackground(), title,
                                                                                       strip, minimize, close}));
    EXPECT_TRUE(clients.clients().empty()) << "the call waits for the panel to appear";
}

// Starting from rest, the expanded panel keeps the centre x of 195, giving 195 - 160 = 35. The
// minimized 48-point panel keeps the bottom-right corner, giving (295 - 48, 779 - 48) = (247,
// 731). When minimized, the title, background and close button fade to 0, the close button lies
// outside the bounds at x = -16, and the strip is hidden.
TEST_F(ControlPanelTest, EachSizeLaysOutItsControls) {
    struct Case {
        UIState state;
        Rect frame;
        double cornerRadius;
        double shownAlpha;
        Point close;
        Point minimize;
        int minimizeIndex;
    };
    // Each from the panel at rest, whose bottom-right corner and centre are (295, 779) and (195, 742).
    for (const auto& [state, frame, cornerRadius, shownAlpha, close, minimize, minimizeIndex] :
         {Case{UIState::expanded, {{35, 705}, {320, 74}}, 16, 1, {256, 50}, {296, 50}, 0},
          Case{UIState::minimized, {{247, 731}, {48, 48}}, 24, 0, {-16, 50}, {24, 24}, 1}}) {
        SCOPED_TRACE(toString(state));
        shownPanel();
        setState(state);
        EXPECT_EQ(panel->frame(), frame);
        EXPECT_EQ(panel->layer().cornerRadius(), cornerRadius);
        EXPECT_EQ(panel->minimizeButton()->center(), minimize);
        EXPECT_EQ(panel->minimizeButton()->currentStateIndex(), minimizeIndex);
        EXPECT_EQ(panel->minimizeButton()->alpha(), 1);
        EXPECT_EQ(panel->closeButton()->center(), close);
        EXPECT_EQ(panel->darkBackground()->frame().width(), frame.width());
        EXPECT_EQ(panel->titleLabel()->center().x, frame.width() / 2);
        for (const auto& view : {std::shared_ptr<QuorvanePlatform::View>(panel->titleLabel()), panel->darkBackground(),
                                 std::shared_ptr<QuorvanePlatform::View>(panel->closeButton())}) {
            EXPECT_EQ(view->alpha(), shownAlpha);
        }
        EXPECT_EQ(panel->callHUDView()->isHidden(), state == UIState::minimized);
        panel->removeFromSuperview();
    }
}

TEST_F(ControlPanelTest, MinimisingAndRestoringKeepTheBottomRightCorner) {
    shownPanel();
    // Bottom-right corner (370, 794). The 48-point minimized panel therefore lands at (322, 746).
    setFrame({{170, 720}, {200, 74}});  // in the area's bottom-right corner (370, 794)
    auto minimize = panel->minimizeButton();

    tap(*minimize);
    EXPECT_TRUE(animationRunsFor(0.3));
    settle();
    EXPECT_EQ(panel->currentUIState(), UIState::minimized);
    EXPECT_EQ(panel->frame(), (Rect{{322, 746}, {48, 48}}));
    EXPECT_EQ(minimize->currentStateIndex(), 1);
    EXPECT_EQ(minimize->currentStateImage()->name(), "logo_white");

    // With no call connected, restoring returns to compact at the exact earlier frame.
    tap(*minimize);
    settle();
    EXPECT_EQ(panel->currentUIState(), UIState::compact) << "no call: the strip shows logo and timer only";
    EXPECT_EQ(panel->frame(), (Rect{{170, 720}, {200, 74}}));
    EXPECT_EQ(minimize->currentStateIndex(), 0);
    EXPECT_EQ(panel->titleLabel()->alpha(), 1);
    EXPECT_EQ(panel->closeButton()->alpha(), 1);
    EXPECT_FALSE(panel->callHUDView()->isHidden());

    // With call controls in the strip, restoring opens the panel wide, kept inside the area.
    tap(*minimize);
    settle();
    // Once the strip is connected, restoring opens the panel to 320 wide. A centred frame would
    // pass the area's right edge at 370, so it lands at x = 370 - 320 = 50.
    panel->callHUDView()->setCurrentState(CallState::connected);
    tap(*minimize);
    settle();
    EXPECT_EQ(panel->currentUIState(), UIState::expanded);
    EXPECT_EQ(panel->frame(), (Rect{{50, 720}, {320, 74}}));
}

// The panel widens from 200 to 320 around its centre: a centre of 195 gives x = 35. If that would
// leave the area, the frame is clamped. A centre of 120 would give x = -40, so it is held at the
// left edge, 20. A centre of 270 would end at 430, so it is moved back to 370 - 320 = 50.
TEST_F(ControlPanelTest, ExpandingKeepsTheCentreUnlessTheWiderPanelWouldLeaveTheArea) {
    struct Case {
        Rect compact;
        Rect expanded;
    };
    for (const auto& [compact, expanded] :
         {Case{{{95, 400}, {200, 74}}, {{35, 400}, {320, 74}}}, Case{{{20, 400}, {200, 74}}, {{20, 400}, {320, 74}}},
          Case{{{170, 720}, {200, 74}}, {{50, 720}, {320, 74}}}}) {
        SCOPED_TRACE(compact.minX());
        shownPanel();
        setFrame(compact);
        panel->callHUDDidConnect();
        EXPECT_TRUE(animationRunsFor(0.3));
        settle();
        EXPECT_EQ(panel->frame(), expanded);
        EXPECT_EQ(panel->titleLabel()->center(), (Point{160, 14}));
        panel->removeFromSuperview();
    }
}

// The clamp keeps a centre half a frame inside the 100-point area, so a 20-point frame's centre
// ranges over 10 to 90. A frame wider than the area cannot fit. For 140 wide the lower bound is 70
// and the upper is 30, and the centre x of 40 comes out as 70: the lower bound wins.
TEST_F(ControlPanelTest, ClampedCenterPutsTheFrameInsideTheArea) {
    struct Case {
        Rect frame;
        Point clamped;
    };
    Rect inside{{0, 0}, {100, 100}};
    for (const auto& [frame, clamped] : {Case{{{10, 10}, {20, 20}}, {20, 20}}, Case{{{-15, 40}, {20, 20}}, {10, 50}},
                                         Case{{{95, 40}, {20, 20}}, {90, 50}}, Case{{{40, -5}, {20, 20}}, {50, 10}},
                                         Case{{{40, 90}, {20, 20}}, {50, 90}}, Case{{{-30, 30}, {140, 20}}, {70, 40}},
                                         Case{{{-30, -30}, {20, 140}}, {10, 70}}}) {
        SCOPED_TRACE(std::to_string(frame.minX()) + ", " + std::to_string(frame.minY()));
        auto view = DraggableView::make(frame, inside);
        EXPECT_EQ(view->clampedCenter(), clamped);
    }
}

// While the finger moves, the centre follows it freely, even outside the area. On release, a
// centre of 395 is pulled back to 370 - 100 = 270 with a 0.3 s animation. The y of 700 already
// fits, since 663 + 74 is below 794.
TEST_F(ControlPanelTest, ADraggedPanelFollowsTheFingerAndSpringsBackInsideWhenLetGo) {
    shownPanel();
    ASSERT_EQ(panel->center(), (Point{195, 742}));

    application.sendTouch("finger", TouchPhase::began, {195, 742});
    application.sendTouch("finger", TouchPhase::moved, {295, 700});
    application.sendTouch("finger", TouchPhase::moved, {395, 700});
    EXPECT_EQ(panel->center(), (Point{395, 700})) << "no limit while the finger moves";
    application.sendTouch("finger", TouchPhase::ended, {395, 700});
    EXPECT_TRUE(animationRunsFor(0.3));
    settle();
    EXPECT_EQ(panel->center(), (Point{270, 700}));
    EXPECT_EQ(panel->frame(), (Rect{{170, 663}, {200, 74}}));

    // A release inside the area stays where it is, without an animation.
    application.sendTouch("finger", TouchPhase::began, {270, 700});
    application.sendTouch("finger", TouchPhase::moved, {200, 500});
    application.sendTouch("finger", TouchPhase::ended, {200, 500});
    EXPECT_FALSE(animationRunsFor(0.3));
    EXPECT_EQ(panel->center(), (Point{200, 500}));
}

// The probe's first layout catches the panel just below the overlay, at y = 844 with alpha 0.
// Right after `addSubview`, the model values are already the resting frame and alpha 1 while the
// 0.3 s rise runs. The call and the widening to 320 only follow once the rise ends.
TEST_F(ControlPanelTest, TheShownPanelRisesFromTheBottomEdgeAndJoinsTheCallOnce) {
    grantCameraAndMicrophone();
    makePanel(callConfig());
    auto probe = std::make_shared<LayoutProbe>();
    panel->addSubview(probe);
    std::vector<std::pair<Rect, double>> laidOut;
    probe->onLayout = [&] { laidOut.emplace_back(panel->frame(), panel->alpha()); };
    probe->setNeedsLayout();

    overlay->addSubview(panel);
    ASSERT_FALSE(laidOut.empty());
    EXPECT_EQ(laidOut.front(), (std::pair<Rect, double>{{{95, 844}, {200, 74}}, 0})) << "just below the overlay";
    EXPECT_EQ(panel->frame(), restingFrame);
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_TRUE(animationRunsFor(0.3));
    EXPECT_TRUE(clients.clients().empty()) << "the call waits for the end of the rise";

    settle();
    ASSERT_EQ(clients.clients().size(), 1u);
    EXPECT_NE(panel->callHUDView()->currentState(), CallState::connectedNoCallControls);
    EXPECT_EQ(panel->currentUIState(), UIState::expanded);
    EXPECT_EQ(panel->frame(), (Rect{{35, 705}, {320, 74}}));

    // Shown again, it rises again but never starts a second call.
    overlay->addSubview(panel);
    settle();
    EXPECT_EQ(clients.clients().size(), 1u);
}

// A join that fails returns the strip to `connectedNoCallControls` and leaves the panel compact at
// rest.
TEST_F(ControlPanelTest, AFailedJoinTakesTheExpandedPanelBackToItsCompactSize) {
    clients.setClientSetup([](QuorvanePlatform::InProcessCallClient& client) {
        client.setJoinFailure(QuorvanePlatform::CallClientError{"room closed"});
    });
    grantCameraAndMicrophone();
    makePanel(callConfig());
    overlay->addSubview(panel);
    settle();
    ASSERT_EQ(clients.clients().size(), 1u);
    EXPECT_EQ(panel->callHUDView()->currentState(), CallState::connectedNoCallControls);
    EXPECT_EQ(panel->currentUIState(), UIState::compact);
    EXPECT_EQ(panel->frame(), restingFrame);
}

// Any one switch is enough to start a call, and all switches off start none. A rise cut short
// still starts the call. A panel removed from the overlay during the rise does not. The title
// stays visible in every case.
TEST_F(ControlPanelTest, TheCallStartsAfterTheRiseOnlyWithASwitchOnAndThePanelInAWindow) {
    struct Case {
        const char* name;
        bool video, audio, screen;
        std::function<void(CoBrowseControlView&)> duringRise;
        bool callStarted;
    };
    auto nothing = [](CoBrowseControlView&) {};
    for (const auto& [name, video, audio, screen, duringRise, callStarted] :
         {Case{"video only", true, false, false, nothing, true}, Case{"audio only", false, true, false, nothing, true},
          Case{"screen share only", false, false, true, nothing, true},
          Case{"all switches off", false, false, false, nothing, false},
          Case{"interrupted rise", true, true, false,
               [](CoBrowseControlView& view) { view.layer().removeAllAnimations(); }, true},
          Case{"removed during the rise", true, true, false,
               [](CoBrowseControlView& view) { view.removeFromSuperview(); }, false}}) {
        SCOPED_TRACE(name);
        grantCameraAndMicrophone();
        auto config = callConfig();
        config.enableVideo = video;
        config.enableAudio = audio;
        config.enableScreenShare = screen;
        auto before = clients.clients().size();
        makePanel(config);
        overlay->addSubview(panel);
        duringRise(*panel);
        settle();
        EXPECT_EQ(clients.clients().size() - before, callStarted ? 1u : 0u);
        EXPECT_EQ(panel->callHUDView()->currentState() != CallState::connectedNoCallControls, callStarted);
        EXPECT_FALSE(panel->titleLabel()->isHidden());
        panel->removeFromSuperview();
        settle();
    }
}

// After 5 s with no touch, the panel dims to 0.5 over a 1.0 s animation. (110, 720) lies inside
// the resting frame, which spans 95 to 295 and 705 to 779. Touching there wakes the panel at
// `began` and restarts the 5 s wait, while a touch at (30, 100) misses it.
TEST_F(ControlPanelTest, FiveSecondsWithoutATouchDimThePanelAndATouchOnItWakesIt) {
    makePanel();
    overlay->addSubview(panel);
    loop.runFor(4900ms);
    EXPECT_EQ(panel->alpha(), 1);
    loop.runFor(100ms);
    EXPECT_EQ(panel->alpha(), 0.5);
    EXPECT_TRUE(animationRunsFor(1.0));
    settle();

    application.sendTouch("elsewhere", TouchPhase::began, {30, 100});
    application.sendTouch("elsewhere", TouchPhase::ended, {30, 100});
    EXPECT_EQ(panel->alpha(), 0.5) << "a touch outside the panel leaves it dim";

    application.sendTouch("on panel", TouchPhase::began, {110, 720});
    EXPECT_EQ(panel->alpha(), 1);
    application.sendTouch("on panel", TouchPhase::ended, {110, 720});
    loop.runFor(4900ms);
    EXPECT_EQ(panel->alpha(), 1) << "the touch restarted the wait";
    loop.runFor(100ms);
    EXPECT_EQ(panel->alpha(), 0.5);
}

// The same panel runs both cases. Cancel dismisses the alert and nothing else happens. Disconnect
// leaves the call, and `onCloseClicked` then finds the strip back at `connectedNoCallControls` and
// the panel compact, so the close is reported after both changes. Across both cases the client
// leaves exactly once.
TEST_F(ControlPanelTest, HangingUpAsksFirstThenLeavesTheCallAndThenReportsTheClose) {
    shownPanel(callConfig());
    auto client = clients.lastClient();
    std::vector<std::string> closes;
    panel->onCloseClicked = [&] {
        closes.push_back(toString(panel->callHUDView()->currentState()) + ", " + toString(panel->currentUIState()));
    };

    struct Case {
        const char* button;
        std::vector<std::string> closes;
    };
    for (const auto& [button, expected] :
         {Case{"Cancel", {}}, Case{"Disconnect", {"connectedNoCallControls, compact"}}}) {
        SCOPED_TRACE(button);
        tap(*panel->closeButton());
        settle();
        auto alert = std::dynamic_pointer_cast<QuorvanePlatform::AlertController>(root->presentedViewController());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), std::nullopt);
        EXPECT_EQ(alert->message(), "Are you sure you want to end the CoBrowse Session?");
        ASSERT_EQ(alert->actions().size(), 2u);
        EXPECT_EQ(alert->actions()[0].title, "Disconnect");
        EXPECT_EQ(alert->actions()[1].title, "Cancel");
        ASSERT_TRUE(alert->tapAction(button));
        settle();
        EXPECT_EQ(closes, expected);
    }
    EXPECT_TRUE(client->waitForLeaveCount(1));
    EXPECT_EQ(client->leaveCount(), 1);
}

// A connect widens a compact panel, and an end call shrinks an expanded one. Neither report
// changes a minimized panel. A shown video picks the size from the strip: `agentVideoOnly`
// expands, and `connectedNoCallControls` gives compact, whether starting from minimized or
// expanded. In every case the frame size equals `size(to)`.
TEST_F(ControlPanelTest, TheCallStripsReportsResizeThePanelButAConnectOrEndLeavesItMinimized) {
    struct Case {
        UIState from;
        CallState strip;
        void (CoBrowseControlView::*report)();
        UIState to;
    };
    for (const auto& [from, strip, report, to] :
         {Case{UIState::compact, CallState::connected, &CoBrowseControlView::callHUDDidConnect, UIState::expanded},
          Case{UIState::minimized, CallState::connected, &CoBrowseControlView::callHUDDidConnect, UIState::minimized},
          Case{UIState::expanded, CallState::connectedNoCallControls, &CoBrowseControlView::callHUDDidEndCall,
               UIState::compact},
          Case{UIState::minimized, CallState::connectedNoCallControls, &CoBrowseControlView::callHUDDidEndCall,
               UIState::minimized},
          Case{UIState::minimized, CallState::agentVideoOnly, &CoBrowseControlView::callHUDDidShowVideo,
               UIState::expanded},
          Case{UIState::minimized, CallState::connectedNoCallControls, &CoBrowseControlView::callHUDDidShowVideo,
               UIState::compact},
          Case{UIState::expanded, CallState::connectedNoCallControls, &CoBrowseControlView::callHUDDidShowVideo,
               UIState::compact}}) {
        SCOPED_TRACE(toString(from) + " to " + toString(to) + " with the strip " + toString(strip));
        shownPanel();
        setState(from);
        panel->callHUDView()->setCurrentState(strip);
        ((*panel).*report)();
        settle();
        EXPECT_EQ(panel->currentUIState(), to);
        EXPECT_EQ(panel->frame().size, CoBrowseControlView::size(to));
        panel->removeFromSuperview();
    }
}

// A video wakes the dimmed panel and restarts the 5 s wait, so it is still at full alpha 4.9 s
// later. The strip's control and participant reports reach the callbacks in the order they came.
TEST_F(ControlPanelTest, AVideoWakesTheDimmedPanelAndTheStripsReportsGoToTheCallbacks) {
    shownPanel();
    loop.runFor(5s);
    ASSERT_EQ(panel->alpha(), 0.5);
    panel->callHUDDidShowVideo();
    EXPECT_EQ(panel->alpha(), 1);
    loop.runFor(4900ms);
    EXPECT_EQ(panel->alpha(), 1);

    std::vector<std::string> reports;
    panel->onCoBrowseControlsUpdated = [&](const CallInputs& inputs) {
        reports.push_back(fmt::format("video={} audio={} screen={}", inputs.video, inputs.audio, inputs.screen));
    };
    panel->onCoBrowseParticipantUUIDUpdated = [&](const std::string& uuid) {
        reports.push_back("participant " + uuid);
    };
    panel->callHUDControlsUpdated({.video = true, .audio = false, .screen = true});
    panel->callHUDParticipantUUIDUpdated("user-1");
    EXPECT_EQ(reports, (std::vector<std::string>{"video=true audio=false screen=true", "participant user-1"}));
}

TEST_F(ControlPanelTest, TheTitleIsTheNameUpperCasedByUnicodesRulesShownWhole) {
    const std::pair<std::string, std::string> cases[] = {{"Alex", "ALEX"},
                                                         {"Zo\u00eb", "ZO\u00cb"},
                                                         {"stra\u00dfe", "STRASSE"},
                                                         {"\u03c9mega", "\u03a9MEGA"},
                                                         {"", ""},
                                                         // longer in bytes in upper case than its source
                                                         {"\u0149ola", "\u02BCNOLA"}};
    // Each name is upper-cased with full case mapping, so one letter can become two as in STRASSE.
    // An empty name gives an empty title. The label is then sized to its whole text and centred in
    // the panel.
    shownPanel();
    for (const auto& [name, title] : cases) {
        SCOPED_TRACE(name);
        panel->setTitle(name);
        auto label = panel->titleLabel();
        EXPECT_EQ(label->text(), title);
        EXPECT_EQ(label->displayedText(), title);
        EXPECT_EQ(label->frame().width(), label->font().width(title));
        EXPECT_EQ(label->center().x, panel->bounds().width() / 2);
    }
}

// The title may be at most the panel's width minus 18: 182 when compact and 302 when expanded.
// Shorter text keeps its own width. Longer text keeps its start and is cut at the end.
TEST_F(ControlPanelTest, ATitleWiderThanThePanelIsCutAtTheTail) {
    struct Case {
        UIState state;
        std::string text;
        double width;
        bool truncated;
    };
    auto font = QuorvanePlatform::Font::boldSystemFont(12);
    const std::string longName = "AN AGENT WITH A VERY LONG NAME INDEED, LONGER THAN ANY PANEL";
    for (const auto& [state, text, width, truncated] :
         {Case{UIState::compact, "AGENT", font.width("AGENT"), false}, Case{UIState::compact, longName, 182, true},
          Case{UIState::expanded, longName, 302, true}}) {
        SCOPED_TRACE(text + " in " + toString(state));
        shownPanel();
        setState(state);
        panel->titleLabel()->setText(text);
        // The title's width only follows the new text after `layoutTitle` runs.
        panel->layoutTitle();
        auto title = panel->titleLabel();
        EXPECT_EQ(title->frame().width(), width);
        EXPECT_EQ(title->center(), (Point{panel->bounds().width() / 2, 14}));
        auto shown = title->displayedText();
        if (truncated) {
            EXPECT_LT(shown.size(), text.size());
            EXPECT_EQ(text.substr(0, 3), shown.substr(0, 3));
        } else {
            EXPECT_EQ(shown, text);
        }
        panel->removeFromSuperview();
    }
}

}  // namespace
