// The record engine's cost over plain JSON handling. Each ratio benchmark times, within one
// run, the engine and nlohmann on the same text and reports engine time / nlohmann time.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/JSONCoder.h"

namespace {

enum class TrackState { playable, off, blocked };
// Gives each case's JSON string. The unnamed parameter only selects this overload by its type.
constexpr auto wireCases(TrackState) {
    return std::array{QuorvaneRuntime::enumCase(TrackState::playable, "Playable"),
                      QuorvaneRuntime::enumCase(TrackState::off, "Off"),
                      QuorvaneRuntime::enumCase(TrackState::blocked, "Blocked")};
}

struct Track {
    TrackState state = TrackState::off;
    std::optional<std::string> subscribed;
    std::optional<bool> blocked;

    // Pairs each member with its JSON key, in the order the members are declared.
    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("state", &Track::state),
                          QuorvaneRuntime::field("subscribed", &Track::subscribed),
                          QuorvaneRuntime::field("blocked", &Track::blocked)};
    }
    bool operator==(const Track&) const = default;
};

struct Participant {
    std::string id;
    std::string name;
    std::int64_t joinedAt = 0;
    std::optional<double> volume;
    std::vector<Track> tracks;
    // lastSeen is written and read through the fixture's formatted date strategy.
    std::optional<QuorvanePlatform::Date> lastSeen;
    std::optional<std::map<std::string, QuorvaneRuntime::AnyJSON>> customData;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("id", &Participant::id),
                          QuorvaneRuntime::field("name", &Participant::name),
                          QuorvaneRuntime::field("joinedAt", &Participant::joinedAt),
                          QuorvaneRuntime::field("volume", &Participant::volume),
                          QuorvaneRuntime::field("tracks", &Participant::tracks),
                          QuorvaneRuntime::field("lastSeen", &Participant::lastSeen),
                          QuorvaneRuntime::field("customData", &Participant::customData)};
    }
    bool operator==(const Participant&) const = default;
};

struct Room {
    std::string id;
    bool eventsEnabled = false;
    std::vector<Participant> participants;
    std::optional<std::vector<std::uint8_t>> snapshot;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("id", &Room::id),
                          QuorvaneRuntime::field("eventsEnabled", &Room::eventsEnabled),
                          QuorvaneRuntime::field("participants", &Room::participants),
                          QuorvaneRuntime::field("snapshot", &Room::snapshot)};
    }
    bool operator==(const Room&) const = default;
};

Room makeRoom(int participantCount) {
    // The room has a 4096-byte snapshot filled with 0x5A.
    Room room{"room-1", true, {}, std::vector<std::uint8_t>(4096, 0x5A)};
    for (int i = 0; i < participantCount; ++i) {
        // For participant i, volume is set only when i is odd (i = 1 gives 1.5). joinedAt and
        // lastSeen come from the same millisecond count.
        Participant participant{"participant-" + std::to_string(i),
                                "Name " + std::to_string(i),
                                1'714'979'289'123 + i,
                                i % 2 ? std::optional(0.5 + i) : std::nullopt,
                                {},
                                QuorvanePlatform::Date::fromMillisecondsSince1970(1'714'979'289'123 + i),
                                std::map<std::string, QuorvaneRuntime::AnyJSON>{{"plan", "pro"}, {"seats", i}}};
        for (int t = 0; t < 4; ++t) {
            // Track t takes state t % 3, so the four tracks are playable, off, blocked, playable.
            // blocked is true for t = 0 and t = 2.
            participant.tracks.push_back(Track{static_cast<TrackState>(t % 3), "staged", t % 2 == 0});
        }
        room.participants.push_back(std::move(participant));
    }
    return room;
}

struct Fixture {
    QuorvaneRuntime::JSONEncoder encoder;
    QuorvaneRuntime::JSONDecoder decoder;
    Room room;
    std::string text;
    nlohmann::json parsed;

    // 2000 participants give 8000 tracks. The encoder and decoder share one formatter, so the
    // dates the encoder writes are the ones the decoder reads.
    Fixture() : room(makeRoom(2000)) {
        auto formatter = std::make_shared<QuorvaneRuntime::OpenISO8601DateFormatter>();
        encoder.options = {QuorvaneRuntime::DateEncodingStrategy::formatted, formatter};
        decoder.options = {QuorvaneRuntime::DateDecodingStrategy::formatted, formatter};
        auto bytes = encoder.encode(room);
        // text is the engine's own output, so decoding parses exactly what the engine writes.
        // parsed holds the same data for dump.
        text.assign(bytes->begin(), bytes->end());
        parsed = nlohmann::json::parse(text);
    }
};

const Fixture& fixture() {
    // The fixture is built once, on the first call, and shared by every benchmark. That call comes
    // before the timing loop, so the build is never timed.
    static const Fixture instance;
    return instance;
}

double secondsOf(auto&& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void DecodeThroughEngineVersusParse(benchmark::State& state) {
    const auto& f = fixture();
    double engine = 0;
    double plain = 0;
    for (auto _ : state) {
        // Both parts are timed in the same iteration. The counter is the ratio of the sums: 30 ms
        // of engine time against 10 ms of nlohmann time gives 3.
        engine += secondsOf([&] { benchmark::DoNotOptimize(f.decoder.decode<Room>(f.text)); });
        plain += secondsOf([&] { benchmark::DoNotOptimize(nlohmann::json::parse(f.text)); });
    }
    state.counters["engine_over_nlohmann"] = engine / plain;
    // One pass over the text is counted per iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(DecodeThroughEngineVersusParse)->Unit(benchmark::kMillisecond);

void EncodeThroughEngineVersusDump(benchmark::State& state) {
    const auto& f = fixture();
    double engine = 0;
    double plain = 0;
    for (auto _ : state) {
        engine += secondsOf([&] { benchmark::DoNotOptimize(f.encoder.encode(f.room)); });
        // The engine encodes the typed room, while nlohmann dumps its already parsed tree of the
        // same text.
        plain += secondsOf([&] { benchmark::DoNotOptimize(f.parsed.dump()); });
    }
    state.counters["engine_over_nlohmann"] = engine / plain;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.text.size()));
}
BENCHMARK(EncodeThroughEngineVersusDump)->Unit(benchmark::kMillisecond);

void HashAndCompareLargeRecord(benchmark::State& state) {
    const auto& f = fixture();
    // The copy is made before the loop, so only hashing and comparison are timed. The copy equals
    // the room, so the defaulted == has to compare every field.
    Room copy = f.room;
    for (auto _ : state) {
        benchmark::DoNotOptimize(QuorvaneRuntime::hashValue(f.room));
        benchmark::DoNotOptimize(copy == f.room);
    }
}
BENCHMARK(HashAndCompareLargeRecord)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
