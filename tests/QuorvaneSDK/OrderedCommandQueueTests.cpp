#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "QuorvaneSDK/Tools/OrderedCommandQueue.h"
#include "SessionFakes.h"

using QuorvaneSDK::OrderedCommandQueue;
using QuorvaneSDKTests::eventually;

namespace {

// The names of the commands that ran, in the order they ran.
class RunLog {
public:
    void add(std::string name) {
        std::lock_guard lock(mutex_);
        names_.push_back(std::move(name));
    }
    std::vector<std::string> names() const {
        std::lock_guard lock(mutex_);
        return names_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> names_;
};

}  // namespace

// The commands write their record without a lock: only one command at a time may run, which
// ThreadSanitizer checks as well as the overlap count.
TEST(OrderedCommandQueueTest, RunsTheCommandsOfManyThreadsOneAtATimeInTheOrderEachThreadGaveThem) {
    constexpr int producers = 4;
    constexpr int commandsEach = 250;
    struct Record {
        std::vector<std::vector<int>> ranByProducer = std::vector<std::vector<int>>(producers);
        std::atomic<int> running = 0;
        std::atomic<int> overlaps = 0;
        std::atomic<int> finished = 0;
    };
    auto record = std::make_shared<Record>();
    OrderedCommandQueue queue;
    std::vector<std::thread> threads;
    for (int producer = 0; producer < producers; ++producer) {
        threads.emplace_back([&queue, record, producer] {
            for (int index = 0; index < commandsEach; ++index) {
                queue.enqueue([record, producer, index] {
                    if (record->running.fetch_add(1) != 0) record->overlaps.fetch_add(1);
                    record->ranByProducer[producer].push_back(index);
                    record->running.fetch_sub(1);
                    record->finished.fetch_add(1);
                });
            }
        });
    }
    for (auto& thread : threads) thread.join();
    ASSERT_TRUE(eventually([&] { return record->finished.load() == producers * commandsEach; },
                           [&] { return std::to_string(record->finished.load()) + " commands ran"; }));
    EXPECT_EQ(record->overlaps.load(), 0);
    std::vector<int> inOrder(commandsEach);
    for (int index = 0; index < commandsEach; ++index) inOrder[index] = index;
    for (int producer = 0; producer < producers; ++producer) {
        EXPECT_EQ(record->ranByProducer[producer], inOrder) << "producer " << producer;
    }
}

// A command may block (on a request, say): what is enqueued meanwhile, or by the command
// itself, waits behind it instead of overtaking it on another thread.
TEST(OrderedCommandQueueTest, ACommandEnqueuedWhileOneRunsOrByItRunsAfterIt) {
    OrderedCommandQueue queue;
    RunLog ran;
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::atomic<bool> firstStarted = false;
    queue.enqueue([&] {
        firstStarted = true;
        opened.wait();
        ran.add("first");
        queue.enqueue([&] { ran.add("enqueued by the first"); });
    });
    ASSERT_TRUE(eventually([&] { return firstStarted.load(); }));
    queue.enqueue([&] { ran.add("second"); });
    gate.set_value();
    ASSERT_TRUE(
        eventually([&] { return ran.names().size() == 3; }, [&] { return testing::PrintToString(ran.names()); }));
    EXPECT_EQ(ran.names(), (std::vector<std::string>{"first", "second", "enqueued by the first"}));
}

// The queue's owner may go while commands wait: they still run, in order.
TEST(OrderedCommandQueueTest, CommandsEnqueuedBeforeTheQueueWentStillRun) {
    auto queue = std::make_unique<OrderedCommandQueue>();
    auto ran = std::make_shared<RunLog>();
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    queue->enqueue([ran, opened] {
        opened.wait();
        ran->add("first");
    });
    queue->enqueue([ran] { ran->add("second"); });
    queue.reset();
    gate.set_value();
    ASSERT_TRUE(
        eventually([&] { return ran->names().size() == 2; }, [&] { return testing::PrintToString(ran->names()); }));
    EXPECT_EQ(ran->names(), (std::vector<std::string>{"first", "second"}));
}
