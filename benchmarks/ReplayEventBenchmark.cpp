// What turning one frame into a hub "event" message costs beyond compressing its bytes. The
// ratio benchmark times, within one run, the whole event and zlib alone on the same JPEG bytes
// and reports event time / zlib time.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "QuorvaneAPIAcceptor/Models/CustomerEvent.h"
#include "QuorvaneSDK/Network/PayloadTransport.h"
#include "QuorvaneSDK/Network/ReplayTemplate.h"
#include "runtime/HubCoding.h"

namespace {

using QuorvaneSDK::PayloadTransport;
using QuorvaneSDK::ReplayTemplate;

// 60 KB that compress about as badly as JPEG data does, between JPEG's start and end markers.
std::vector<std::uint8_t> jpegLikeFrame() {
    std::vector<std::uint8_t> bytes(60 * 1024);
    std::mt19937 random(7);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    bytes[0] = 0xFF, bytes[1] = 0xD8, bytes[2] = 0xFF, bytes[3] = 0xE0;
    bytes[bytes.size() - 2] = 0xFF, bytes[bytes.size() - 1] = 0xD9;
    return bytes;
}

// The hub message text that carries the frame, as the realtime session builds it.
std::string eventMessage(const std::vector<std::uint8_t>& jpeg) {
    constexpr std::int64_t timestamp = 1'700'000'000'000;
    auto replay = ReplayTemplate::frameEvent(ReplayTemplate::incremental, jpeg, timestamp);
    QuorvaneAPIAcceptor::CustomerEvent event{std::nullopt, QuorvaneAPIAcceptor::EventType::rrwebother,
                                             PayloadTransport::encode(*replay), timestamp};
    nlohmann::json message = {{"type", 1}, {"target", "event"}, {"arguments", nlohmann::json::array({*QuorvaneRuntime::encodeHubArgument(event)})}};
    return message.dump();
}

double secondsOf(auto&& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ReplayEventVersusZlibAlone(benchmark::State& state) {
    const auto jpeg = jpegLikeFrame();
    double event = 0;
    double zlib = 0;
    for (auto _ : state) {
        event += secondsOf([&] { benchmark::DoNotOptimize(eventMessage(jpeg)); });
        zlib += secondsOf([&] { benchmark::DoNotOptimize(PayloadTransport::zlibCompress(jpeg)); });
    }
    state.counters["event_over_zlib"] = event / zlib;
    state.counters["message_bytes"] = static_cast<double>(eventMessage(jpeg).size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * jpeg.size()));
}
BENCHMARK(ReplayEventVersusZlibAlone)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
