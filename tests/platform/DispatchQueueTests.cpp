/*
 * Tests the serial DispatchQueue. Items run one at a time in submission order, and waitUntilIdle
 * also waits for items posted by running items. A queue knows when it is current. Destroying a
 * queue runs the items already submitted but drops delayed ones not yet due. asyncAfter items run
 * by due time on the queue's clock, so a ManualClock makes timing deterministic.
 * test_support::hangGuard bounds every wait, so a stuck queue fails the test instead of hanging
 * it.
 */
#include "loopback/HangGuard.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

using namespace std::chrono_literals;
using QuorvanePlatform::DispatchQueue;
using QuorvanePlatform::ManualClock;

TEST(DispatchQueue, RunsItemsInSubmissionOrderOneAtATime) {
    auto queue = DispatchQueue::makeSerial("test.fifo");
    std::vector<int> order;  // touched only by the queue's items, read after waitUntilIdle
    std::atomic<int> concurrent{0};
    bool overlapped = false;
    for (int i = 0; i < 200; ++i) {
        queue->async([&, i] {
            // A non-zero count before this increment means another item was running at the same
            // time.
            if (concurrent.fetch_add(1) != 0) overlapped = true;
            order.push_back(i);
            concurrent.fetch_sub(1);
        });
    }
    queue->waitUntilIdle();
    ASSERT_EQ(order.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(order[i], i);
    EXPECT_FALSE(overlapped);
}

TEST(DispatchQueue, WaitUntilIdleCoversItemsPostedByItems) {
    auto queue = DispatchQueue::makeSerial("test.nested");
    std::vector<int> order;
    queue->async([&] {
        order.push_back(1);
        // The nested item queues behind the running one, so it runs after 2, and waitUntilIdle
        // must not return before it.
        queue->async([&] { order.push_back(3); });
        order.push_back(2);
    });
    queue->waitUntilIdle();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// Each item is posted just as the queue may be falling asleep after the one before: none may
// be left waiting for a wake-up that never comes. Two posting threads race each other too.
TEST(DispatchQueue, AnItemPostedWhileTheQueueFallsIdleStillRuns) {
    auto queue = DispatchQueue::makeSerial("test.wake");
    auto postRoundTrips = [&] {
        for (int round = 0; round < 2000; ++round) {
            // Each round gets a fresh promise, since a future can be read only once.
            auto ran = std::make_shared<std::promise<void>>();
            queue->async([ran] { ran->set_value(); });
            // Returns the round that did not run within hangGuard; -1 means all 2000 rounds ran.
            if (ran->get_future().wait_for(test_support::hangGuard) != std::future_status::ready) { return round; }
        }
        return -1;
    };
    // A second thread posts in the same way at the same time.
    auto other = std::async(std::launch::async, postRoundTrips);
    EXPECT_EQ(postRoundTrips(), -1) << "the round that never ran";
    EXPECT_EQ(other.get(), -1) << "the round that never ran";
}

TEST(DispatchQueue, KnowsWhenItIsCurrent) {
    auto queue = DispatchQueue::makeSerial("test.current");
    auto other = DispatchQueue::makeSerial("test.other");
    EXPECT_FALSE(queue->isCurrent());
    std::promise<std::pair<bool, bool>> seen;
    // Checked from inside an item: true for its own queue, false for another.
    queue->async([&] { seen.set_value({queue->isCurrent(), other->isCurrent()}); });
    auto [onQueue, onOther] = seen.get_future().get();
    EXPECT_TRUE(onQueue);
    EXPECT_FALSE(onOther);
    EXPECT_EQ(queue->label(), "test.current");
}

TEST(DispatchQueue, CanBeDestroyedFromItsOwnItem) {
    auto queue = DispatchQueue::makeSerial("test.self-destroy");
    auto destroyed = std::make_shared<std::promise<void>>();
    auto laterItemRan = std::make_shared<std::promise<void>>();
    // The item holds the last reference; releasing it runs the destructor on the queue's thread,
    // which must not join itself. The item submitted before that still runs afterwards.
    auto* raw = queue.get();
    raw->async([owned = std::move(queue), destroyed, laterItemRan]() mutable {
        // Posted before the reset, so it must still run after the queue is destroyed inside this
        // item.
        owned->async([laterItemRan] { laterItemRan->set_value(); });
        owned.reset();
        destroyed->set_value();
    });
    EXPECT_EQ(destroyed->get_future().wait_for(test_support::hangGuard), std::future_status::ready);
    EXPECT_EQ(laterItemRan->get_future().wait_for(test_support::hangGuard), std::future_status::ready);
}

TEST(DispatchQueue, ItemsAlreadySubmittedRunBeforeDestructionCompletes) {
    std::atomic<int> ran{0};
    {
        // There is no waitUntilIdle: leaving the scope destroys the queue, which must first run
        // all 50 items.
        auto queue = DispatchQueue::makeSerial("test.drain");
        for (int i = 0; i < 50; ++i) queue->async([&] { ran.fetch_add(1); });
    }
    EXPECT_EQ(ran.load(), 50);
}

TEST(DispatchQueue, DelayedItemsRunWhenTheManualClockPassesTheirDueTime) {
    auto clock = std::make_shared<ManualClock>();
    auto queue = DispatchQueue::makeSerial("test.delayed", clock);
    std::mutex mutex;
    std::vector<int> order;
    auto record = [&](int value) {
        return [&, value] {
            std::lock_guard lock(mutex);
            order.push_back(value);
        };
    };
    queue->asyncAfter(300ms, record(3));
    // Items due at 100ms run before the 300ms one, even though that one was submitted first.
    queue->asyncAfter(100ms, record(1));
    queue->asyncAfter(100ms, record(2));  // same due time: submission order
    queue->async(record(0));
    queue->waitUntilIdle();
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(order, (std::vector<int>{0}));
    }
    // 99ms is one short of the first due time, so nothing new runs.
    clock->advance(99ms);
    queue->waitUntilIdle();
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(order, (std::vector<int>{0}));
    }
    // At exactly 100ms both items due then run, in submission order.
    clock->advance(1ms);
    queue->waitUntilIdle();
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    }
    // Moving well past 300ms releases the last item.
    clock->advance(1s);
    queue->waitUntilIdle();
    std::lock_guard lock(mutex);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

TEST(DispatchQueue, DelayedItemsOnTheRealClockRun) {
    auto queue = DispatchQueue::makeSerial("test.real-delay");
    std::promise<void> ran;
    // On the real clock, a 1ms delay must fire within hangGuard.
    queue->asyncAfter(1ms, [&] { ran.set_value(); });
    EXPECT_EQ(ran.get_future().wait_for(test_support::hangGuard), std::future_status::ready);
}

TEST(DispatchQueue, DelayedItemsNotYetDueAreDroppedWithTheQueue) {
    auto clock = std::make_shared<ManualClock>();
    auto sentinel = std::make_shared<int>(0);
    {
        auto queue = DispatchQueue::makeSerial("test.drop", clock);
        // This item is due after a second on the manual clock, which is never advanced while the
        // queue lives.
        queue->asyncAfter(1s, [sentinel] { ++*sentinel; });
    }
    // A use count of 1 shows the dropped item, with its copy of sentinel, was destroyed along with
    // the queue.
    EXPECT_EQ(sentinel.use_count(), 1);
    clock->advance(2s);
    // Advancing the clock after destruction must not run the item.
    EXPECT_EQ(*sentinel, 0);
}
