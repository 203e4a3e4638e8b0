// View animations on the main run loop's clock: values change at once, completions come at
// delay + duration, and an interrupted animation reports that it did not finish.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

#include "platform/ui/Animator.h"
#include "platform/ui/View.h"
#include "tests/support/MainLoopTest.h"

namespace {

using namespace std::chrono_literals;
using QuorvanePlatform::AnimationOptions;
using QuorvanePlatform::Animator;
using QuorvanePlatform::Rect;
using QuorvanePlatform::View;

// `parent` and `view` start unattached; each test attaches them as it needs. `finished` stays
// empty until a completion runs.
class AnimatorTest : public test_support::MainLoopTest {
protected:
    std::shared_ptr<View> parent = std::make_shared<View>(Rect{{0, 0}, {100, 100}});
    std::shared_ptr<View> view = std::make_shared<View>(Rect{{0, 0}, {10, 10}});
    std::optional<bool> finished;
};

TEST_F(AnimatorTest, CompletesAtDelayPlusDurationWithTheValuesSetAtOnce) {
    parent->addSubview(view);
    AnimationOptions easeIn{AnimationOptions::Curve::easeIn};
    // Arguments are duration 0.5 s and delay 0.25 s, so the completion is due at 750 ms.
    View::animate(
        0.5, 0.25, easeIn,
        [&] {
        view->setAlpha(0);
        view->setCenter({50, 50});
        },
        [&](bool done) { finished = done; });
    EXPECT_EQ(view->alpha(), 0);
    // A center of (50, 50) on a 10 by 10 frame puts the origin at (45, 45).
    EXPECT_EQ(view->frame(), (Rect{{45, 45}, {10, 10}}));
    auto running = Animator::runningAnimations();
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running[0].duration, 0.5);
    EXPECT_EQ(running[0].delay, 0.25);
    EXPECT_EQ(running[0].options, easeIn);
    ASSERT_EQ(running[0].views.size(), 1u);
    EXPECT_EQ(running[0].views[0].lock(), view);

    // At 749 ms, one short of 750, nothing has completed; one more millisecond reaches it.
    runFor(749ms);
    EXPECT_EQ(finished, std::nullopt);
    runFor(1ms);
    EXPECT_EQ(finished, true);
    EXPECT_TRUE(Animator::runningAnimations().empty());
}

TEST_F(AnimatorTest, AZeroDurationCompletesOnTheNextTurnOfTheLoop) {
    // Even with zero duration, the completion never runs inside animate itself.
    View::animate(
        0, [&] { view->setAlpha(0.5); }, [&](bool done) { finished = done; });
    EXPECT_EQ(finished, std::nullopt);
    loop.runUntilIdle();
    EXPECT_EQ(finished, true);
}

TEST_F(AnimatorTest, AnInterruptedAnimationReportsNotFinished) {
    struct Case {
        const char* name;
        void (*interrupt)(std::shared_ptr<View>&);
    };
    const Case cases[] =
        {
            {"removed from its superview", [](std::shared_ptr<View>& animated) { animated->removeFromSuperview(); }},
            {"animations removed", [](std::shared_ptr<View>& animated) { animated->layer().removeAllAnimations(); }},
            {"released",
             [](std::shared_ptr<View>& animated) {
        animated->removeFromSuperview();
        animated.reset();
             }},
    };
    // Each case animates a fresh view for 300 ms, interrupts it at 100 ms, and then runs past the
    // end, so the completion has been called by the time result is checked.
    for (const auto& testCase : cases) {
        auto animated = std::make_shared<View>();
        parent->addSubview(animated);
        std::optional<bool> result;
        View::animate(
            0.3, [&] { animated->layer().setCornerRadius(4); }, [&result](bool done) { result = done; });
        runFor(100ms);
        testCase.interrupt(animated);
        runFor(200ms);
        EXPECT_EQ(result, false) << testCase.name;
    }
}

TEST_F(AnimatorTest, AnAnimationStartedInsideAnotherCountsForBoth) {
    parent->addSubview(view);
    std::optional<bool> inner;
    View::animate(
        0.3,
        [&] {
        View::animate(
            0,
            [&] {
            view->setCenter({20, 20});
            },
            [&](bool done) { inner = done; });
        },
        [&](bool done) { finished = done; });
    // The removal comes before any turn of the loop, so even the zero-duration inner animation is
    // interrupted.
    view->removeFromSuperview();
    runFor(300ms);
    EXPECT_EQ(inner, false);
    EXPECT_EQ(finished, false);
}

TEST_F(AnimatorTest, ChangesOutsideTheBlockAndViewsMadeInsideItDoNotInterrupt) {
    std::shared_ptr<View> made;
    View::animate(
        0.3,
        [&] {
        made = std::make_shared<View>(Rect{{1, 1}, {2, 2}});
        parent->addSubview(made);
        },
        [&](bool done) { finished = done; });
    // These changes happen after animate returns, and `made` was created inside the block, so
    // neither interrupts the animation.
    parent->addSubview(view);
    view->removeFromSuperview();
    runFor(300ms);
    EXPECT_EQ(finished, true);
}

}  // namespace
