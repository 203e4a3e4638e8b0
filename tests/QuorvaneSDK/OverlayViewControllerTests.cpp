// The overlay window: its level and pass-through routing, the session's panel and drawing layer
// as the control state changes (on the main run loop's manual clock), the panel kept inside a
// new area, presenting over the blur and reopening a closed window.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "HostWindowFixture.h"
#include "QuorvaneSDK/UI/AgentDrawingView.h"
#include "QuorvaneSDK/UI/CoBrowseControlView.h"
#include "QuorvaneSDK/UI/IncomingCoBrowseDialog.h"
#include "QuorvaneSDK/UI/OverlayViewController.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Application.h"

using namespace QuorvaneSDK;
using namespace std::chrono_literals;
using QuorvanePlatform::Point;
using QuorvanePlatform::Rect;

namespace {

// An application window of 390 x 844 in the first scene, and the overlay's window opened above
// it, with the main run loop on a manual clock.
class OverlayViewControllerTest : public QuorvaneSDKTests::HostWindowTest<> {
protected:
    // The root view is set before the overlay window is made. Running the loop until idle lets
    // anything the setup queued on the main run loop finish before a test looks at the window.
    void SetUp() override {
        HostWindowTest::SetUp();
        hostWindow->setRootView(std::make_shared<QuorvanePlatform::View>());
        overlay->setupOverlayWindow();
        loop.runUntilIdle();
    }
    void TearDown() override {
        overlay->closeOverlayWindow();
        HostWindowTest::TearDown();
    }

    // A session without a call, so that no panel joins one.
    static CoBrowseControlState connected(std::optional<std::string> agentName) {
        // A default configuration with only the agent name set. An absent name makes the panel
        // title COBROWSING.
        CoBrowseConfig config;
        config.agentName = std::move(agentName);
        return CoBrowseControlState::connected(config);
    }
    template <typename Kind>
    std::size_t countInRoot() const {
        // Counts only direct children of the overlay's root view whose dynamic type is Kind, so a
        // view nested deeper is not counted.
        std::size_t found = 0;
        for (const auto& view : overlay->view()->subviews()) found += dynamic_cast<Kind*>(view.get()) != nullptr;
        return found;
    }

    std::shared_ptr<OverlayViewController> overlay = std::make_shared<OverlayViewController>();
};

}  // namespace

TEST_F(OverlayViewControllerTest, TheWindowLiesAboveTheAppAndCatchesTouchesOnlyOnThePanel) {
    auto window = overlay->overlayWindow();
    ASSERT_TRUE(window);
    // The window's level is alert + 2000, and its frame matches the host window exactly.
    EXPECT_EQ(window->windowLevel(), QuorvanePlatform::WindowLevel::alert + 2000);
    EXPECT_FALSE(window->isHidden());
    EXPECT_EQ(window->frame(), hostWindow->frame());
    EXPECT_EQ(window->rootViewController(), overlay);
    EXPECT_EQ(overlay->view(), overlay->passThroughView());
    EXPECT_EQ(overlay->windowId(), window->identifier());
    // A second setup call keeps the existing window instead of opening another.
    overlay->setupOverlayWindow();
    EXPECT_EQ(overlay->overlayWindow(), window) << "one window at a time";

    overlay->setCoBrowseControlState(connected("Ada"));
    auto panel = overlay->controlView();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(overlay->agentDrawingView());
    // A cursor is drawn at (20, 20) so the drawing layer has content under the probe point. The
    // hit test there still passes through to the host's root view, while the panel's centre lands
    // on the panel or one of its descendants.
    overlay->agentDrawingView()->updateCursor("Ada", 20, 20);

    auto onEmptyPart = application.hitTest({20, 20});
    EXPECT_EQ(onEmptyPart.window, hostWindow);
    EXPECT_EQ(onEmptyPart.view, hostWindow->rootView());
    auto onPanel = application.hitTest(panel->center());
    EXPECT_EQ(onPanel.window, window);
    ASSERT_TRUE(onPanel.view);
    EXPECT_TRUE(onPanel.view == panel || onPanel.view->isDescendant(*panel));
}

TEST_F(OverlayViewControllerTest, EachConnectedKeepsTheOnePanelAndShowsTheLatestNameUpperCased) {
    struct Case {
        std::optional<std::string> name;
        std::string title;
    };
    // Each case pairs a name with its expected title: upper-cased (a non-ASCII letter included),
    // COBROWSING for an absent name, and empty for an empty name.
    const Case cases[] = {{"Grace Hopper", "GRACE HOPPER"}, {std::nullopt, "COBROWSING"}, {"Zoë", "ZOË"}, {"", ""}};
    overlay->setCoBrowseControlState(connected("Ada"));
    auto panel = overlay->controlView();
    auto drawing = overlay->agentDrawingView();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->titleLabel()->text(), "ADA");
    for (const auto& [name, title] : cases) {
        overlay->setCoBrowseControlState(connected(name));
        // Every new connected state reuses the same panel and drawing layer and only retitles the
        // panel.
        EXPECT_EQ(overlay->controlView(), panel) << title;
        EXPECT_EQ(overlay->agentDrawingView(), drawing) << title;
        EXPECT_EQ(panel->titleLabel()->text(), title);
    }
    EXPECT_EQ(countInRoot<CoBrowseControlView>(), 1u);
    EXPECT_EQ(countInRoot<AgentDrawingView>(), 1u);
    EXPECT_EQ(panel->config().agentName, "Ada") << "the panel keeps the configuration it was made with";
    // The drawing layer lies above the panel and fills the root view.
    auto& subviews = overlay->view()->subviews();
    EXPECT_EQ(subviews.back(), drawing);
    EXPECT_EQ(drawing->frame(), overlay->view()->bounds());
    // On the 390 x 844 host the panel's area is inset 20 at each side, 80 at the top and 50 at the
    // bottom. That gives 390 - 40 = 350 wide and 844 - 80 - 50 = 714 high.
    EXPECT_EQ(panel->parentBounds(), (Rect{{20, 80}, {350, 714}}));
}

TEST_F(OverlayViewControllerTest, HiddenFadesThePanelAndThenRemovesItWithTheDrawingLayer) {
    overlay->setCoBrowseControlState(connected("Ada"));
    // A second on the manual clock lets the panel's appearance finish, so hiding starts from a
    // fully shown panel.
    loop.runFor(1s);
    std::weak_ptr<CoBrowseControlView> panel = overlay->controlView();
    std::weak_ptr<AgentDrawingView> drawing = overlay->agentDrawingView();

    overlay->setCoBrowseControlState(CoBrowseControlState::hidden());
    ASSERT_TRUE(panel.lock());
    // The panel's alpha reads 0 at once, as the fade's target value, while the drawing layer stays
    // at 1.
    EXPECT_EQ(panel.lock()->alpha(), 0);
    EXPECT_EQ(drawing.lock()->alpha(), 1) << "the drawing layer is not faded";
    // At 290 ms the fading panel is still in the hierarchy. By 310 ms it and the drawing layer are
    // gone, and the weak pointers expire because nothing but the hierarchy held them.
    loop.runFor(290ms);
    EXPECT_EQ(overlay->controlView(), panel.lock());
    EXPECT_TRUE(panel.lock()->superview());
    loop.runFor(20ms);
    EXPECT_FALSE(overlay->controlView());
    EXPECT_FALSE(overlay->agentDrawingView());
    EXPECT_FALSE(panel.lock()) << "the hierarchy owned it";
    EXPECT_FALSE(drawing.lock());
    EXPECT_EQ(overlay->view()->subviews().size(), 0u);
}

TEST_F(OverlayViewControllerTest, HiddenWithoutAPanelRemovesOnlyALeftDrawingLayer) {
    // A view the overlay did not add survives the hidden state, so hiding removes only the
    // overlay's own views and leaves the window open.
    auto other = std::make_shared<QuorvanePlatform::View>(Rect{{0, 0}, {10, 10}});
    overlay->view()->addSubview(other);
    overlay->setCoBrowseControlState(CoBrowseControlState::hidden());
    loop.runFor(1s);
    EXPECT_EQ(overlay->view()->subviews(), std::vector<std::shared_ptr<QuorvanePlatform::View>>{other});
    EXPECT_TRUE(overlay->overlayWindow());
    EXPECT_FALSE(overlay->isPresenting());
}

// The last session's panel still fading out must not take the next session's sign with it.
TEST_F(OverlayViewControllerTest, AConnectedDuringTheFadeEndsWithAVisiblePanel) {
    overlay->setCoBrowseControlState(connected("Ada"));
    loop.runFor(1s);
    std::weak_ptr<CoBrowseControlView> fading = overlay->controlView();
    overlay->setCoBrowseControlState(CoBrowseControlState::hidden());
    // A connected state arriving 100 ms into the fade must end with a fresh, fully visible panel
    // carrying the new name. The fading panel must be gone, leaving exactly one panel and one
    // drawing layer in the root.
    loop.runFor(100ms);

    overlay->setCoBrowseControlState(connected("Grace"));
    loop.runFor(1s);
    auto panel = overlay->controlView();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(fading.lock());
    EXPECT_TRUE(panel->superview() == overlay->view());
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_EQ(panel->titleLabel()->text(), "GRACE");
    EXPECT_EQ(panel->config().agentName, "Grace");
    ASSERT_TRUE(overlay->agentDrawingView());
    EXPECT_TRUE(overlay->agentDrawingView()->superview() == overlay->view());
    EXPECT_EQ(countInRoot<CoBrowseControlView>(), 1u);
    EXPECT_EQ(countInRoot<AgentDrawingView>(), 1u);
}

TEST_F(OverlayViewControllerTest, ANewAreaBringsThePanelBackInsideAndReturnsStrayTiles) {
    overlay->setCoBrowseControlState(connected("Ada"));
    loop.runFor(1s);
    auto panel = overlay->controlView();
    auto strip = panel->callHUDView();
    // At (300, 700) the panel lies inside the portrait area but outside the landscape one.
    panel->setCenter({300, 700});  // bottom right, inside the portrait area
    // The user's tile lies enlarged over the panel; the agent's is full screen.
    strip->setCurrentState(CallHUD::CallControlState::bothVideos);
    // With both videos shown, the tiles are then moved out of the strip into the root view: the
    // user's tile enlarged, the agent's full screen.
    strip->updateState(false);
    auto root = overlay->view();
    auto user = strip->userVideoView();
    root->addSubview(user);
    user->setIsExpanded(true);
    user->setFrame({{30, 400}, {200, 260}});
    auto agent = strip->agentVideoView();
    root->addSubview(agent);
    agent->setVideoViewFullscreenMode(true);
    agent->setFrame(root->bounds());

    // In landscape (844 x 390) the same insets give an area 844 - 40 = 804 wide and 390 - 80 - 50
    // = 260 high.
    hostWindow->setFrame({{0, 0}, {844, 390}});  // turned to landscape: the overlay follows
    loop.runUntilIdle();

    Rect area{{20, 80}, {804, 260}};
    EXPECT_EQ(panel->parentBounds(), area);
    auto frame = panel->frame();
    EXPECT_GE(frame.minX(), area.minX());
    EXPECT_LE(frame.maxX(), area.maxX());
    EXPECT_GE(frame.minY(), area.minY());
    EXPECT_LE(frame.maxY(), area.maxY());
    bool movedOver03s = false;
    // The panel must be moved back by a running animation of 0.3 seconds, found among the
    // animator's records by its view.
    for (const auto& record : QuorvanePlatform::Animator::runningAnimations()) {
        for (const auto& view : record.views) movedOver03s |= view.lock() == panel && record.duration == 0.3;
    }
    EXPECT_TRUE(movedOver03s);
    loop.runFor(1s);
    // Once the animations finish, the enlarged user tile is back in the strip and no longer
    // enlarged.
    EXPECT_TRUE(user->superview() == strip);
    EXPECT_FALSE(user->isExpanded());
    EXPECT_TRUE(agent->superview() == root) << "a full-screen tile stays where it is";

    // The same area again changes nothing.
    auto before = panel->frame();
    // A layout pass with an unchanged area must leave the panel's frame as it was.
    overlay->view()->setNeedsLayout();
    loop.runUntilIdle();
    EXPECT_EQ(panel->frame(), before);
}

TEST_F(OverlayViewControllerTest, PresentShowsTheControllerOverADarkBlurAndDismissRemovesBoth) {
    overlay->setCoBrowseControlState(connected("Ada"));
    auto controller = std::make_shared<QuorvanePlatform::ViewController>();
    // Presenting gives the controller the over-full-screen style, a clear background and the
    // overlay window. A dark blur is added as the topmost root subview, covering the root's frame.
    overlay->present(controller);
    EXPECT_TRUE(overlay->isPresenting());
    EXPECT_EQ(controller->modalPresentationStyle(), QuorvanePlatform::ModalPresentationStyle::overFullScreen);
    EXPECT_EQ(controller->view()->backgroundColor(), QuorvanePlatform::ViewColor::clearColor());
    EXPECT_EQ(controller->view()->window(), overlay->overlayWindow());
    auto blur = overlay->blurredView();
    ASSERT_TRUE(blur);
    EXPECT_EQ(blur->effect(), QuorvanePlatform::BlurEffect{QuorvanePlatform::BlurEffect::Style::dark});
    EXPECT_EQ(overlay->view()->subviews().back(), blur) << "over the panel and the drawing layer";
    EXPECT_EQ(blur->frame(), overlay->view()->frame());

    // Dismissing removes both the blur and the presented controller's view.
    overlay->dismissPresented();
    EXPECT_FALSE(overlay->isPresenting());
    EXPECT_FALSE(overlay->blurredView());
    EXPECT_FALSE(controller->view()->superview());
}

TEST_F(OverlayViewControllerTest, PresentAfterCloseOpensANewWindow) {
    auto first = overlay->overlayWindow();
    auto firstId = overlay->windowId();
    // After closing, the old window is hidden and both the window and its identifier are cleared.
    overlay->closeOverlayWindow();
    EXPECT_TRUE(first->isHidden());
    EXPECT_FALSE(overlay->overlayWindow());
    EXPECT_FALSE(overlay->windowId());

    IncomingCoBrowseInfo info;
    info.fullname = "Ada";
    // Presenting the incoming request opens a new window with a new identifier at the same level.
    // The dialog built from the info becomes the presented controller's view.
    overlay->present(info);
    auto second = overlay->overlayWindow();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_NE(overlay->windowId(), firstId);
    EXPECT_EQ(second->windowLevel(), QuorvanePlatform::WindowLevel::alert + 2000);
    ASSERT_TRUE(overlay->isPresenting());
    auto dialog = std::dynamic_pointer_cast<IncomingCoBrowseDialog>(overlay->presentedViewController()->view());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->info().fullname, "Ada");
    EXPECT_EQ(dialog->window(), second);
}

// A dialog shown when the window closes goes with it: kept, it would bar every later one.
TEST_F(OverlayViewControllerTest, ClosingTheWindowTakesWhatIsPresented) {
    overlay->present(std::make_shared<QuorvanePlatform::ViewController>());
    // Closing the window also ends the presentation and removes the blur, so the next present
    // succeeds on a reopened window.
    overlay->closeOverlayWindow();
    EXPECT_FALSE(overlay->isPresenting());
    EXPECT_FALSE(overlay->blurredView());

    auto next = std::make_shared<QuorvanePlatform::ViewController>();
    overlay->present(next);
    EXPECT_EQ(overlay->presentedViewController(), next);
    EXPECT_EQ(next->view()->window(), overlay->overlayWindow());
}

TEST_F(OverlayViewControllerTest, WithoutAWindowSceneThereIsNoWindow) {
    overlay->closeOverlayWindow();
    // With the only scene disconnected no window can be made, so both setup and present do
    // nothing.
    application.disconnectScene(*scene);
    overlay->setupOverlayWindow();
    EXPECT_FALSE(overlay->overlayWindow());
    overlay->present(std::make_shared<QuorvanePlatform::ViewController>());
    EXPECT_FALSE(overlay->isPresenting());
    application.connectScene(scene);
}

TEST_F(OverlayViewControllerTest, ThePanelsCallbacksReachTheOverlaysCurrentOnes) {
    std::vector<std::string> calls;
    overlay->setCoBrowseControlState(connected("Ada"));
    Overlay::Callbacks callbacks;
    callbacks.onCoBrowseControlClicked = [&] { calls.push_back("close"); };
    callbacks.onCoBrowseUserParticipantUUIDUpdated = [&](const std::string& id) {
        calls.push_back("participant " + id);
    };
    callbacks.onCoBrowseControlsUpdated = [&](const CallInputs& inputs) {
        calls.push_back(std::string("controls ") + (inputs.video ? "1" : "0") + (inputs.audio ? "1" : "0") +
                        (inputs.screen ? "1" : "0"));
    };
    // The callbacks are set after the panel exists, yet each panel event reaches them in the order
    // it was raised. The flags are written as video, audio, screen, so 101 means video on, audio
    // off and screen on.
    overlay->setCallbacks(callbacks);  // after the panel was made

    auto panel = overlay->controlView();
    panel->callHUDParticipantUUIDUpdated("p-1");
    panel->callHUDControlsUpdated({.video = true, .audio = false, .screen = true});
    panel->onCloseClicked();
    EXPECT_EQ(calls, (std::vector<std::string>{"participant p-1", "controls 101", "close"}));
}
