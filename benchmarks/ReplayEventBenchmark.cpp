// What turning one frame's JPEG into the text of its hub "event" message costs beyond compressing
// the event. The path is the SDK's: the realtime session's event writer, kept from frame to frame,
// fills the incremental template with the JPEG's base64, compresses the event's bytes with its
// kept zlib state and writes them into the invocation's text. The floor is zlib at level 9 of the
// same event's bytes, with its state and buffer made once. Both are warmed up, then timed in
// alternating rounds; each round gives one ratio (path time / floor time), as min and median.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "AlternatingRounds.h"
#include "QuorvaneAPIAcceptor/Models/EventType.h"
#include "QuorvaneSDK/Network/EventMessageWriter.h"
#include "QuorvaneSDK/Network/PayloadTransport.h"
#include "QuorvaneSDK/Network/ReplayTemplate.h"

namespace {

using QuorvaneSDK::PayloadTransport;
using QuorvaneSDK::ReplayTemplate;

constexpr std::int64_t timestamp = 1'700'000'000'000;
constexpr int eventsPerRound = 8;

// 60 KB that compress about as badly as JPEG data does, between JPEG's start and end markers.
std::vector<std::uint8_t> jpegLikeFrame() {
    std::vector<std::uint8_t> bytes(60 * 1024);
    std::mt19937 random(7);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    bytes[0] = 0xFF, bytes[1] = 0xD8, bytes[2] = 0xFF, bytes[3] = 0xE0;
    bytes[bytes.size() - 2] = 0xFF, bytes[bytes.size() - 1] = 0xD9;
    return bytes;
}

void EventMessageVersusZlibOfTheEvent(benchmark::State& state) {
    const auto jpeg = jpegLikeFrame();
    auto event = ReplayTemplate::frameEvent(ReplayTemplate::incremental, jpeg, timestamp);
    auto eventBytes = event ? PayloadTransport::latin1Bytes(*event) : std::nullopt;
    if (!eventBytes) return state.SkipWithError("no event bytes");
    QuorvaneSDK::EventMessageWriter writer;
    QuorvaneBenchmarks::KeptDeflate floor(eventBytes->size());

    bool failed = false;
    std::size_t messageSize = 0;
    auto path = [&] {
        auto message = writer.frameMessage(QuorvaneAPIAcceptor::EventType::rrwebother, ReplayTemplate::incremental,
                                           jpeg, timestamp, timestamp);
        failed = failed || !message;
        messageSize = message ? message->size() : 0;
        benchmark::DoNotOptimize(message);
    };
    auto least = [&] { benchmark::DoNotOptimize(floor.compress(*eventBytes)); };
    QuorvaneBenchmarks::alternate(state, eventsPerRound, path, least);
    if (failed) return state.SkipWithError("an event did not reach its message");
    state.counters["event_bytes"] = static_cast<double>(eventBytes->size());
    state.counters["message_bytes"] = static_cast<double>(messageSize);
}
BENCHMARK(EventMessageVersusZlibOfTheEvent)->Iterations(25)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
