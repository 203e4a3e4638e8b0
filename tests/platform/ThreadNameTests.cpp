#include "platform/ThreadName.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "platform/DispatchQueue.h"

using QuorvanePlatform::threadName;

TEST(ThreadName, ShortensLabelsToWhatTheSystemKeepsKeepingTheirEnd) {
    struct Case {
        const char* label;
        const char* name;
    };
    const Case cases[] = {
        {"", ""},
        {"signalr.timers", "signalr.timers"},
        {"exactly15bytes!", "exactly15bytes!"},
        {"org.example.mobile.QuorvaneSDK.operationsQueue", "operationsQueue"},
        {"org.example.a.b.c.d", "example.a.b.c.d"},
        {"org.example.queue.work", "queue.work"},
        {"ScreenshotScheduler", "enshotScheduler"},
        {"org.example.ThisPartIsFarTooLong", "artIsFarTooLong"},
        {"org.example.trailing.", "trailing."},
        // A cut never leaves half a character: "é" is two bytes.
        {"org.example.ééééééééé", "ééééééé"},
    };
    for (const auto& c : cases) {
        auto name = threadName(c.label);
        EXPECT_EQ(name, c.name) << c.label;
        EXPECT_LE(name.size(), QuorvanePlatform::threadNameLimit) << c.label;
    }
}

TEST(ThreadName, NamesTheCallingThread) {
    std::string seen;
    std::thread([&] {
        QuorvanePlatform::nameCurrentThread("org.example.naming.check");
        seen = QuorvanePlatform::currentThreadName();
    }).join();
    EXPECT_EQ(seen, "naming.check");
}

TEST(ThreadName, ASerialQueuesThreadCarriesItsLabel) {
    auto queue = QuorvanePlatform::DispatchQueue::makeSerial("org.example.mobile.QuorvaneSDK.operationsQueue");
    std::promise<std::string> seen;
    queue->async([&] { seen.set_value(QuorvanePlatform::currentThreadName()); });
    EXPECT_EQ(seen.get_future().get(), "operationsQueue");
}
