// Autoresizing on a superview's resize, layout passes, safe-area insets, constraint records and
// the stack view's arrangement.

#include <gtest/gtest.h>

#include "platform/ui/Application.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/StackView.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "tests/support/MainLoopTest.h"

namespace {

using QuorvanePlatform::AutoresizingMask;
using QuorvanePlatform::EdgeInsets;
using QuorvanePlatform::LayoutAnchor;
using QuorvanePlatform::LayoutAttribute;
using QuorvanePlatform::LayoutConstraint;
using QuorvanePlatform::Rect;
using QuorvanePlatform::StackView;
using QuorvanePlatform::View;

// The 100x100 parent grows to 200x150, adding 100 of width and 50 of height. The extra goes to
// whichever of the child's margins and size the mask marks flexible. The parent's new origin 5,5
// does not move its subviews.
TEST(LayoutTests, SubviewsFollowASuperviewResizeByTheirMasks) {
    using enum AutoresizingMask;
    struct Case {
        const char* name;
        AutoresizingMask mask;
        Rect expected;  // of a 20,10 60x30 child when its 100x100 parent becomes 200x150
    };
    // With flexible width and height, the child grows to 60 + 100 = 160 by 30 + 50 = 80. A
    // flexible left margin takes all 100, putting x at 120, and a flexible top margin takes the
    // 50, putting y at 60.
    const Case cases[] = {
        {"none", none, {{20, 10}, {60, 30}}},
        {"flexible width and height", flexibleWidth | flexibleHeight, {{20, 10}, {160, 80}}},
        {"flexible left margin (keeps its right distance)", flexibleLeftMargin, {{120, 10}, {60, 30}}},
        {"flexible left and top margins", flexibleLeftMargin | flexibleTopMargin, {{120, 60}, {60, 30}}},
        {"flexible right margin", flexibleRightMargin, {{20, 10}, {60, 30}}},
        // Shared in proportion: left 20 and right 20 get 50 each of the 100 more.
        {"flexible left and right margins", flexibleLeftMargin | flexibleRightMargin, {{70, 10}, {60, 30}}},
        // Left 20, width 60, right 20: the 100 more are shared 20 : 60 : 20.
        {"all flexible across", flexibleLeftMargin | flexibleWidth | flexibleRightMargin, {{40, 10}, {120, 30}}},
    };
    for (const auto& testCase : cases) {
        auto parent = std::make_shared<View>(Rect{{0, 0}, {100, 100}});
        auto child = std::make_shared<View>(Rect{{20, 10}, {60, 30}});
        child->setAutoresizingMask(testCase.mask);
        parent->addSubview(child);
        parent->setFrame({{5, 5}, {200, 150}});
        EXPECT_EQ(child->frame(), testCase.expected) << testCase.name;
    }

    auto parent = std::make_shared<View>(Rect{{0, 0}, {100, 100}});
    auto child = std::make_shared<View>(Rect{{20, 10}, {60, 30}});
    child->setAutoresizingMask(flexibleWidth);
    parent->addSubview(child);
    // With autoresizing turned off, widening the bounds to 300 leaves even the flexible-width
    // child as it was.
    parent->setAutoresizesSubviews(false);
    parent->setBounds({{0, 0}, {300, 100}});
    EXPECT_EQ(child->frame(), (Rect{{20, 10}, {60, 30}}));
}

// Counts layoutSubviews calls without laying anything out.
class LaidOut : public View {
public:
    using View::View;
    int passes = 0;

protected:
    void layoutSubviews() override { ++passes; }
};

class LayoutPassTest : public test_support::MainLoopTest {
protected:
    // The base fixture is set up first and provides loop. The scene is connected before the window
    // joins it, and TearDown undoes these steps in reverse order.
    void SetUp() override {
        MainLoopTest::SetUp();
        QuorvanePlatform::Application::shared().connectScene(scene);
        window->setWindowScene(scene);
    }
    void TearDown() override {
        QuorvanePlatform::Application::shared().disconnectScene(*scene);
        MainLoopTest::TearDown();
    }

    std::shared_ptr<QuorvanePlatform::WindowScene> scene = std::make_shared<QuorvanePlatform::WindowScene>();
    std::shared_ptr<QuorvanePlatform::Window> window =
        std::make_shared<QuorvanePlatform::Window>(Rect{{0, 0}, {390, 844}});
};

TEST_F(LayoutPassTest, AResizeLaysOutOnceOnTheNextPassOfTheMainLoop) {
    auto view = std::make_shared<LaidOut>(Rect{{0, 0}, {100, 100}});
    window->setRootView(view);
    // Setting the root view leads to at least one pass. Draining it here makes later counts start
    // from a settled value.
    loop.runUntilIdle();
    int before = view->passes;
    EXPECT_GE(before, 1);
    // Neither frame change lays out at once; both are served by the single pass counted after the
    // next drain.
    view->setFrame({{0, 0}, {844, 390}});
    view->setFrame({{0, 0}, {844, 391}});
    EXPECT_EQ(view->passes, before);
    loop.runUntilIdle();
    EXPECT_EQ(view->passes, before + 1);
    view->setFrame(view->frame());  // the same size asks for nothing
    loop.runUntilIdle();
    EXPECT_EQ(view->passes, before + 1);
}

TEST_F(LayoutPassTest, SafeAreaInsetsAreTheWindowsInsetsThatReachIntoTheView) {
    // EdgeInsets run top, left, bottom, right, so this is 47 at the top and 34 at the bottom.
    window->setWindowSafeAreaInsets({47, 0, 34, 0});
    auto root = std::make_shared<View>();
    window->setRootView(root);
    auto top = std::make_shared<View>(Rect{{0, 20}, {390, 100}});
    auto middle = std::make_shared<View>(Rect{{0, 300}, {390, 100}});
    auto bottom = std::make_shared<View>(Rect{{10, 800}, {100, 44}});
    for (const auto& view : {top, middle, bottom}) root->addSubview(view);
    EXPECT_EQ(root->safeAreaInsets(), (EdgeInsets{47, 0, 34, 0}));
    // top spans y 20..120 and the window's top inset reaches y 47, so 47 - 20 = 27 of the inset
    // falls inside the view.
    EXPECT_EQ(top->safeAreaInsets(), (EdgeInsets{27, 0, 0, 0}));
    // middle spans y 300..400, clear of both insets.
    EXPECT_EQ(middle->safeAreaInsets(), (EdgeInsets{}));
    // bottom ends at 844 and the bottom inset begins at 844 - 34 = 810, so all 34 reach into it.
    EXPECT_EQ(bottom->safeAreaInsets(), (EdgeInsets{0, 0, 34, 0}));
    // A view that is in no window has no insets.
    EXPECT_EQ(std::make_shared<View>()->safeAreaInsets(), (EdgeInsets{}));
}

TEST(LayoutTests, ConstraintsAreRecordsListedByTheirFirstItemWhileActive) {
    auto tile = std::make_shared<View>(Rect{{0, 0}, {100, 100}});
    auto row = std::make_shared<View>();
    tile->addSubview(row);
    // constraint(anchor, 8) relates two anchors with a constant of 8, while constraint(48) fixes a
    // size with no second anchor.
    auto top = LayoutAnchor{row, LayoutAttribute::top}.constraint(LayoutAnchor{tile, LayoutAttribute::top}, 8);
    auto right = LayoutAnchor{tile, LayoutAttribute::right}.constraint(LayoutAnchor{row, LayoutAttribute::right}, 8);
    auto width = LayoutAnchor{row, LayoutAttribute::width}.constraint(48);
    EXPECT_TRUE(row->constraints().empty());
    // Each active constraint is listed on the view of its first anchor: top and width on row, and
    // right on tile because tile is its first item.
    LayoutConstraint::activate({top, right, width});
    EXPECT_EQ(row->constraints(), (std::vector<std::shared_ptr<LayoutConstraint>>{top, width}));
    EXPECT_EQ(tile->constraints(), (std::vector<std::shared_ptr<LayoutConstraint>>{right}));
    // The list holds the same constraint object, so a later change to its constant shows through
    // the list.
    top->setConstant(47);
    EXPECT_EQ(row->constraints().front()->constant(), 47);
    EXPECT_EQ(top->second()->attribute, LayoutAttribute::top);
    EXPECT_FALSE(width->second());
    LayoutConstraint::deactivate({top});
    EXPECT_EQ(row->constraints(), (std::vector<std::shared_ptr<LayoutConstraint>>{width}));
    // Layout is unchanged: nothing solves them.
    EXPECT_EQ(row->frame(), Rect{});
}

TEST(LayoutTests, AStackLinesUpItsShownViewsByTheirSizeConstraintsOrFrames) {
    auto stack = std::make_shared<StackView>(Rect{{0, 0}, {200, 40}});
    stack->setSpacing(8);
    stack->setAlignment(StackView::Alignment::trailing);
    auto first = std::make_shared<View>();
    // first has no frame size; its width and height come only from these constraints.
    LayoutConstraint::activate({LayoutAnchor{first, LayoutAttribute::width}.constraint(32),
                                LayoutAnchor{first, LayoutAttribute::height}.constraint(32)});
    auto hidden = std::make_shared<View>(Rect{{0, 0}, {50, 50}});
    hidden->setHidden(true);
    auto second = std::make_shared<View>(Rect{{0, 0}, {20, 10}});
    for (const auto& view : {first, hidden, second}) stack->addArrangedSubview(view);

    // Hidden views take neither space nor spacing: the width is 32 + 8 + 20 = 60, and the height
    // is the taller 32.
    EXPECT_EQ(stack->sizeThatFits({}), (QuorvanePlatform::Size{60, 32}));
    stack->layoutIfNeeded();
    // Trailing alignment in a 40-high stack puts first at y 40 - 32 = 8 and second at y 40 - 10 =
    // 30. second starts at x 32 + 8 = 40.
    EXPECT_EQ(first->frame(), (Rect{{0, 8}, {32, 32}}));
    EXPECT_EQ(second->frame(), (Rect{{40, 30}, {20, 10}}));

    // Removing an arranged view from its superview also drops it from arrangedSubviews.
    second->removeFromSuperview();
    EXPECT_EQ(stack->arrangedSubviews(), (std::vector<std::shared_ptr<View>>{first, hidden}));
    stack->setAxis(StackView::Axis::vertical);
    stack->setAlignment(StackView::Alignment::center);
    stack->setDistribution(StackView::Distribution::fillEqually);
    hidden->setHidden(false);
    stack->setFrame({{0, 0}, {40, 108}});
    stack->layoutIfNeeded();
    // fillEqually splits 108 minus one 8-point spacing into two heights of 50. Widths stay 32 and
    // 50, centred in 40: x = (40 - 32) / 2 = 4 and (40 - 50) / 2 = -5. hidden starts at y 50 + 8 =
    // 58.
    EXPECT_EQ(first->frame(), (Rect{{4, 0}, {32, 50}}));
    EXPECT_EQ(hidden->frame(), (Rect{{-5, 58}, {50, 50}}));
}

}  // namespace
