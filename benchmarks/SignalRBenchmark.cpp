// Fire-and-forget invocation throughput over loopback WebSockets, our client against the
// official SignalR JavaScript client (Node) on in-process test hubs. Both clients connect once
// and stay connected (one Node process per benchmark), are warmed up with untimed rounds, and
// are then timed the same way, at the hub, in alternating rounds: from the first send (for the
// JavaScript client, from the hub's "go" invocation) until the hub has received every message.
// Each round gives one ratio (official time / our time; above 1 means ours is faster); the
// benchmark reports their minimum and median, and the median rates.
#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "loopback/TestHub.h"
#include "platform/dispatch/DispatchQueue.h"
#include "signalr/HubConnection.h"
#include "tests/support/NodeProcess.h"

namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;
using testsupport::NodeProcess;
using testsupport::TestHub;

// Upper bound on every wait here (open, handshake, receipt of a round), so a stuck client ends as
// a skipped benchmark instead of a hung process.
constexpr auto generous = 300s;
constexpr int warmUpRounds = 3;

// Turns the connection's open and failed-to-open callbacks into one boolean that the connecting
// thread can block on; closing is ignored.
class OpenWaiter : public QuorvaneSignalR::HubConnectionDelegate {
public:
    void connectionDidOpen(QuorvaneSignalR::HubConnection&) override { opened_.set_value(true); }
    void connectionDidFailToOpen(QuorvaneSignalR::HubConnection&, const QuorvaneSignalR::HubError&) override {
        opened_.set_value(false);
    }
    void connectionDidClose(QuorvaneSignalR::HubConnection&, const std::optional<QuorvaneSignalR::HubError>&) override {
    }
    // True only when a callback arrived within the limit and it was the open one; on timeout get()
    // is not called.
    bool wait() { return future_.wait_for(generous) == std::future_status::ready && future_.get(); }

private:
    std::promise<bool> opened_;
    // Declared after opened_ so that the promise exists when its future is taken during
    // construction.
    std::future<bool> future_ = opened_.get_future();
};

class OurClient {
public:
    // Fails if the connection cannot be made; otherwise starts it and blocks until the waiter
    // hears open or failure, with callbacks delivered on the serial queue.
    bool connect() {
        QuorvaneSignalR::HubConnectionOptions options;
        options.url = hub_.url();
        options.accessTokenProvider = [] { return std::string("benchmark-token"); };
        options.callbackQueue = queue_;
        options.delegate = waiter_;
        options.minimumLogLevel = QuorvaneSignalR::LogLevel::error;
        auto connection = QuorvaneSignalR::HubConnection::make(options);
        if (!connection) return false;
        connection_ = std::move(*connection);
        connection_->start();
        return waiter_->wait();
    }

    // The counter is reset and the argument array is built before the clock starts; sends are
    // fire-and-forget, so the time runs until the hub has counted all count messages, or nullopt
    // after the limit.
    std::optional<Seconds> round(int count, const std::string& payload) {
        hub_.resetReceived();
        auto arguments = nlohmann::json::array({payload});
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i) connection_->send("bench", arguments);
        if (!hub_.waitForReceivedCount(count, generous)) return std::nullopt;
        return std::chrono::steady_clock::now() - start;
    }

    // Stops only a connection that connect() actually made.
    ~OurClient() {
        if (connection_) connection_->stop();
    }

private:
    TestHub hub_;
    std::shared_ptr<QuorvanePlatform::DispatchQueue> queue_ =
        QuorvanePlatform::DispatchQueue::makeSerial("benchmark.callbacks");
    std::shared_ptr<OpenWaiter> waiter_ = std::make_shared<OpenWaiter>();
    std::shared_ptr<QuorvaneSignalR::HubConnection> connection_;
};

class OfficialClient {
public:
    // Launches Node on interop.mjs with the hub's URL and "bench"; connected once the process
    // started and the hub saw its handshake.
    bool connect() {
        client_ = std::make_unique<NodeProcess>(QUORVANE_INTEROP_DIR, "interop.mjs",
                                                std::vector<std::string>{hub_.url(), "bench"});
        return client_->started() && hub_.waitForHandshake(generous);
    }

    // Only count and size travel to Node; the clock starts before the "go" invocation, so its trip
    // to the client is inside the measured time.
    std::optional<Seconds> round(int count, std::size_t size) {
        hub_.resetReceived();
        auto start = std::chrono::steady_clock::now();
        hub_.sendInvocation("go", nlohmann::json::array({count, size}));
        if (!hub_.waitForReceivedCount(count, generous)) return std::nullopt;
        return std::chrono::steady_clock::now() - start;
    }

    // Asks the script to finish and gives the process up to 10 s to exit.
    ~OfficialClient() {
        if (!client_) return;
        hub_.sendInvocation("finish", nlohmann::json::array());
        client_->wait(10s);
    }

private:
    TestHub hub_;
    std::unique_ptr<NodeProcess> client_;
};

// Sorts its own copy: {3, 1, 2} gives 2, and {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void compareClients(benchmark::State& state, int count, std::size_t size) {
    if (!NodeProcess::available(QUORVANE_INTEROP_DIR)) {
        state.SkipWithError("node or tests/interop/node_modules is missing (npm ci there)");
        return;
    }
    const std::string payload(size, 'x');
    OurClient ours;
    OfficialClient official;
    // Because of short-circuiting, the Node client is not launched if ours fails to connect.
    if (!ours.connect() || !official.connect()) {
        state.SkipWithError("a client did not connect");
        return;
    }
    for (int i = 0; i < warmUpRounds; ++i) {
        if (!ours.round(count, payload) || !official.round(count, size)) {
            state.SkipWithError("a client did not deliver every message while warming up");
            return;
        }
    }
    std::vector<double> ratios, ourRates, officialRates;
    // Ours runs first in each iteration; official 0.5 s against ours 0.25 s gives a ratio of 2,
    // and our time is what the framework reports as the iteration time.
    for (auto _ : state) {
        auto ourTime = ours.round(count, payload);
        auto officialTime = official.round(count, size);
        if (!ourTime || !officialTime) {
            state.SkipWithError("a client did not deliver every message");
            return;
        }
        ratios.push_back(officialTime->count() / ourTime->count());
        ourRates.push_back(count / ourTime->count());
        officialRates.push_back(count / officialTime->count());
        state.SetIterationTime(ourTime->count());
    }
    // The ratios cannot be empty here because the run loop ended normally with a fixed number of
    // iterations.
    state.counters["ratio_min"] = *std::ranges::min_element(ratios);
    state.counters["ratio_median"] = median(ratios);
    state.counters["ours_msgs_per_s"] = median(ourRates);
    state.counters["official_msgs_per_s"] = median(officialRates);
    state.counters["payload_bytes"] = static_cast<double>(size);
}

// Many tiny messages: 20,000 invocations of 16 bytes each.
void BM_SmallInvocations(benchmark::State& state) { compareClients(state, 20'000, 16); }

// Few large ones: 200 invocations of 150 × 1024 = 153,600 bytes.
void BM_LargeStringInvocations(benchmark::State& state) { compareClients(state, 200, 150 * 1024); }

}  // namespace

// Nine iterations give nine ratios, whose median is the middle one.
BENCHMARK(BM_SmallInvocations)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeStringInvocations)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
