// Hit testing inside a view tree and the application's routing of touches through its windows.

#include <gtest/gtest.h>

#include "platform/ui/Application.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace {

using QuorvanePlatform::Application;
using QuorvanePlatform::Point;
using QuorvanePlatform::Rect;
using QuorvanePlatform::View;
using QuorvanePlatform::Window;
using QuorvanePlatform::WindowLevel;

// Subviews are searched before the receiver. A view answers itself only where it contains the
// point and none of its subviews does.
TEST(HitTestingTests, AnswersTheTopmostSubviewUnderThePointThroughScrollOffsets) {
    auto root = std::make_shared<View>(Rect{{0, 0}, {200, 200}});
    auto lower = std::make_shared<View>(Rect{{0, 0}, {100, 100}});
    auto upper = std::make_shared<View>(Rect{{50, 50}, {100, 100}});
    root->addSubview(lower);
    root->addSubview(upper);
    auto scroll = std::make_shared<View>(Rect{{0, 150}, {200, 50}});
    // Moving the bounds origin to 0,100 shifts the content up by 100, so the subview at y 110
    // shows 10 points below scroll's top edge, at y 160 in root.
    scroll->setBounds({{0, 100}, {200, 50}});
    auto content = std::make_shared<View>(Rect{{10, 110}, {20, 20}});
    scroll->addSubview(content);
    root->addSubview(scroll);

    EXPECT_EQ(root->hitTest({10, 10}), lower);
    EXPECT_EQ(root->hitTest({60, 60}), upper);  // both contain it: the later one is on top
    // (190,10) lies inside root but right of upper's 50..150 span and lower's 0..100, so root
    // itself answers.
    EXPECT_EQ(root->hitTest({190, 10}), root);
    // The point is mapped into scroll by subtracting its frame origin and adding its bounds
    // origin. (15,165) becomes (15,15) and then (15,115), which is inside content's 10..30 by
    // 110..130. (15,151) becomes (15,101), which is above content, so scroll answers.
    EXPECT_EQ(root->hitTest({15, 165}), content);
    EXPECT_EQ(root->hitTest({15, 151}), scroll);
    // Outside the root's own rect nothing answers, not even the root.
    EXPECT_EQ(root->hitTest({250, 10}), nullptr);
    EXPECT_EQ(root->hitTest({200, 10}), nullptr);  // the far edge is outside
}

// Each case changes only cover, which spans the whole root and holds child. Expecting root shows
// that neither cover nor child is returned, though both contain (10,10).
TEST(HitTestingTests, SkipsHiddenTransparentAndNonInteractiveViewsWithTheirSubviews) {
    struct Case {
        const char* name;
        void (*change)(View&);
    };
    const Case cases[] = {
        {"hidden", [](View& view) { view.setHidden(true); }},
        {"alpha 0", [](View& view) { view.setAlpha(0); }},
        {"alpha just below 0.01", [](View& view) { view.setAlpha(0.0099); }},
        {"no user interaction", [](View& view) { view.setUserInteractionEnabled(false); }},
    };
    for (const auto& testCase : cases) {
        auto root = std::make_shared<View>(Rect{{0, 0}, {100, 100}});
        auto cover = std::make_shared<View>(Rect{{0, 0}, {100, 100}});
        auto child = std::make_shared<View>(Rect{{0, 0}, {50, 50}});
        cover->addSubview(child);
        root->addSubview(cover);
        testCase.change(*cover);
        EXPECT_EQ(root->hitTest({10, 10}), root) << testCase.name;
    }
    // This is the boundary case: alpha 0.01 still takes touches while 0.0099 does not, so the cut
    // lies between them.
    auto root = std::make_shared<View>(Rect{{0, 0}, {100, 100}});
    auto faint = std::make_shared<View>(Rect{{0, 0}, {100, 100}});
    faint->setAlpha(0.01);
    root->addSubview(faint);
    EXPECT_EQ(root->hitTest({10, 10}), faint);
}

// A view or window that lets touches through wherever none of its subviews is.
template <typename Base>
class PassThrough : public Base {
public:
    using Base::Base;
    std::shared_ptr<View> hitTest(Point point) override {
        auto hit = Base::hitTest(point);
        // Base answers the receiver itself when no subview contains the point. Turning that into
        // nullptr tells the caller to look elsewhere, while a hit on any subview passes through
        // unchanged.
        return hit.get() == this ? nullptr : hit;
    }
};

class ApplicationRoutingTest : public ::testing::Test {
protected:
    void SetUp() override { Application::shared().connectScene(scene); }
    // Application::shared() is one object for every test, so the scene connected in SetUp is
    // disconnected here.
    void TearDown() override { Application::shared().disconnectScene(*scene); }

    // Each window spans 300x600, so it contains every point these tests touch. The windows vector
    // holds a strong reference to each for the test's duration.
    std::shared_ptr<Window> addWindow(double level) {
        auto window = std::make_shared<Window>(Rect{{0, 0}, {300, 600}});
        window->setWindowLevel(level);
        window->setRootView(std::make_shared<View>());
        window->setWindowScene(scene);
        windows.push_back(window);
        return window;
    }

    std::shared_ptr<QuorvanePlatform::WindowScene> scene = std::make_shared<QuorvanePlatform::WindowScene>();
    std::vector<std::shared_ptr<Window>> windows;
};

TEST_F(ApplicationRoutingTest, AsksWindowsFromTheHighestLevelDownAndPassesOnWhereOneAnswersNone) {
    auto overlay = std::make_shared<PassThrough<Window>>(Rect{{0, 0}, {300, 600}});
    overlay->setWindowLevel(WindowLevel::alert + 2000);
    auto overlayRoot = std::make_shared<PassThrough<View>>();
    overlay->setRootView(overlayRoot);
    auto panel = std::make_shared<View>(Rect{{20, 500}, {200, 74}});
    overlayRoot->addSubview(panel);
    // Added before the application's window, so the level alone must put it on top.
    overlay->setWindowScene(scene);
    auto app = addWindow(WindowLevel::normal);
    auto button = std::make_shared<View>(Rect{{10, 10}, {80, 40}});
    app->rootView()->addSubview(button);

    // At (20,20) the overlay's root finds no subview and passes through, and so does the overlay
    // window. The application then asks the window below, whose button answers.
    auto onEmptyOverlay = Application::shared().hitTest({20, 20});
    EXPECT_EQ(onEmptyOverlay.window, app);
    EXPECT_EQ(onEmptyOverlay.view, button);
    // (30,510) falls inside panel's 20..220 by 500..574, so the overlay keeps the touch.
    auto onPanel = Application::shared().hitTest({30, 510});
    EXPECT_EQ(onPanel.window, overlay);
    EXPECT_EQ(onPanel.view, panel);

    // A hidden window is left out of routing and out of windowsFromTop alike.
    overlay->setHidden(true);
    EXPECT_EQ(Application::shared().hitTest({30, 510}).window, app);
    EXPECT_EQ(Application::shared().windowsFromTop(), (std::vector<std::shared_ptr<Window>>{app}));

    // A plain window answers itself where its root view lets a touch through.
    auto plain = addWindow(WindowLevel::statusBar);
    // With a pass-through root, the plain window answers itself because it is not a PassThrough.
    // statusBar ranks above normal, so plain is asked before app and wins at (20,20).
    plain->setRootView(std::make_shared<PassThrough<View>>());
    auto onPlain = Application::shared().hitTest({20, 20});
    EXPECT_EQ(onPlain.window, plain);
    EXPECT_EQ(onPlain.view, plain);
}

TEST_F(ApplicationRoutingTest, OfTwoWindowsOnOneLevelTheLaterOneIsAbove) {
    auto first = addWindow(WindowLevel::statusBar);
    auto second = addWindow(WindowLevel::statusBar);
    auto below = addWindow(WindowLevel::normal);
    // Windows are ordered by level first; within statusBar the later window comes first, and the
    // normal window comes last.
    EXPECT_EQ(Application::shared().windowsFromTop(), (std::vector<std::shared_ptr<Window>>{second, first, below}));
    EXPECT_EQ(Application::shared().hitTest({5, 5}).window, second);
}

TEST_F(ApplicationRoutingTest, ATouchKeepsTheWindowItBeganInUntilItEnds) {
    auto lower = addWindow(WindowLevel::normal);
    // upper covers only y 100..200. A touch beginning at y 150 lands in it, while y 400 lies
    // outside it and inside lower.
    auto upper = std::make_shared<Window>(Rect{{0, 100}, {300, 100}});
    upper->setWindowLevel(WindowLevel::alert);
    upper->setRootView(std::make_shared<View>());
    upper->setWindowScene(scene);

    auto& application = Application::shared();
    EXPECT_EQ(application.sendTouch("finger", QuorvanePlatform::TouchPhase::began, {10, 150}), upper);
    // The moved point is outside upper, yet the touch stays with the window it began in.
    EXPECT_EQ(application.sendTouch("finger", QuorvanePlatform::TouchPhase::moved, {10, 400}), upper);
    EXPECT_EQ(application.sendTouch("finger", QuorvanePlatform::TouchPhase::ended, {10, 400}), upper);
    // After ended, the finger's identifier is no longer tracked, so a stray moved for it reaches
    // no window.
    EXPECT_EQ(application.sendTouch("finger", QuorvanePlatform::TouchPhase::moved, {10, 400}), nullptr);
    // A new identifier is routed afresh, and at y 400 only lower contains the point.
    EXPECT_EQ(application.sendTouch("other", QuorvanePlatform::TouchPhase::began, {10, 400}), lower);
    EXPECT_EQ(application.sendTouch("other", QuorvanePlatform::TouchPhase::cancelled, {10, 400}), lower);
}

}  // namespace
