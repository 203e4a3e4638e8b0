// Fire-and-forget invocation throughput over loopback WebSockets, our client against the
// official SignalR JavaScript client (Node) on the same in-process test hub. Both are timed
// the same way, at the hub: from the first send (for the JavaScript client, from the hub's
// "go" invocation) until the hub has received every message. Each run reports both rates
// and their ratio (ours / official; above 1 means ours is faster).
#include <chrono>
#include <future>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/DispatchQueue.h"
#include "signalr/HubConnection.h"
#include "tests/support/NodeProcess.h"
#include "tests/support/TestHub.h"

namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;
using testsupport::NodeProcess;
using testsupport::TestHub;

constexpr auto generous = 300s;

class OpenWaiter : public signalr::HubConnectionDelegate {
public:
    void connectionDidOpen(signalr::HubConnection&) override { opened_.set_value(true); }
    void connectionDidFailToOpen(signalr::HubConnection&, const signalr::HubError&) override {
        opened_.set_value(false);
    }
    void connectionDidClose(signalr::HubConnection&,
                            const std::optional<signalr::HubError>&) override {}
    bool wait() { return future_.wait_for(generous) == std::future_status::ready && future_.get(); }

private:
    std::promise<bool> opened_;
    std::future<bool> future_ = opened_.get_future();
};

std::optional<Seconds> timeOurClient(TestHub& hub, int count, const std::string& payload) {
    auto queue = platform::DispatchQueue::makeSerial("benchmark.callbacks");
    auto waiter = std::make_shared<OpenWaiter>();
    signalr::HubConnectionOptions options;
    options.url = hub.url();
    options.accessTokenProvider = [] { return std::string("benchmark-token"); };
    options.callbackQueue = queue;
    options.delegate = waiter;
    options.minimumLogLevel = signalr::LogLevel::error;
    auto connection = signalr::HubConnection::make(options);
    if (!connection) return std::nullopt;
    (*connection)->start();
    if (!waiter->wait()) return std::nullopt;
    hub.resetReceived();
    auto arguments = nlohmann::json::array({payload});
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) (*connection)->send("bench", arguments);
    if (!hub.waitForReceivedCount(count, generous)) return std::nullopt;
    Seconds elapsed = std::chrono::steady_clock::now() - start;
    (*connection)->stop();
    return elapsed;
}

std::optional<Seconds> timeOfficialClient(TestHub& hub, int count, std::size_t size) {
    NodeProcess client(QUORVANE_INTEROP_DIR, "interop.mjs", {hub.url(), "bench"});
    auto before = hub.connectionCount();
    if (!client.started() || !hub.waitForHandshake(generous)) return std::nullopt;
    // The handshake that counts is the new client's, not the earlier one's.
    if (hub.connectionCount() == before) return std::nullopt;
    hub.resetReceived();
    auto start = std::chrono::steady_clock::now();
    hub.sendInvocation("go", nlohmann::json::array({count, size}));
    if (!hub.waitForReceivedCount(count, generous)) return std::nullopt;
    Seconds elapsed = std::chrono::steady_clock::now() - start;
    hub.sendInvocation("finish", nlohmann::json::array());
    client.wait(generous);
    return elapsed;
}

void compareClients(benchmark::State& state, int count, std::size_t size) {
    if (!NodeProcess::available(QUORVANE_INTEROP_DIR)) {
        state.SkipWithError("node or tests/interop/node_modules is missing (npm ci there)");
        return;
    }
    const std::string payload(size, 'x');
    Seconds ours{0};
    Seconds official{0};
    for (auto _ : state) {
        TestHub oursHub;
        auto ourTime = timeOurClient(oursHub, count, payload);
        TestHub officialHub;
        auto officialTime = timeOfficialClient(officialHub, count, size);
        if (!ourTime || !officialTime) {
            state.SkipWithError("a client did not connect or deliver every message");
            return;
        }
        ours += *ourTime;
        official += *officialTime;
        state.SetIterationTime(ourTime->count());
    }
    double messages = static_cast<double>(count) * static_cast<double>(state.iterations());
    double bytes = messages * static_cast<double>(size);
    state.counters["ours_msgs_per_s"] = messages / ours.count();
    state.counters["official_msgs_per_s"] = messages / official.count();
    state.counters["ours_bytes_per_s"] = bytes / ours.count();
    state.counters["official_bytes_per_s"] = bytes / official.count();
    state.counters["ratio_ours_to_official"] = official.count() / ours.count();
}

void BM_SmallInvocations(benchmark::State& state) {
    compareClients(state, 20'000, 16);
}

void BM_LargeStringInvocations(benchmark::State& state) {
    compareClients(state, 200, 150 * 1024);
}

}  // namespace

BENCHMARK(BM_SmallInvocations)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeStringInvocations)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
