/*
 * Tests RunLoop mostly against a ManualClock that the test advances, so timings are exact. Queued
 * work runs in order on the pumping thread, timers fire at their interval, a repeating timer folds
 * missed ticks into one, cancelled timers never fire, and asyncAfter runs work in due order.
 * runFor also moves serial queues that share the clock. Further cases cover waitUntilIdle from
 * another thread and with no driver, swapping the clock while a timer is pending, a timer on the
 * real clock, and the main queue's tie to the main run loop.
 */
#include "loopback/HangGuard.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/RunLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using QuorvanePlatform::Cancellable;
using QuorvanePlatform::ManualClock;
using QuorvanePlatform::RunLoop;

namespace {

// Each test gets a fresh manual clock and a loop driven by it; time moves here only through runFor
// or clock->advance.
struct ManualRunLoop : ::testing::Test {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    RunLoop loop{clock};
};

}  // namespace

TEST_F(ManualRunLoop, RunsQueuedItemsInOrderOnThePumpingThread) {
    std::vector<int> order;
    auto queue = loop.queue();
    queue->async([&] {
        order.push_back(1);
        EXPECT_TRUE(queue->isCurrent());
        EXPECT_TRUE(loop.isCurrent());
        // Queued from inside item 1, so it runs after item 2, which was already queued;
        // runUntilIdle keeps draining until nothing is left.
        queue->async([&] { order.push_back(3); });
    });
    queue->async([&] { order.push_back(2); });
    // async only enqueues, and nothing runs until the loop is pumped.
    EXPECT_TRUE(order.empty());
    loop.runUntilIdle();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(queue->isCurrent());
}

TEST_F(ManualRunLoop, OneShotTimerFiresOnceAfterItsInterval) {
    int ticks = 0;
    auto timer = loop.scheduleTimer(500ms, false, [&] { ++ticks; });
    // At 499 ms the timer is not yet due; the next 1 ms brings the clock to exactly 500 ms, where
    // it fires.
    loop.runFor(499ms);
    EXPECT_EQ(ticks, 0);
    loop.runFor(1ms);
    EXPECT_EQ(ticks, 1);
    loop.runFor(5s);
    EXPECT_EQ(ticks, 1);
}

TEST_F(ManualRunLoop, RepeatingTimerTicksEveryIntervalWhileDriven) {
    // Kept in a vector so the handle stays alive, since dropping a Cancellable cancels its timer,
    // as CancelledTimersNeverFire shows.
    std::vector<Cancellable> keep;
    std::vector<std::chrono::nanoseconds> tickTimes;
    auto start = clock->now();
    keep.push_back(loop.scheduleTimer(200ms, true, [&] { tickTimes.push_back(clock->now() - start); }));
    loop.runFor(1s);
    // Ticks land on exact multiples of 200 ms, including the one at the very end of runFor's 1 s.
    EXPECT_EQ(tickTimes, (std::vector<std::chrono::nanoseconds>{200ms, 400ms, 600ms, 800ms, 1000ms}));
}

TEST_F(ManualRunLoop, RepeatingTimerSkipsTicksMissedWhileTheLoopWasNotDriven) {
    int ticks = 0;
    auto timer = loop.scheduleTimer(200ms, true, [&] { ++ticks; });
    // Five intervals pass with no pumping, and the single pump then fires one catch-up tick, not
    // five.
    clock->advance(1s);
    loop.runUntilIdle();
    EXPECT_EQ(ticks, 1);
    // After the catch-up tick, the next one comes a full interval later.
    loop.runFor(200ms);
    EXPECT_EQ(ticks, 2);
}

TEST_F(ManualRunLoop, CancelledTimersNeverFire) {
    int explicitTicks = 0, droppedTicks = 0, selfCancelTicks = 0;
    auto cancelled = loop.scheduleTimer(100ms, true, [&] { ++explicitTicks; });
    cancelled.cancel();
    {
        // Destroyed at the closing brace, which cancels the one-shot timer before it is due.
        auto dropped = loop.scheduleTimer(100ms, false, [&] { ++droppedTicks; });
    }
    Cancellable selfCancelling;
    selfCancelling = loop.scheduleTimer(100ms, true, [&] {
        ++selfCancelTicks;
        // Cancelling inside its own first tick stops a repeating timer that would otherwise fire
        // ten times in 1 s.
        selfCancelling.cancel();
    });
    loop.runFor(1s);
    EXPECT_EQ(explicitTicks, 0);
    EXPECT_EQ(droppedTicks, 0);
    EXPECT_EQ(selfCancelTicks, 1);
}

TEST_F(ManualRunLoop, AsyncAfterRunsWhenDueInDueOrder) {
    std::vector<int> order;
    auto queue = loop.queue();
    // Scheduled out of due order to show that items run by due time, not by the order of the
    // asyncAfter calls.
    queue->asyncAfter(300ms, [&] { order.push_back(3); });
    queue->asyncAfter(100ms, [&] { order.push_back(1); });
    queue->asyncAfter(200ms, [&] { order.push_back(2); });
    loop.runUntilIdle();
    EXPECT_TRUE(order.empty());
    loop.runFor(250ms);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    loop.runFor(50ms);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(ManualRunLoop, RunForAlsoAdvancesSerialQueuesOnTheSameClock) {
    // This queue shares the loop's clock, and its item may run off this thread, so completion is
    // awaited through a promise bounded by hangGuard.
    auto queue = QuorvanePlatform::DispatchQueue::makeSerial("test.shared-clock", clock);
    std::promise<void> ran;
    queue->asyncAfter(1s, [&] { ran.set_value(); });
    loop.runFor(1s);
    EXPECT_EQ(ran.get_future().wait_for(test_support::hangGuard), std::future_status::ready);
}

TEST_F(ManualRunLoop, WaitUntilIdleFromAnotherThreadWhileTheLoopRuns) {
    std::thread host([&] { loop.run(); });
    std::vector<int> order;
    auto queue = loop.queue();
    for (int i = 0; i < 20; ++i) queue->async([&, i] { order.push_back(i); });
    // While host runs the loop, waitUntilIdle blocks this thread until all 20 items have run
    // there.
    queue->waitUntilIdle();
    EXPECT_EQ(order.size(), 20u);
    // stop is queued behind the work so that run() on host returns and the join can finish.
    queue->async([&] { loop.stop(); });
    host.join();
}

TEST_F(ManualRunLoop, WaitUntilIdleWithoutADriverPumpsOnTheCaller) {
    int ran = 0;
    loop.queue()->async([&] { ++ran; });
    // No thread drives the loop, so waitUntilIdle runs the pending item on the calling thread.
    loop.queue()->waitUntilIdle();
    EXPECT_EQ(ran, 1);
}

TEST_F(ManualRunLoop, SetClockKeepsTheRemainingWaitOfPendingTimers) {
    int ticks = 0;
    auto timer = loop.scheduleTimer(1s, false, [&] { ++ticks; });
    loop.runFor(400ms);
    // The new clock starts at 100 h, yet the timer still fires once the 600 ms left of its 1 s has
    // passed.
    auto other = std::make_shared<ManualClock>(ManualClock::time_point(100h));
    loop.setClock(other);
    loop.runFor(599ms);
    EXPECT_EQ(ticks, 0);
    loop.runFor(1ms);
    EXPECT_EQ(ticks, 1);
}

TEST(RunLoopRealClock, TimersFireOnTheSteadyClockWhileTheLoopRuns) {
    RunLoop loop;
    std::promise<void> fired;
    auto timer = loop.scheduleTimer(1ms, false, [&] {
        fired.set_value();
        // Stopping from inside the timer lets run() on host return, so the join can finish.
        loop.stop();
    });
    std::thread host([&] { loop.run(); });
    EXPECT_EQ(fired.get_future().wait_for(test_support::hangGuard), std::future_status::ready);
    host.join();
}

TEST(RunLoopMain, MainQueueIsDrivenByTheMainRunLoop) {
    auto main = QuorvanePlatform::DispatchQueue::main();
    // DispatchQueue::main() is the very queue object that the main run loop hands out.
    EXPECT_EQ(main, RunLoop::main().queue());
    bool ran = false;
    main->async([&] {
        ran = true;
        EXPECT_TRUE(QuorvanePlatform::DispatchQueue::main()->isCurrent());
    });
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(ran);
}
