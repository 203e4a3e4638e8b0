#include "platform/Task.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <latch>
#include <memory>

using namespace std::chrono_literals;
using platform::Task;

TEST(Task, RunsDetachedWorkOnAPoolThread) {
    auto onPool = std::make_shared<std::promise<bool>>();
    Task::detached([onPool] { onPool->set_value(Task::isTaskThread()); });
    auto result = onPool->get_future();
    ASSERT_EQ(result.wait_for(10s), std::future_status::ready);
    EXPECT_TRUE(result.get());
    EXPECT_FALSE(Task::isTaskThread());
}

TEST(Task, SeveralTasksMayBlockAtOnce) {
    // Each task blocks until all have started: this only completes if they run in parallel.
    constexpr int count = 4;
    auto allStarted = std::make_shared<std::latch>(count);
    auto finished = std::make_shared<std::latch>(count);
    for (int i = 0; i < count; ++i) {
        Task::detached([allStarted, finished] {
            allStarted->arrive_and_wait();
            finished->count_down();
        });
    }
    auto waiter = std::async(std::launch::async, [finished] { finished->wait(); });
    EXPECT_EQ(waiter.wait_for(10s), std::future_status::ready);
}
