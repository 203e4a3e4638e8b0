/*
 * Runs HubConnection end to end against loopback servers: TestHub for WebSockets and long polling,
 * and two test-local hubs for endless polls and raw header checks. Recorder is both the delegate
 * and the sink for handlers and completions. It logs each event with its detail under a mutex,
 * notes any event raised off the callback queue, and lets tests block for a bounded time. The
 * fixture builds options that wire in the token provider, the queue and the recorder. Tests then
 * start the connection, drive the hub and assert on event order, wire bytes and error kinds.
 * Timing tests use ManualClock, so pings and time-outs fire only when the test advances it.
 */
#include "signalr/HubConnection.h"

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <set>

#include <gtest/gtest.h>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <thread>

#include "loopback/HangGuard.h"
#include "loopback/LoopbackHTTPServer.h"
#include "loopback/TestHub.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/ThreadName.h"
#include "platform/foundation/BoundedJSON.h"
#include "platform/foundation/Log.h"
#include "signalr/JsonHubProtocol.h"
#include "tests/support/RawTCPServer.h"

namespace {

using namespace std::chrono_literals;
using QuorvaneSignalR::HubConnection;
using QuorvaneSignalR::HubConnectionOptions;
using QuorvaneSignalR::HubError;
using testsupport::TestHub;

// Every Recorder wait is bounded by this value, so a stuck connection fails the test instead of
// hanging it, and reached() prints the value.
constexpr std::chrono::milliseconds generous = test_support::hangGuard;
// Tests expect this token in Authorization headers, but never in a URL, a log line or a close
// detail.
const std::string accessToken = "access-token-XYZ";

// Records what the connection tells its delegate and its handlers, and on which queue.
class Recorder : public QuorvaneSignalR::HubConnectionDelegate {
public:
    // The queue is the one handed to the connection as its callback queue; add() compares the
    // calling thread with it.
    explicit Recorder(std::shared_ptr<QuorvanePlatform::DispatchQueue> queue) : queue_(std::move(queue)) {}

    void connectionDidOpen(HubConnection&) override { add("open"); }
    // failKind_ is set in its own scope so the lock is released before add() takes the same
    // non-recursive mutex again.
    void connectionDidFailToOpen(HubConnection&, const HubError& error) override {
        {
            std::lock_guard lock(mutex_);
            failKind_ = error.kind;
        }
        add("fail", error.description());
    }
    // A close without an error leaves closeKind_ unset and records an empty detail.
    void connectionDidClose(HubConnection&, const std::optional<HubError>& error) override {
        {
            std::lock_guard lock(mutex_);
            if (error) closeKind_ = error->kind;
        }
        add("close", error ? error->description() : "");
    }

    // Events and details are pushed together, so index i of each vector describes the same event.
    // The queue check runs for every caller, including handlers and send completions, which is how
    // everOffQueue() covers them all.
    void add(std::string event, std::string detail = {}) {
        std::lock_guard lock(mutex_);
        if (!queue_->isCurrent()) offQueue_ = true;
        events_.push_back(std::move(event));
        details_.push_back(std::move(detail));
        changed_.notify_all();
    }

    ::testing::AssertionResult waitFor(const std::string& event) {
        // The predicate form handles spurious wakeups. It also succeeds at once if the event was
        // recorded before the call.
        std::unique_lock lock(mutex_);
        return reached(
            changed_.wait_for(lock, generous, [&] { return std::ranges::find(events_, event) != events_.end(); }));
    }
    ::testing::AssertionResult waitForCount(std::size_t count) {
        // Counts events of any name, for sequences in which one name repeats, such as open, close
        // and open again.
        std::unique_lock lock(mutex_);
        return reached(changed_.wait_for(lock, generous, [&] { return events_.size() >= count; }));
    }
    // Returns a copy taken under the lock, so callers can inspect it while add() keeps running on
    // other threads.
    std::vector<std::string> events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    std::string detail(const std::string& event) const {
        std::lock_guard lock(mutex_);
        auto found = std::ranges::find(events_, event);
        return found == events_.end() ? "<none>" : details_[found - events_.begin()];
    }
    std::optional<HubError::Kind> closeKind() const {
        std::lock_guard lock(mutex_);
        return closeKind_;
    }
    std::optional<HubError::Kind> failKind() const {
        std::lock_guard lock(mutex_);
        return failKind_;
    }
    // Once set, the flag stays set, so one off-queue event anywhere in a test is enough to fail
    // the check.
    bool everOffQueue() const {
        std::lock_guard lock(mutex_);
        return offQueue_;
    }

private:
    // Needs mutex_.
    ::testing::AssertionResult reached(bool done) const {
        // The failure text lists every event and detail seen so far, to show how far the
        // connection got.
        if (done) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "not within " << generous.count() << " ms; seen " << ::testing::PrintToString(events_) << " "
               << ::testing::PrintToString(details_);
    }

    std::shared_ptr<QuorvanePlatform::DispatchQueue> queue_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    // events_ and details_ always have the same length.
    std::vector<std::string> events_;
    std::vector<std::string> details_;
    std::optional<HubError::Kind> closeKind_;
    std::optional<HubError::Kind> failKind_;
    bool offQueue_ = false;
};

class HubConnectionTest : public ::testing::Test {
protected:
    // The warning level keeps routine logs quiet; individual tests change fields of the returned
    // options before connecting.
    HubConnectionOptions options(const std::string& url) {
        HubConnectionOptions result;
        result.url = url;
        result.accessTokenProvider = [] { return accessToken; };
        result.callbackQueue = queue;
        result.delegate = recorder;
        result.minimumLogLevel = QuorvaneSignalR::LogLevel::warning;
        return result;
    }

    // start() returns before the outcome is known. Opening, failing or closing arrive later as
    // Recorder events.
    std::shared_ptr<HubConnection> connect(HubConnectionOptions settings) {
        auto made = HubConnection::make(std::move(settings));
        EXPECT_TRUE(made.has_value());
        auto connection = *made;
        connection->start();
        return connection;
    }

    std::shared_ptr<HubConnection> connectOpen(const std::string& url) {
        auto connection = connect(options(url));
        // On a failed open, the failure detail is printed to explain why "open" never came.
        EXPECT_TRUE(recorder->waitFor("open")) << recorder->detail("fail");
        return connection;
    }

    // queue is declared before recorder, and members are initialized in declaration order, so
    // recorder's initializer can use it.
    std::shared_ptr<QuorvanePlatform::DispatchQueue> queue = QuorvanePlatform::DispatchQueue::makeSerial("test.hub");
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>(queue);
    TestHub hub;
};

// The negotiate must be a POST with negotiateVersion=1 and the bearer token. The WebSocket upgrade
// then targets the hub path with the id from negotiate and carries the token only in its header.
TEST_F(HubConnectionTest, NegotiatesWithBearerThenHandshakesOverWebSockets) {
    auto connection = connectOpen(hub.url("/hubs/customer", "ws"));

    auto negotiations = hub.negotiateRequests();
    ASSERT_EQ(negotiations.size(), 1u);
    EXPECT_EQ(negotiations[0].method, "POST");
    EXPECT_EQ(negotiations[0].target, "/hubs/customer/negotiate?negotiateVersion=1");
    EXPECT_EQ(negotiations[0].authorization, "Bearer " + accessToken);

    auto all = hub.requests();
    auto upgrade = std::ranges::find_if(all, [](const auto& r) { return r.webSocketUpgrade; });
    ASSERT_NE(upgrade, all.end());
    EXPECT_EQ(upgrade->target, "/hubs/customer?id=secret-token-1_Ab-9");
    EXPECT_EQ(upgrade->authorization, "Bearer " + accessToken);
    // The token must not appear in the upgrade URL, which carries the negotiated id instead.
    EXPECT_EQ(upgrade->target.find(accessToken), std::string::npos);

    // The handshake is a JSON protocol request followed by the record separator.
    EXPECT_EQ(hub.handshakeBytes(), "{\"protocol\":\"json\",\"version\":1}\x1e");
    EXPECT_EQ(hub.latestTransport(), "WebSockets");
    EXPECT_EQ(connection->state(), QuorvaneSignalR::ConnectionState::connected);
    EXPECT_FALSE(recorder->everOffQueue());
}

// A fire-and-forget invocation is type 1 with a target and arguments and no invocation id. Its
// completion must run on the callback queue.
TEST_F(HubConnectionTest, SendsFireAndForgetInvocations) {
    auto connection = connectOpen(hub.url());
    connection->send("activity", nlohmann::json::array({1700000000123}),
                     [this](std::optional<HubError> error) { recorder->add(error ? "send failed" : "sent"); });
    ASSERT_TRUE(hub.waitForReceivedCount(1));
    EXPECT_EQ(hub.receivedRecords().at(0), R"({"type":1,"target":"activity","arguments":[1700000000123]})");
    EXPECT_TRUE(recorder->waitFor("sent"));
    EXPECT_FALSE(recorder->everOffQueue());
}

TEST_F(HubConnectionTest, BurstsArriveWholeAndInOrderWithOneCompletionEach) {
    // Records queued behind a write travel together; the largest exceed what one message
    // joins, so single, joined and oversized messages all occur.
    auto connection = connectOpen(hub.url());
    constexpr int count = 600;
    std::vector<std::string> expected;
    std::mutex mutex;
    std::vector<int> completions(count, 0);
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        // Sizes cycle by index. Multiples of 50 get 300,000 characters, other multiples of 7 get
        // 40,000, and the rest get 10 to 22. For example, i=350 is a multiple of both and gets
        // 300,000 because the 50 test comes first; i=7 gets 40,000; i=1 gets 11.
        std::size_t size = i % 50 == 0 ? 300'000 : i % 7 == 0 ? 40'000 : 10 + i % 13;
        // The fill letter follows the index, so a record delivered at the wrong position differs
        // in content and not only in its number.
        auto arguments = nlohmann::json::array({i, std::string(size, static_cast<char>('a' + i % 26))});
        expected.push_back(R"({"type":1,"target":"burst","arguments":)" + arguments.dump() + "}");
        // i is captured by value and everything else by reference. The test reads those locals
        // only after close.
        connection->send("burst", arguments, [&, i](std::optional<HubError> error) {
            std::lock_guard lock(mutex);
            ++completions[i];
            if (error) ++failures;
            if (i == count - 1) recorder->add("last sent");
        });
    }
    ASSERT_TRUE(hub.waitForReceivedCount(count));
    auto records = hub.receivedRecords();
    ASSERT_EQ(records.size(), expected.size());
    for (int i = 0; i < count; ++i) { ASSERT_EQ(records[i], expected[i]) << "record " << i; }
    ASSERT_TRUE(recorder->waitFor("last sent"));
    connection->stop();
    ASSERT_TRUE(recorder->waitFor("close"));
    // Completions run on another thread, so the tally is read under the same mutex they write
    // with.
    std::lock_guard lock(mutex);
    EXPECT_EQ(failures, 0);
    // Every entry equal to 1 means no send completed twice and none went missing.
    EXPECT_EQ(std::ranges::count(completions, 1), count);
}

// Four threads each send 2,000 invocations. The global interleaving is free, but each thread's
// indices must arrive in ascending order. The same object is then stopped and started again, and
// it must still deliver a send.
TEST_F(HubConnectionTest, SendsFromManyThreadsKeepEachThreadsOrderAndSurviveARestart) {
    auto connection = connectOpen(hub.url());
    constexpr int threads = 4;
    constexpr int perThread = 2'000;
    std::vector<std::thread> senders;
    for (int t = 0; t < threads; ++t) {
        senders.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) connection->send("many", nlohmann::json::array({t, i}));
        });
    }
    for (auto& sender : senders) sender.join();
    ASSERT_TRUE(hub.waitForReceivedCount(threads * perThread));
    // next[t] holds the index expected next from thread t; each matching record moves it on by
    // one.
    std::vector<int> next(threads, 0);
    for (const auto& record : hub.receivedRecords()) {
        auto arguments = nlohmann::json::parse(record).at("arguments");
        int t = arguments.at(0).get<int>();
        ASSERT_EQ(arguments.at(1).get<int>(), next[t]) << "thread " << t;
        ++next[t];
    }
    EXPECT_EQ(next, std::vector<int>(threads, perThread));

    connection->stop();
    ASSERT_TRUE(recorder->waitFor("close"));
    // Clearing the received records makes the later count of 1 refer only to the send after the
    // restart.
    hub.resetReceived();
    connection->start();
    // Three events are expected: the first open, its close and the new open.
    ASSERT_TRUE(recorder->waitForCount(3)) << "open, close, open again";
    connection->send("again", nlohmann::json::array({1}),
                     [this](std::optional<HubError> error) { recorder->add(error ? "send failed" : "sent"); });
    ASSERT_TRUE(hub.waitForReceivedCount(1));
    EXPECT_TRUE(recorder->waitFor("sent"));
}

// Before start(), a send fails through its completion rather than by throwing.
TEST_F(HubConnectionTest, SendFailuresReachTheCompletion) {
    auto made = HubConnection::make(options(hub.url()));
    ASSERT_TRUE(made.has_value());
    auto connection = *made;
    connection->send("activity", nlohmann::json::array({1}),
                     [this](std::optional<HubError> error) { recorder->add(error ? "not connected" : "sent"); });
    EXPECT_TRUE(recorder->waitFor("not connected"));
    // A lone 0xFF byte is not valid UTF-8, so the JSON encoding fails. The connection is still not
    // started, yet the kind is encodingFailed rather than a not-connected error.
    connection->send("event", nlohmann::json::array({"\xff"}), [this](std::optional<HubError> e) {
        recorder->add(e && e->kind == HubError::Kind::encodingFailed ? "refused" : "other");
    });
    EXPECT_TRUE(recorder->waitFor("refused"));
}

TEST_F(HubConnectionTest, InvocationsReachTheirHandlersOnTheCallbackQueue) {
    auto made = HubConnection::make(options(hub.url()));
    auto connection = *made;
    // Handlers are registered before start(), one taking no arguments and one taking a single JSON
    // value.
    connection->on("snapshotRequired", [this] { recorder->add("snapshotRequired"); });
    connection->on("stateUpdated",
                   [this](const nlohmann::json& state) { recorder->add("stateUpdated", state.dump()); });
    connection->start();
    ASSERT_TRUE(recorder->waitFor("open"));

    hub.sendInvocation("snapshotRequired", nlohmann::json::array());
    hub.sendInvocation("stateUpdated", nlohmann::json::array({{{"ongoingCoBrowseId", "c1"}}}));
    // An invocation whose target has no handler raises no event and does not close the connection,
    // so the events end at stateUpdated.
    hub.sendInvocation("unknownMethod", nlohmann::json::array({1}));
    ASSERT_TRUE(recorder->waitFor("stateUpdated"));
    EXPECT_EQ(recorder->events(), (std::vector<std::string>{"open", "snapshotRequired", "stateUpdated"}));
    EXPECT_EQ(recorder->detail("stateUpdated"), R"({"ongoingCoBrowseId":"c1"})");
    EXPECT_FALSE(recorder->everOffQueue());
}

TEST_F(HubConnectionTest, ArgumentsNestedBeyondTheBoundCloseWithAProtocolError) {
    // `levels` arrays, the outermost being the invocation's argument list.
    auto invocation = [](std::size_t levels) {
        // The argument list is levels opening brackets followed by as many closing ones. With
        // levels=3 the arguments are [[[]]], the handler's single argument is [[]], and its dump
        // has 4 = 2 × (3 − 1) characters.
        return R"({"type":1,"target":"deep","arguments":)" + std::string(levels, '[') + std::string(levels, ']') + "}" +
               std::string(1, QuorvaneSignalR::JsonHubProtocol::recordSeparator);
    };
    auto made = HubConnection::make(options(hub.url()));
    auto connection = *made;
    connection->on("deep", [this](const nlohmann::json& argument) {
        recorder->add("deep", std::to_string(argument.dump().size()));
    });
    connection->start();
    ASSERT_TRUE(recorder->waitFor("open"));

    // As deep as allowed: the record's object is one level, its argument list another.
    hub.sendRaw(invocation(QuorvanePlatform::maxJSONDepth - 1));
    ASSERT_TRUE(recorder->waitFor("deep"));
    // At levels = maxJSONDepth − 1 the argument has maxJSONDepth − 2 bracket pairs, so its dump is
    // 2 × (maxJSONDepth − 2) characters long.
    EXPECT_EQ(recorder->detail("deep"), std::to_string(2 * (QuorvanePlatform::maxJSONDepth - 2)));

    // Some 140 kB of nesting: once enough to exhaust the io thread's stack.
    hub.sendRaw(invocation(70'000));
    ASSERT_TRUE(recorder->waitFor("close"));
    // Excess nesting ends the connection with a protocol error whose detail says the message is
    // deeper than the bound.
    EXPECT_EQ(recorder->closeKind(), HubError::Kind::protocolError);
    EXPECT_NE(recorder->detail("close").find("deeper than"), std::string::npos) << recorder->detail("close");
}

TEST_F(HubConnectionTest, ReassemblesSplitMessagesAndSplitsBatchedOnes) {
    auto made = HubConnection::make(options(hub.url()));
    auto connection = *made;
    connection->on("cursor", [this](const nlohmann::json& point) { recorder->add("cursor", point.dump()); });
    connection->start();
    ASSERT_TRUE(recorder->waitFor("open"));

    std::string first = R"({"type":1,"target":"cursor","arguments":[{"x":1}]})";
    std::string second = R"({"type":1,"target":"cursor","arguments":[{"x":2}]})";
    std::string third = R"({"type":1,"target":"cursor","arguments":[{"x":3}]})";
    // The first record is split across three frames, at offsets 10 and 30. The last frame
    // completes it and also carries the second record, a ping (type 6) and the third record. The
    // ping raises no event, so exactly four events follow: open and three cursors.
    hub.sendFrames({first.substr(0, 10), first.substr(10, 20),
                    first.substr(30) + "\x1e" + second + "\x1e" + R"({"type":6})" + "\x1e" + third + "\x1e"});
    ASSERT_TRUE(recorder->waitForCount(4));
    EXPECT_EQ(recorder->events(), (std::vector<std::string>{"open", "cursor", "cursor", "cursor"}));
}

TEST_F(HubConnectionTest, EveryByteValueTravelsIntactBothWays) {
    std::string payload;
    // Code points 0 to 255 are encoded as UTF-8. Those below 0x80 take one byte and the rest take
    // two, a lead 0xC0 | (code >> 6) and a continuation 0x80 | (code & 0x3F). For example, 0xE9
    // becomes 0xC3 0xA9. The payload therefore includes NUL and the separator byte itself.
    for (int code = 0; code <= 0xFF; ++code) {
        if (code < 0x80) {
            payload.push_back(static_cast<char>(code));
        } else {
            payload.push_back(static_cast<char>(0xC0 | (code >> 6)));
            payload.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    auto made = HubConnection::make(options(hub.url()));
    auto connection = *made;
    std::string echoed;
    connection->on("echo", [this, &echoed](const nlohmann::json& text) {
        echoed = text.get<std::string>();
        recorder->add("echo");
    });
    connection->start();
    ASSERT_TRUE(recorder->waitFor("open"));

    connection->send("event", nlohmann::json::array({payload}));
    ASSERT_TRUE(hub.waitForReceivedCount(1));
    std::string record = hub.receivedRecords().at(0);
    // The separator byte inside the payload must travel escaped in JSON, or the record would have
    // been cut in two.
    EXPECT_EQ(record.find('\x1e'), std::string::npos);
    EXPECT_EQ(nlohmann::json::parse(record)["arguments"][0].get<std::string>(), payload);

    hub.sendInvocation("echo", nlohmann::json::array({payload}));
    ASSERT_TRUE(recorder->waitFor("echo"));
    // The queue is drained so the handler has returned before echoed is read on this thread.
    queue->waitUntilIdle();
    EXPECT_EQ(echoed, payload);
}

// The server time-out is set to an hour so that silence cannot close the connection during the
// test.
TEST_F(HubConnectionTest, PingsAfterTheKeepAliveIntervalWithoutOtherTraffic) {
    auto clock = std::make_shared<QuorvanePlatform::ManualClock>();
    auto settings = options(hub.url());
    settings.clock = clock;
    settings.serverTimeout = 1h;
    auto connection = connect(settings);
    ASSERT_TRUE(recorder->waitFor("open"));
    // A ping is a message of type 6. m.value() falls back to 0 when the type is missing, so such a
    // message is not taken for a ping.
    auto isPing = [](const nlohmann::json& m) { return m.value("type", 0) == 6; };

    // Each advance is measured from the last message the client sent. Here the send happens at 10
    // s, the first ping is due at 25 s, and the next at 40 s.
    clock->advance(10s);
    connection->send("activity", nlohmann::json::array({1}));
    ASSERT_TRUE(hub.waitForReceivedCount(1));
    clock->advance(6s);  // 16 s after the open, 6 s after the send: no ping due yet
    clock->advance(9s);  // 15 s after the send
    ASSERT_TRUE(hub.waitForMessage(isPing));
    clock->advance(15s);
    ASSERT_TRUE(hub.waitForReceivedCount(3));
    auto messages = hub.receivedMessages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0]["target"], "activity");
    EXPECT_TRUE(isPing(messages[1]));
    EXPECT_TRUE(isPing(messages[2]));
}

// Pings are pushed an hour out, so only the server time-out can act. The clock runs 0, 20, 40 and
// then 70 s. Ticks heard at 20 and 40 s keep the connection open, and 30 s of silence after the
// second tick closes it with serverTimeout.
TEST_F(HubConnectionTest, ServerSilenceClosesWithATimeoutError) {
    auto clock = std::make_shared<QuorvanePlatform::ManualClock>();
    auto settings = options(hub.url());
    settings.clock = clock;
    settings.keepAliveInterval = 1h;
    auto made = HubConnection::make(settings);
    auto connection = *made;
    connection->on("tick", [this] { recorder->add("tick"); });
    connection->start();
    ASSERT_TRUE(recorder->waitFor("open"));

    clock->advance(20s);
    hub.sendInvocation("tick", nlohmann::json::array());
    ASSERT_TRUE(recorder->waitFor("tick"));  // heard from the server at 20 s
    clock->advance(20s);                     // 20 s of silence: still open
    hub.sendInvocation("tick", nlohmann::json::array());
    ASSERT_TRUE(recorder->waitForCount(3));
    EXPECT_EQ(recorder->events(), (std::vector<std::string>{"open", "tick", "tick"}));

    clock->advance(30s);
    ASSERT_TRUE(recorder->waitFor("close"));
    EXPECT_EQ(recorder->closeKind(), HubError::Kind::serverTimeout);
    // After the time-out, the client must also close the socket on its side.
    EXPECT_TRUE(hub.waitForClientClosed());
}

TEST_F(HubConnectionTest, UnansweredHandshakeTimesOutBeforeTheServerTimeout) {
    auto clock = std::make_shared<QuorvanePlatform::ManualClock>();
    auto settings = options(hub.url());
    settings.clock = clock;
    // A stalled hub holds back its handshake reply while still accepting the handshake.
    hub.setStalled(true);
    auto connection = connect(settings);
    ASSERT_TRUE(hub.waitForHandshake());
    clock->advance(15s);  // the default handshake time-out; the server time-out is 30 s
    ASSERT_TRUE(recorder->waitFor("fail"));
    // A handshake time-out reports a failure to open, with no close event after it.
    EXPECT_EQ(recorder->events(), std::vector<std::string>{"fail"});
    EXPECT_NE(recorder->detail("fail").find("did not answer the handshake within 15000 ms"), std::string::npos)
        << recorder->detail("fail");
    hub.setStalled(false);  // the held handshake reply reaches a closed connection
    EXPECT_TRUE(hub.waitForClientClosed());
}

TEST_F(HubConnectionTest, AConfiguredHandshakeTimeOutApplies) {
    auto clock = std::make_shared<QuorvanePlatform::ManualClock>();
    auto settings = options(hub.url());
    settings.clock = clock;
    // A 2-second time-out set in the options replaces the default 15 s and shows up in the message
    // as 2000 ms.
    settings.handshakeTimeout = 2s;
    hub.setStalled(true);
    auto connection = connect(settings);
    ASSERT_TRUE(hub.waitForHandshake());
    clock->advance(2s);
    ASSERT_TRUE(recorder->waitFor("fail"));
    EXPECT_NE(recorder->detail("fail").find("within 2000 ms"), std::string::npos) << recorder->detail("fail");
    hub.setStalled(false);
}

// A long-polling hub whose first poll opens the transport, whose second answers the
// handshake, and whose later polls stream a reply that never ends.
class EndlessPollHub {
public:
    // Negotiate offers only long polling in text format. Sends and the closing DELETE are accepted
    // with empty replies.
    EndlessPollHub() {
        server.handle("POST", "/hub/negotiate", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"negotiateVersion":1,"connectionId":"c","connectionToken":"t",)"
                                 R"("availableTransports":[{"transport":"LongPolling","transferFormats":["Text"]}]})",
                                 "application/json");
        });
        server.handle("POST", "/hub", [](const httplib::Request&, httplib::Response&) {});
        server.handle("DELETE", "/hub", [](const httplib::Request&, httplib::Response&) {});
        // Poll 1 returns empty, which opens the transport, and poll 2 carries an empty handshake
        // reply followed by the separator. Every later poll streams 64 KiB of spaces for as long
        // as writes succeed. polls is atomic because the server's threads update it.
        server.handle("GET", "/hub", [this](const httplib::Request&, httplib::Response& response) {
            int poll = ++polls;
            if (poll == 1) return;
            if (poll == 2) return response.set_content("{}\x1e", "text/plain");
            response.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
                // One static chunk is shared by every call of the provider; it is only read.
                static const std::string chunk(64 * 1024, ' ');
                // Returning false once a write fails ends the stream after the client has gone.
                if (!sink.write(chunk.data(), chunk.size())) return false;
                streamed += chunk.size();
                return true;
            });
        });
        // The server starts only after all four routes are registered.
        server.start();
    }

    std::string url() const { return server.baseURL() + "/hub"; }

    test_support::LoopbackHTTPServer server;
    std::atomic<int> polls{0};
    // The test thread reads streamed while server threads add to it, so it is atomic.
    std::atomic<std::size_t> streamed{0};
};

TEST_F(HubConnectionTest, ALongPollingReplyBeyondTheBoundFailsTheConnection) {
    EndlessPollHub endless;
    auto settings = options(endless.url());
    // With a 1 MiB bound, the third poll's endless reply must fail the transport after about
    // sixteen 64 KiB chunks.
    settings.maximumPollReplyBytes = 1024 * 1024;
    auto connection = connect(settings);
    ASSERT_TRUE(recorder->waitFor("open")) << recorder->detail("fail");
    ASSERT_TRUE(recorder->waitFor("close"));
    EXPECT_EQ(recorder->closeKind(), HubError::Kind::transportFailed);
    EXPECT_NE(recorder->detail("close").find("longer than 1048576 bytes"), std::string::npos)
        << recorder->detail("close");
    // At least 1 MiB streamed shows the client read up to the bound before giving up.
    EXPECT_GE(endless.streamed.load(), 1024u * 1024u);
}

TEST_F(HubConnectionTest, AMessageThatNeverEndsFailsTheConnectionPastTheBound) {
    auto settings = options(hub.url());
    settings.maximumMessageBytes = 64 * 1024;
    auto connection = connect(settings);
    ASSERT_TRUE(recorder->waitFor("open")) << recorder->detail("fail");
    // Frames each well within what one WebSocket message may carry, none with a separator.
    hub.sendFrames(std::vector<std::string>(8, "{\"type\":1,\"target\":\"" + std::string(16 * 1024, 'x')));
    ASSERT_TRUE(recorder->waitFor("close"));
    EXPECT_EQ(recorder->closeKind(), HubError::Kind::protocolError);
    EXPECT_NE(recorder->detail("close").find("longer than 65536 bytes"), std::string::npos)
        << recorder->detail("close");
}

TEST_F(HubConnectionTest, CloseMessageClosesWithItsError) {
    auto connection = connectOpen(hub.url());
    // A close message with an error gives serverClosed with the server's text. The client closes
    // the socket and ends in the disconnected state.
    hub.sendClose("Connection closed with an error. Server shutting down.");
    ASSERT_TRUE(recorder->waitFor("close"));
    EXPECT_EQ(recorder->closeKind(), HubError::Kind::serverClosed);
    EXPECT_NE(recorder->detail("close").find("Server shutting down."), std::string::npos);
    EXPECT_TRUE(hub.waitForClientClosed());
    EXPECT_EQ(connection->state(), QuorvaneSignalR::ConnectionState::disconnected);
}

TEST_F(HubConnectionTest, CloseMessageWithoutErrorClosesCleanly) {
    auto connection = connectOpen(hub.url());
    // A close message without an error gives a close event with an empty detail, meaning no error
    // was passed.
    hub.sendClose(std::nullopt);
    ASSERT_TRUE(recorder->waitFor("close"));
    EXPECT_EQ(recorder->detail("close"), "");
}

TEST_F(HubConnectionTest, DroppedSocketClosesWithAnError) {
    auto connection = connectOpen(hub.url());
    // Losing the socket abruptly must close with some error kind; which kind is left open.
    hub.dropConnection();
    ASSERT_TRUE(recorder->waitFor("close"));
    EXPECT_TRUE(recorder->closeKind().has_value());
}

struct LongPollingCase {
    const char* name;
    bool refuseUpgrade;  // offered but cannot be opened, or not offered at all
};

// The fixture and the parameter are combined so each fallback case runs with the same recorder and
// hub.
class LongPollingTest : public HubConnectionTest, public ::testing::WithParamInterface<LongPollingCase> {};

// Long polling is reached either by refusing the upgrade or by leaving WebSockets out of the
// negotiate reply. The hub holds each poll for 200 ms. The handshake, a send, a split incoming
// record and a clean stop must all work over polling.
TEST_P(LongPollingTest, FullConversationOverLongPolling) {
    if (GetParam().refuseUpgrade) {
        hub.setRefusesWebSockets(true);
    } else {
        TestHub::NegotiateReply reply;
        reply.offerWebSockets = false;
        hub.scriptNegotiate({reply});
    }
    hub.setPollHold(200ms);
    auto made = HubConnection::make(options(hub.url()));
    auto connection = *made;
    connection->on("stateUpdated",
                   [this](const nlohmann::json& state) { recorder->add("stateUpdated", state.dump()); });
    connection->start();
    ASSERT_TRUE(recorder->waitFor("open")) << recorder->detail("fail");
    EXPECT_EQ(hub.latestTransport(), "LongPolling");
    EXPECT_EQ(hub.handshakeBytes(), "{\"protocol\":\"json\",\"version\":1}\x1e");

    connection->send("activity", nlohmann::json::array({42}));
    ASSERT_TRUE(hub.waitForReceivedCount(1));
    EXPECT_EQ(hub.receivedRecords().at(0), R"({"type":1,"target":"activity","arguments":[42]})");

    // A record split over two polls must be joined before dispatch, as it is on WebSockets.
    hub.sendFrames({R"({"type":1,"target":"stateUpd)", "ated\",\"arguments\":[{\"n\":1}]}\x1e"});
    ASSERT_TRUE(recorder->waitFor("stateUpdated"));
    EXPECT_EQ(recorder->detail("stateUpdated"), R"({"n":1})");

    connection->stop();
    ASSERT_TRUE(recorder->waitFor("close"));
    EXPECT_EQ(recorder->detail("close"), "");
    ASSERT_TRUE(hub.waitForClientClosed());
    // Upgrade attempts are skipped. Every polling, send and DELETE request must carry the bearer
    // token.
    for (const auto& request : hub.requests()) {
        if (request.webSocketUpgrade) continue;
        EXPECT_EQ(request.authorization, "Bearer " + accessToken) << request.method;
    }
    auto requests = hub.requests();
    EXPECT_TRUE(std::ranges::any_of(requests, [](const auto& r) { return r.method == "DELETE"; }));
    EXPECT_FALSE(recorder->everOffQueue());
}

// The case names become test-name suffixes.
INSTANTIATE_TEST_SUITE_P(Fallback, LongPollingTest,
                         ::testing::Values(LongPollingCase{"UpgradeRefused", true},
                                           LongPollingCase{"NotOffered", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The access token is asked on the connection's own threads: negotiate on the io thread, then
// each long-polling request on the poll or the send thread.
TEST_F(HubConnectionTest, TheConnectionsThreadsCarryNamesAHostCanTellApart) {
    TestHub::NegotiateReply reply;
    reply.offerWebSockets = false;
    hub.scriptNegotiate({reply});
    hub.setPollHold(200ms);
    std::mutex mutex;
    std::set<std::string> askedOn;
    auto settings = options(hub.url());
    // The provider records the name of each thread that asks for a token.
    settings.accessTokenProvider = [&] {
        std::lock_guard lock(mutex);
        askedOn.insert(QuorvanePlatform::currentThreadName());
        return accessToken;
    };
    auto connection = connect(std::move(settings));
    ASSERT_TRUE(recorder->waitFor("open")) << recorder->detail("fail");
    connection->send("activity", nlohmann::json::array({1}),
                     [this](std::optional<HubError>) { recorder->add("sent"); });
    ASSERT_TRUE(recorder->waitFor("sent"));
    connection->stop();
    ASSERT_TRUE(recorder->waitFor("close"));
    // The connection is released before the set is read, so its threads have no reason left to ask
    // for a token.
    connection.reset();

    std::lock_guard lock(mutex);
    // Exactly these three names are expected, one for each thread named in the comment above.
    EXPECT_EQ(askedOn, (std::set<std::string>{"signalr.io", "signalr.poll", "signalr.send"}));
}

TEST_F(HubConnectionTest, LongPollingServerCloseMessageClosesWithItsError) {
    TestHub::NegotiateReply reply;
    reply.offerWebSockets = false;
    hub.scriptNegotiate({reply});
    hub.setPollHold(200ms);
    auto connection = connectOpen(hub.url());
    // On long polling, a close message also ends the connection with serverClosed.
    hub.sendClose("gone");
    ASSERT_TRUE(recorder->waitFor("close"));
    EXPECT_EQ(recorder->closeKind(), HubError::Kind::serverClosed);
}

// A redirect's URL and token replace the original ones. The second negotiate, the upgrade path and
// its Authorization header must all use the redirect target and token instead of the provider's.
TEST_F(HubConnectionTest, FollowsNegotiateRedirectsWithTheirToken) {
    TestHub::NegotiateReply redirect;
    redirect.kind = TestHub::NegotiateReply::Kind::redirect;
    redirect.redirectUrl = hub.url("/elsewhere/hub");
    redirect.redirectAccessToken = "redirect-token";
    hub.scriptNegotiate({redirect});
    auto connection = connectOpen(hub.url());

    auto negotiations = hub.negotiateRequests();
    ASSERT_EQ(negotiations.size(), 2u);
    EXPECT_EQ(negotiations[1].target, "/elsewhere/hub/negotiate?negotiateVersion=1");
    EXPECT_EQ(negotiations[1].authorization, "Bearer redirect-token");
    auto all = hub.requests();
    auto upgrade = std::ranges::find_if(all, [](const auto& r) { return r.webSocketUpgrade; });
    ASSERT_NE(upgrade, all.end());
    // rfind with a start position of 0 tests for a prefix: the result is 0 only if the target
    // begins with the redirect path.
    EXPECT_EQ(upgrade->target.rfind("/elsewhere/hub?id=", 0), 0u);
    EXPECT_EQ(upgrade->authorization, "Bearer redirect-token");
}

// A hub that answers in raw bytes and keeps every request as it came over the wire, so that a
// header line a token slipped in, or a line it broke, shows. Negotiate offers one transport; the
// first negotiate may redirect with a token of its own; every other request is refused.
class RawRecordingHub {
public:
    // server_ is declared after transport_ and redirectToken_, so it is built last, and reply()
    // can read both fields as soon as requests arrive.
    RawRecordingHub(std::string transport, std::optional<std::string> redirectToken)
        : transport_(std::move(transport)),
          redirectToken_(std::move(redirectToken)),
          server_([this](const std::string& request) { return reply(request); }) {}

    std::string url() const { return server_.baseURL() + "/hub"; }
    std::vector<std::string> requests() const { return server_.rawRequests(); }

private:
    // The first negotiate redirects to /elsewhere only when a redirect token is set. The follow-up
    // negotiate goes to /elsewhere/negotiate, which fails the prefix test and gets the transport
    // offer instead. Every other request gets a 400.
    std::optional<std::string> reply(const std::string& request) const {
        if (request.starts_with("POST /hub/negotiate") && redirectToken_) {
            return ok({{"url", server_.baseURL() + "/elsewhere"}, {"accessToken", *redirectToken_}});
        }
        if (request.find("/negotiate?") != std::string::npos) {
            return ok({{"negotiateVersion", 1},
                       {"connectionId", "c"},
                       {"connectionToken", "t"},
                       {"availableTransports", {{{"transport", transport_}, {"transferFormats", {"Text"}}}}}});
        }
        return "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }

    // The Content-Length comes from the dumped body, and Connection: close ends each exchange.
    static std::string ok(const nlohmann::json& body) {
        std::string text = body.dump();
        return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(text.size()) +
               "\r\nConnection: close\r\n\r\n" + text;
    }

    const std::string transport_;
    const std::optional<std::string> redirectToken_;
    test_support::RawTCPServer server_;
};

// Every line of the request head ends in CR LF, and no CR, LF or NUL stands anywhere else.
bool headLinesIntact(const std::string& request) {
    // Without the blank line that ends the head, the request is not a complete head and fails.
    auto end = request.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    // The head keeps the last line's CR LF (end + 2), so that line is checked like the others.
    std::string_view head(request.data(), end + 2);
    for (std::size_t i = 0; i < head.size(); ++i) {
        if (head[i] == '\0') return false;
        if (head[i] == '\r' && (i + 1 == head.size() || head[i + 1] != '\n')) return false;
        // Each CR must be followed by LF and each LF preceded by CR. For example, "A\nB\r\n\r\n"
        // fails at index 1.
        if (head[i] == '\n' && (i == 0 || head[i - 1] != '\r')) return false;
    }
    return true;
}

// Where a token that no header may carry comes in, and how the start then fails.
struct UnsafeTokenRoute {
    // With provider, every token the provider gives is bad. With providerAfterNegotiate, only the
    // first token is good, so negotiate goes out and the next request is refused. With redirect,
    // the provider stays good and the bad token arrives in the redirect reply.
    enum class Source { provider, providerAfterNegotiate, redirect };
    const char* name;
    Source source;
    const char* offeredTransport;
    bool skipNegotiation;
    HubError::Kind expectedKind;
    std::size_t expectedRequests;  // negotiate requests, each with the good token
};

struct UnsafeToken {
    const char* name;
    std::string text;
};

// These PrintTo overloads make gtest print the case names instead of raw bytes that contain line
// breaks and NUL.
void PrintTo(const UnsafeTokenRoute& route, std::ostream* out) { *out << route.name; }
void PrintTo(const UnsafeToken& token, std::ostream* out) { *out << token.name; }

using Source = UnsafeTokenRoute::Source;
using Kind = HubError::Kind;

const std::string goodToken = "good-token";
// Every bad token starts with this mark, so finding it anywhere in a request or message means the
// token escaped.
const std::string unsafeTokenMark = "evil-token";

class UnsafeTokenTest : public HubConnectionTest,
                        public ::testing::WithParamInterface<std::tuple<UnsafeTokenRoute, UnsafeToken>> {};

TEST_P(UnsafeTokenTest, StartFailsAndNoRequestCarriesTheToken) {
    const auto& [route, token] = GetParam();
    // Only the redirect route gives the hub a redirect token, and it is the bad one.
    RawRecordingHub raw(route.offeredTransport,
                        route.source == Source::redirect ? std::optional(token.text) : std::nullopt);
    auto settings = options(raw.url());
    settings.skipNegotiation = route.skipNegotiation;
    // The counter lives in a shared atomic because the provider is copied into the settings and
    // called on the connection's threads. fetch_add returns the previous count, so first is true
    // exactly once.
    auto asked = std::make_shared<std::atomic<int>>(0);
    settings.accessTokenProvider = [route, token, asked] {
        bool first = asked->fetch_add(1) == 0;
        bool good = route.source == Source::redirect || (route.source == Source::providerAfterNegotiate && first);
        return good ? goodToken : token.text;
    };
    auto connection = connect(std::move(settings));

    ASSERT_TRUE(recorder->waitFor("fail"));
    EXPECT_EQ(recorder->failKind(), route.expectedKind) << recorder->detail("fail");
    EXPECT_EQ(recorder->detail("fail").find(unsafeTokenMark), std::string::npos) << recorder->detail("fail");
    EXPECT_EQ(recorder->detail("fail").find("X-Injected"), std::string::npos) << recorder->detail("fail");
    // Routes whose first token is bad send nothing. The others send only the negotiate with the
    // good token, and the start fails before the next request.
    auto requests = raw.requests();
    EXPECT_EQ(requests.size(), route.expectedRequests) << ::testing::PrintToString(requests);
    for (const auto& request : requests) {
        EXPECT_TRUE(headLinesIntact(request)) << ::testing::PrintToString(request);
        EXPECT_EQ(request.find("X-Injected"), std::string::npos) << ::testing::PrintToString(request);
        EXPECT_EQ(request.find(unsafeTokenMark), std::string::npos) << ::testing::PrintToString(request);
        EXPECT_NE(request.find("\r\nAuthorization: Bearer " + goodToken + "\r\n"), std::string::npos)
            << ::testing::PrintToString(request);
    }
}

// Five routes are combined with four tokens, giving 20 instances named route_token.
INSTANTIATE_TEST_SUITE_P(
    Routes, UnsafeTokenTest,
    ::testing::Combine(::testing::Values(UnsafeTokenRoute{"ProviderAtNegotiate", Source::provider, "WebSockets", false,
                                                          Kind::invalidConfiguration, 0},
                                         UnsafeTokenRoute{"ProviderAtUpgradeWithoutNegotiate", Source::provider,
                                                          "WebSockets", true, Kind::invalidConfiguration, 0},
                                         UnsafeTokenRoute{"ProviderAtUpgrade", Source::providerAfterNegotiate,
                                                          "WebSockets", false, Kind::invalidConfiguration, 1},
                                         UnsafeTokenRoute{"ProviderAtPoll", Source::providerAfterNegotiate,
                                                          "LongPolling", false, Kind::invalidConfiguration, 1},
                                         UnsafeTokenRoute{"NegotiateRedirect", Source::redirect, "WebSockets", false,
                                                          Kind::negotiateFailed, 1}),
                       ::testing::Values(UnsafeToken{"CRLF", unsafeTokenMark + "\r\nX-Injected: 1"},
                                         UnsafeToken{"LF", unsafeTokenMark + "\nX-Injected: 1"},
                                         UnsafeToken{"CR", unsafeTokenMark + "\rX-Injected: 1"},
                                         UnsafeToken{"NUL", unsafeTokenMark + std::string(1, '\0') + "X-Injected: 1"})),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

// With negotiate version 0, the upgrade's id comes from the connectionId, not a connection token.
TEST_F(HubConnectionTest, VersionZeroNegotiateUsesTheConnectionId) {
    TestHub::NegotiateReply reply;
    reply.negotiateVersion = 0;
    hub.scriptNegotiate({reply});
    auto connection = connectOpen(hub.url());
    auto all = hub.requests();
    auto upgrade = std::ranges::find_if(all, [](const auto& r) { return r.webSocketUpgrade; });
    ASSERT_NE(upgrade, all.end());
    EXPECT_EQ(upgrade->target, "/hubs/customer?id=connection-1");
}

struct FailureCase {
    const char* name;
    std::vector<TestHub::NegotiateReply> replies;
    std::string expectedText;
};

class NegotiateFailureTest : public HubConnectionTest, public ::testing::WithParamInterface<FailureCase> {};

// A failed negotiate raises only the fail event, with no close, and leaves the connection
// disconnected.
TEST_P(NegotiateFailureTest, FailsToOpen) {
    hub.scriptNegotiate(GetParam().replies);
    auto connection = connect(options(hub.url()));
    ASSERT_TRUE(recorder->waitFor("fail"));
    EXPECT_NE(recorder->detail("fail").find(GetParam().expectedText), std::string::npos) << recorder->detail("fail");
    EXPECT_EQ(recorder->events().size(), 1u);
    EXPECT_EQ(connection->state(), QuorvaneSignalR::ConnectionState::disconnected);
}

TestHub::NegotiateReply errorReply() {
    TestHub::NegotiateReply reply;
    reply.kind = TestHub::NegotiateReply::Kind::errorMessage;
    reply.error = "Negotiate refused by policy.";
    return reply;
}

TestHub::NegotiateReply statusReply(int status) {
    TestHub::NegotiateReply reply;
    reply.kind = TestHub::NegotiateReply::Kind::httpStatus;
    reply.status = status;
    return reply;
}

// Three cases fail here: an error field in the reply, an HTTP 401 status, and a reply offering
// neither transport.
INSTANTIATE_TEST_SUITE_P(Negotiate, NegotiateFailureTest,
                         ::testing::Values(FailureCase{"ErrorReply", {errorReply()}, "Negotiate refused by policy."},
                                           FailureCase{"HttpStatus", {statusReply(401)}, "status code 401"},
                                           FailureCase{"NoTransport",
                                                       {[] {
                                                           TestHub::NegotiateReply reply;
                                                           reply.offerWebSockets = false;
                                                           reply.offerLongPolling = false;
                                                           return reply;
                                                       }()},
                                                       "transports"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HubConnectionTest, EndlessRedirectsAreBounded) {
    TestHub::NegotiateReply redirect;
    redirect.kind = TestHub::NegotiateReply::Kind::redirect;
    redirect.redirectUrl = hub.url("/again");
    // Every one of the 150 scripted replies redirects. 101 negotiate requests mean 100 redirects
    // were followed before the limit failed the start.
    hub.scriptNegotiate(std::vector<TestHub::NegotiateReply>(150, redirect));
    auto connection = connect(options(hub.url()));
    ASSERT_TRUE(recorder->waitFor("fail"));
    EXPECT_NE(recorder->detail("fail").find("redirection limit"), std::string::npos);
    EXPECT_EQ(hub.negotiateRequests().size(), 101u);
}

TEST_F(HubConnectionTest, HandshakeErrorFailsTheOpen) {
    // A handshake reply carrying an error fails the open, and the server's text appears in the
    // detail.
    hub.setHandshakeReply(std::string(R"({"error":"Protocol not supported."})") + "\x1e");
    auto connection = connect(options(hub.url()));
    ASSERT_TRUE(recorder->waitFor("fail"));
    EXPECT_NE(recorder->detail("fail").find("Protocol not supported."), std::string::npos);
}

TEST_F(HubConnectionTest, OpenFailsWhenNothingListens) {
    std::uint16_t port;
    {
        boost::asio::io_context io;
        // Binding to port 0 takes a free port. Closing the acceptor at the end of the scope frees
        // it again, so nothing listens there.
        boost::asio::ip::tcp::acceptor probe(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
        port = probe.local_endpoint().port();
    }
    auto connection = connect(options("ws://127.0.0.1:" + std::to_string(port) + "/hub"));
    ASSERT_TRUE(recorder->waitFor("fail"));
    // A refused connection gives exactly one fail event, raised on the callback queue.
    EXPECT_EQ(recorder->events(), std::vector<std::string>{"fail"});
    EXPECT_FALSE(recorder->everOffQueue());
}

TEST_F(HubConnectionTest, StopDuringNegotiateClosesWithoutError) {
    TestHub::NegotiateReply hang;
    hang.kind = TestHub::NegotiateReply::Kind::hang;
    hub.scriptNegotiate({hang});
    auto connection = connect(options(hub.url()));
    // Waiting for the first request makes stop() arrive while the negotiate reply is still held.
    ASSERT_TRUE(hub.waitForRequestCount(1));
    connection->stop();
    ASSERT_TRUE(recorder->waitFor("close"));
    EXPECT_EQ(recorder->events(), std::vector<std::string>{"close"});
    // Stopping during negotiate closes with no error and never reports a failure to open.
    EXPECT_EQ(recorder->detail("close"), "");
}

TEST_F(HubConnectionTest, StopDuringHandshakeClosesWithoutError) {
    // The hub never answers, so stop() lands while the client is still waiting for the handshake.
    hub.setAnswersHandshake(false);
    auto connection = connect(options(hub.url()));
    ASSERT_TRUE(hub.waitForHandshake());
    connection->stop();
    ASSERT_TRUE(recorder->waitFor("close"));
    EXPECT_EQ(recorder->events(), std::vector<std::string>{"close"});
    EXPECT_TRUE(hub.waitForClientClosed());
}

TEST_F(HubConnectionTest, NothingButTheCloseFollowsStop) {
    auto made = HubConnection::make(options(hub.url()));
    auto connection = *made;
    // The handler captures the local connection by reference and stops it from inside a dispatch.
    connection->on("kick", [this, &connection] {
        recorder->add("kick");
        connection->stop();
    });
    connection->on("stateUpdated", [this](const nlohmann::json&) { recorder->add("state"); });
    connection->start();
    ASSERT_TRUE(recorder->waitFor("open"));

    // Both invocations arrive in one frame. The stateUpdated queued behind kick must not reach its
    // handler once stop() has run.
    hub.sendFrames({std::string(R"({"type":1,"target":"kick","arguments":[]})") + "\x1e" +
                    R"({"type":1,"target":"stateUpdated","arguments":[{}]})" + "\x1e"});
    ASSERT_TRUE(recorder->waitFor("close"));
    EXPECT_TRUE(hub.waitForClientClosed());
    // A later invocation and a second stop() must add nothing. Draining the queue first lets any
    // stray delivery show up before the check.
    hub.sendInvocation("stateUpdated", nlohmann::json::array({{}}));
    connection->stop();
    queue->waitUntilIdle();
    EXPECT_EQ(recorder->events(), (std::vector<std::string>{"open", "kick", "close"}));
}

TEST_F(HubConnectionTest, ADestroyedConnectionDeliversNothing) {
    // The shared future is copied into the blocking item, which holds the queue until gate is set.
    auto gate = std::make_shared<std::promise<void>>();
    queue->async([opened = gate->get_future().share()] { opened.wait(); });
    {
        auto connection = connect(options(hub.url()));
        ASSERT_TRUE(hub.waitForHandshake());
        // The open is queued behind the blocked item; the connection goes away first.
    }
    gate->set_value();
    // Once the queue is released and drained, nothing may have reached the recorder.
    queue->waitUntilIdle();
    EXPECT_TRUE(recorder->events().empty());
}

TEST_F(HubConnectionTest, TokensNeverReachTheLog) {
    // The sink holds the last 1,000 formatted lines, and the trace level lets every connection
    // message reach it.
    auto lines = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(1000);
    QuorvanePlatform::Log::setDestination(lines);
    QuorvanePlatform::Log::logger().set_level(spdlog::level::trace);
    {
        // Long polling puts the connection token in the poll URLs, which is why it is forced here.
        hub.setRefusesWebSockets(true);
        hub.setPollHold(100ms);
        auto settings = options(hub.url());
        settings.minimumLogLevel = QuorvaneSignalR::LogLevel::debug;
        auto connection = connect(settings);
        ASSERT_TRUE(recorder->waitFor("open"));
        hub.sendInvocation("notRegistered", nlohmann::json::array());
        hub.sendClose("bye");
        ASSERT_TRUE(recorder->waitFor("close"));
    }
    // The global logger's level and destination are restored, so later tests log as usual.
    QuorvanePlatform::Log::logger().set_level(spdlog::level::info);
    QuorvanePlatform::Log::restoreDefaultDestination();
    auto captured = lines->last_formatted();
    ASSERT_FALSE(captured.empty());
    bool warnedAboutMethod = false;
    for (const auto& line : captured) {
        EXPECT_EQ(line.find(accessToken), std::string::npos) << line;
        EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
        // The connection token is checked both as plain text and in percent-encoded form, where
        // %2d stands for the hyphen.
        EXPECT_EQ(line.find("secret%2dtoken"), std::string::npos) << line;
        if (line.find("notRegistered") != std::string::npos) warnedAboutMethod = true;
    }
    // A warning about the unregistered method must appear, which shows the sink captured the
    // connection's output.
    EXPECT_TRUE(warnedAboutMethod);
    EXPECT_EQ(recorder->detail("close").find("secret-token"), std::string::npos);
}

TEST_F(HubConnectionTest, DiagnosticsBelowTheMinimumLevelAreDropped) {
    auto lines = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(100);
    QuorvanePlatform::Log::setDestination(lines);
    {
        auto settings = options(hub.url());
        // At the error level, the unregistered-method warning and any ping diagnostics must not
        // reach the sink.
        settings.minimumLogLevel = QuorvaneSignalR::LogLevel::error;
        auto connection = connect(settings);
        ASSERT_TRUE(recorder->waitFor("open"));
        hub.sendInvocation("notRegistered", nlohmann::json::array());
        hub.sendPing();
        connection->stop();
        ASSERT_TRUE(recorder->waitFor("close"));
    }
    QuorvanePlatform::Log::restoreDefaultDestination();
    for (const auto& line : lines->last_formatted()) {
        EXPECT_EQ(line.find("notRegistered"), std::string::npos) << line;
    }
}

}  // namespace
