// How the co-browse manager keeps the realtime session connected: the first reconnect after a
// disconnect at once, later ones backing off while opening keeps failing.

#include <atomic>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "QuorvaneSDK/Managers/CoBrowsing.h"
#include "SessionFakes.h"
#include "platform/dispatch/Clock.h"

using namespace QuorvaneSDK;
using namespace QuorvaneSDKTests;
using namespace std::chrono_literals;

namespace {

class CoBrowsingReconnectTest : public ::testing::Test {
protected:
    void TearDown() override {
        onQueue([&] { manager->disconnect(); });
    }

    void onQueue(const std::function<void()>& work) {
        queue->async(work);
        queue->waitUntilIdle();
    }
    std::size_t reconnects() { return log.count("Reconnecting realtime session with previous credentials"); }
    std::size_t failures() { return log.count("Connection failed to open with error: "); }
    // Advances the manual clock and lets the queue run what became due.
    void advance(std::chrono::milliseconds by) {
        clock->advance(by);
        onQueue([] {});
    }

    LogCapture log;
    std::shared_ptr<QuorvanePlatform::ManualClock> clock = std::make_shared<QuorvanePlatform::ManualClock>();
    std::shared_ptr<QuorvanePlatform::DispatchQueue> queue =
        QuorvanePlatform::DispatchQueue::makeSerial("test.work", clock);
    // Nothing listens on port 1, so every connection fails to open.
    std::shared_ptr<RealtimeSession> session = RealtimeSession::make("ws://127.0.0.1:1/acceptor", queue);
    std::shared_ptr<CoBrowsing> manager =
        CoBrowsing::make(session, std::make_shared<FakeHashChecker>(), std::make_shared<FakeProcessor>());
};

}  // namespace

TEST_F(CoBrowsingReconnectTest, FailedOpensBackOffExponentiallyUpToThirtySeconds) {
    onQueue([&] { manager->connect("token", "silo"); });
    // The first failure is retried at once.
    ASSERT_TRUE(eventually([&] { return failures() == 2; }));
    onQueue([] {});
    EXPECT_EQ(reconnects(), 1u);

    for (std::size_t attempt = 1; attempt <= 8; ++attempt) {
        double base = std::min(500.0 * std::pow(2.0, double(attempt - 1)), 30'000.0);
        auto earliest = std::chrono::milliseconds(std::int64_t(std::min(base * 0.8, 30'000.0)));
        auto latest = std::chrono::milliseconds(std::int64_t(std::min(base * 1.2, 30'000.0)));
        advance(earliest - 1ms);
        EXPECT_EQ(reconnects(), attempt) << "retry " << attempt << " came before " << earliest.count() << " ms";
        advance(latest - earliest + 2ms);
        ASSERT_TRUE(eventually([&] { return reconnects() == attempt + 1; })) << "retry " << attempt;
        ASSERT_TRUE(eventually([&] { return failures() == attempt + 2; }));
        onQueue([] {});
    }
    EXPECT_EQ(session->currentState(), RealtimeSession::State::disconnected());
}

TEST_F(CoBrowsingReconnectTest, DisconnectCancelsAPlannedReconnect) {
    onQueue([&] { manager->connect("token", "silo"); });
    ASSERT_TRUE(eventually([&] { return failures() == 2; }));
    onQueue([&] { manager->disconnect(); });
    advance(60s);
    EXPECT_EQ(reconnects(), 1u);
    EXPECT_FALSE(manager->hasCredentials());
}

TEST_F(CoBrowsingReconnectTest, ANewConnectStartsOverAndOutdatesThePlannedReconnect) {
    onQueue([&] { manager->connect("token", "silo"); });
    ASSERT_TRUE(eventually([&] { return failures() == 2; }));
    onQueue([&] { manager->connect("token-2", "silo"); });
    // The new credentials fail at once and are retried at once: the count starts over.
    ASSERT_TRUE(eventually([&] { return failures() == 4; }));
    onQueue([] {});
    EXPECT_EQ(reconnects(), 2u);
    // Only the newest plan is left: one retry, not two.
    advance(700ms);
    ASSERT_TRUE(eventually([&] { return reconnects() == 3u; }));
    onQueue([] {});
    EXPECT_EQ(reconnects(), 3u);
}

TEST_F(CoBrowsingReconnectTest, AnInvalidHubAddressLeavesTheSessionDisconnectedAndRetriesOneAtATime) {
    auto invalid = RealtimeSession::make("ws://not a host/acceptor", queue);
    auto invalidManager =
        CoBrowsing::make(invalid, std::make_shared<FakeHashChecker>(), std::make_shared<FakeProcessor>());
    onQueue([&] {
        invalid->setCurrentState(RealtimeSession::State::connected());
        invalidManager->connect("token", "silo");
    });
    EXPECT_EQ(invalid->currentState(), RealtimeSession::State::disconnected());
    EXPECT_FALSE(invalid->hasConnection());
    // The first retry at once, then one planned retry: not one per report of "disconnected".
    EXPECT_EQ(log.count("Cannot connect to the invalid hub address ws://not a host/acceptor-silo/hubs/customer"), 2u);
    for (std::size_t retry = 2; retry <= 6; ++retry) {
        advance(30s);
        EXPECT_EQ(reconnects(), retry) << retry;
    }
    onQueue([&] { invalidManager->disconnect(); });
}

TEST_F(CoBrowsingReconnectTest, TheCredentialsFlagIsReadableFromAnyThreadWhileItChanges) {
    std::atomic<bool> done{false};
    for (int round = 0; round < 50; ++round) {
        queue->async([&] { manager->connect("token", "silo"); });
        queue->async([&] { manager->disconnect(); });
    }
    queue->async([&] { done = true; });
    while (!done) (void)manager->hasCredentials();
    queue->waitUntilIdle();
    EXPECT_FALSE(manager->hasCredentials());
    onQueue([&] { manager->connect("token", "silo"); });
    EXPECT_TRUE(manager->hasCredentials());
}
