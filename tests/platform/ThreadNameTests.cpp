/*
 * Checks how labels become system thread names. threadName shortens a label to at most
 * threadNameLimit bytes, nameCurrentThread applies that name to the calling thread and
 * currentThreadName reads it back. Serial dispatch queues, detached tasks and task pools name
 * their threads by the same rule.
 */
#include "platform/dispatch/ThreadName.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "loopback/HangGuard.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/Task.h"
#include "platform/dispatch/TaskPool.h"

using QuorvanePlatform::threadName;

TEST(ThreadName, ShortensLabelsToWhatTheSystemKeepsKeepingTheirEnd) {
    struct Case {
        const char* label;
        const char* name;
    };
    // From these cases: a label of up to 15 bytes is kept. A longer one loses leading dot-ended
    // parts until it fits, so "org.example.queue.work" (22 bytes) becomes "example.queue.work"
    // (18), then "queue.work" (10). A last part that is still too long is cut to its first bytes,
    // and a cut that would split a UTF-8 character stops before that character.
    const Case cases[] = {
        {"", ""},
        {"signalr.timers", "signalr.timers"},
        {"exactly15bytes!", "exactly15bytes!"},
        {"org.example.mobile.QuorvaneSDK.operationsQueue", "operationsQueue"},
        {"org.example.a.b.c.d", "example.a.b.c.d"},
        {"org.example.queue.work", "queue.work"},
        {"ScreenshotScheduler", "ScreenshotSched"},
        {"org.example.ThisPartIsFarTooLong", "ThisPartIsFarTo"},
        {"org.example.a-long-part-ending-in-a-dot.", "a-long-part-end"},
        {"org.example.trailing.", "trailing."},
        // A cut never leaves half a character: "é" is two bytes.
        {"org.example.ééééééééé", "ééééééé"},
        {"aaaaaaaaaaaaaaé-x", "aaaaaaaaaaaaaa"},
    };
    for (const auto& c : cases) {
        auto name = threadName(c.label);
        EXPECT_EQ(name, c.name) << c.label;
        EXPECT_LE(name.size(), QuorvanePlatform::threadNameLimit) << c.label;
    }
}

TEST(ThreadName, NamesTheCallingThread) {
    std::string seen;
    // A fresh thread is used so the test thread's own name stays as it was.
    std::thread([&] {
        QuorvanePlatform::nameCurrentThread("org.example.naming.check");
        seen = QuorvanePlatform::currentThreadName();
    }).join();
    EXPECT_EQ(seen, "naming.check");
}

TEST(ThreadName, ASerialQueuesThreadCarriesItsLabel) {
    auto queue = QuorvanePlatform::DispatchQueue::makeSerial("org.example.mobile.QuorvaneSDK.operationsQueue");
    std::promise<std::string> seen;
    // get() blocks until the serial queue has run the block.
    queue->async([&] { seen.set_value(QuorvanePlatform::currentThreadName()); });
    EXPECT_EQ(seen.get_future().get(), "operationsQueue");
}

TEST(ThreadName, TaskThreadsCarryTheirPoolsName) {
    struct Case {
        std::function<void(std::function<void()>)> run;
        const char* name;
    };
    QuorvanePlatform::TaskPool pool("org.example.pool.worker", 1);
    // Detached tasks carry the fixed name "quorvane.task". The pool's label
    // "org.example.pool.worker" (23 bytes) shortens to "pool.worker".
    const Case cases[] = {
        {[](std::function<void()> work) { QuorvanePlatform::Task::detached(std::move(work)); }, "quorvane.task"},
        {[&](std::function<void()> work) { pool.submit(std::move(work)); }, "pool.worker"},
    };
    for (const auto& c : cases) {
        auto seen = std::make_shared<std::promise<std::string>>();
        // The promise sits behind a shared_ptr so the work owns it whichever thread runs it.
        c.run([seen] { seen->set_value(QuorvanePlatform::currentThreadName()); });
        auto name = seen->get_future();
        ASSERT_EQ(name.wait_for(test_support::hangGuard), std::future_status::ready) << c.name;
        EXPECT_EQ(name.get(), c.name);
    }
}
