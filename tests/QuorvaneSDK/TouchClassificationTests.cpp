// How finished touches are classified, and how the interceptor follows touches only while a
// listener is subscribed.

#include <gtest/gtest.h>

#include <vector>

#include "QuorvaneSDK/Capture/TouchClassification.h"
#include "QuorvaneSDK/Capture/TouchesInterceptor.h"
#include "platform/dispatch/Clock.h"

using namespace QuorvaneSDK;
using namespace std::chrono_literals;
using QuorvanePlatform::Point;

namespace {

// One row of the table: the finished touch, how long it was held (passed to classifyTouch
// separately from the touch), and the event expected.
struct ClassificationCase {
    const char* name;
    RawTouchInfo touch;
    std::chrono::milliseconds heldFor;
    TouchEvent expected;
};

// The later points are in the order they were reported, and the cancelled flag comes last. Every
// touch made here has the identifier "touch".
RawTouchInfo touchThrough(Point initial, std::vector<Point> later, bool cancelled = false) {
    return RawTouchInfo{"touch", std::move(later), initial, {}, cancelled};
}

}  // namespace

TEST(TouchClassificationTest, ClassifiesFinishedTouches) {
    // Points 0 and 20 on x have their centroid at 10: both lie exactly 10.0 away.
    const ClassificationCase cases[] = {
        {"short touch in place", touchThrough({5, 5}, {{5, 5}}), 300ms, TouchEvent::tap({5, 5})},
        {"no later point at all", touchThrough({5, 5}, {}), 0ms, TouchEvent::tap({5, 5})},
        {"just under the long-press time", touchThrough({5, 5}, {{6, 6}}), 499ms, TouchEvent::tap({6, 6})},
        {"long touch within the tolerance", touchThrough({0, 0}, {{4, 8}, {-4, -8}, {2, 3}}), 800ms,
         TouchEvent::longPress({2, 3})},
        {"exactly at the long-press time", touchThrough({5, 5}, {{5, 5}}), 500ms, TouchEvent::longPress({5, 5})},
        {"points exactly at the tolerance", touchThrough({0, 0}, {{20, 0}}), 100ms, TouchEvent::tap({20, 0})},
        {"points just beyond the tolerance", touchThrough({0, 0}, {{21, 0}}), 100ms,
         TouchEvent::swipe({0, 0}, {21, 0})},
        {"long touch moved off along y", touchThrough({0, 0}, {{0, 21}}), 800ms, TouchEvent::swipe({0, 0}, {0, 21})},
        {"a move away and back is still a swipe", touchThrough({0, 0}, {{0, 100}, {0, 0}}), 100ms,
         TouchEvent::swipe({0, 0}, {0, 0})},
        {"cancelled in place", touchThrough({1, 2}, {{1, 2}}, true), 100ms, TouchEvent::cancel({1, 2}, {1, 2})},
        {"cancelled after a long move", touchThrough({1, 2}, {{50, 60}, {300, 400}}, true), 2000ms,
         TouchEvent::cancel({1, 2}, {300, 400})},
    };
    // The rows pin the boundaries. A hold of 499 ms is a tap and 500 ms is a long press. A spread
    // of 20 points stays a tap and 21 becomes a swipe. A swipe runs from the initial point to the
    // last point, even when the two are equal. A cancellation wins over any hold or movement. Taps
    // and long presses are placed at the last point, or at the initial point when there is none.
    for (const auto& testCase : cases) {
        EXPECT_EQ(classifyTouch(testCase.touch, testCase.heldFor), testCase.expected) << testCase.name;
    }
}

// The interceptor reads time only from this manual clock, so hold times come solely from
// advance(). SetUp subscribes, so touches are followed from the start.
class TouchesInterceptorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The returned Cancellable is kept in a member so the subscription lasts the whole test.
        subscription = interceptor->subscribe([this](const TouchEvent& event) { events.push_back(event); });
    }

    // Sends a batch holding just this one touch.
    void touch(const char* identifier, TouchPhase phase, Point location) {
        interceptor->handleTouches({RawTouch{identifier, phase, location}});
    }

    std::shared_ptr<QuorvanePlatform::ManualClock> clock = std::make_shared<QuorvanePlatform::ManualClock>();
    std::shared_ptr<TouchesInterceptor> interceptor = std::make_shared<TouchesInterceptor>(clock);
    std::vector<TouchEvent> events;
    QuorvanePlatform::Cancellable subscription;
};

TEST_F(TouchesInterceptorTest, FollowsEachFingerUnderItsOwnKeyAndTimesItOnTheClock) {
    touch("a", TouchPhase::began, {10, 10});
    touch("b", TouchPhase::began, {100, 100});
    interceptor->handleTouches(
        {RawTouch{"a", TouchPhase::stationary, {10, 10}}, RawTouch{"b", TouchPhase::moved, {100, 200}}});
    // "b" is held only 300 ms, under the long-press time, but it moved 200 points, so it ends as a
    // swipe.
    clock->advance(300ms);
    touch("b", TouchPhase::ended, {100, 300});
    clock->advance(300ms);
    // "a" is held 600 ms in total and moved about 1 point, so it ends as a long press at its last
    // point. Events come in the order touches end.
    touch("a", TouchPhase::ended, {11, 11});

    EXPECT_EQ(events, (std::vector{TouchEvent::swipe({100, 100}, {100, 300}), TouchEvent::longPress({11, 11})}));
}

TEST_F(TouchesInterceptorTest, PhasesOfTouchesItDoesNotFollowAreIgnored) {
    touch("unknown", TouchPhase::moved, {1, 1});
    touch("unknown", TouchPhase::ended, {1, 1});
    touch("unknown", TouchPhase::cancelled, {1, 1});
    touch("a", TouchPhase::began, {0, 0});
    touch("a", TouchPhase::cancelled, {0, 0});
    // The cancellation finished "a", so this end finds no touch to follow.
    touch("a", TouchPhase::ended, {0, 0});  // already finished

    EXPECT_EQ(events, (std::vector{TouchEvent::cancel({0, 0}, {0, 0})}));
}

TEST_F(TouchesInterceptorTest, EndingTheSubscriptionDropsTouchesInProgressAndIgnoresNewOnes) {
    touch("down while it ends", TouchPhase::began, {0, 0});
    // Ending the subscription drops "down while it ends". Its later end therefore yields nothing
    // even under the new subscription.
    subscription.cancel();
    EXPECT_FALSE(interceptor->isMonitoringEvents());
    // A touch that begins while nobody is subscribed is not followed at all.
    touch("while nobody listens", TouchPhase::began, {0, 0});

    subscription = interceptor->subscribe([this](const TouchEvent& event) { events.push_back(event); });
    touch("down while it ends", TouchPhase::ended, {0, 0});
    touch("while nobody listens", TouchPhase::ended, {0, 0});

    EXPECT_TRUE(events.empty());
}

TEST_F(TouchesInterceptorTest, TheEndOfAReplacedSubscriptionDoesNotSilenceItsSuccessor) {
    std::vector<TouchEvent> successorEvents;
    // A second subscription replaces the fixture's. Cancelling the old one afterwards must leave
    // the successor receiving, and the old callback receives nothing.
    auto successor = interceptor->subscribe([&](const TouchEvent& event) { successorEvents.push_back(event); });
    subscription.cancel();

    touch("a", TouchPhase::began, {3, 3});
    touch("a", TouchPhase::ended, {3, 3});

    EXPECT_TRUE(interceptor->isMonitoringEvents());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(successorEvents, (std::vector{TouchEvent::tap({3, 3})}));
}
