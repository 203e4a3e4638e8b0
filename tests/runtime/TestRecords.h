/*
 * Declares record and enum types that the runtime's coding tests decode and encode. Each record
 * lists its wire keys in a static fields() tuple that pairs a key name with a member pointer. Each
 * enum maps its cases to wire texts through a wireCases overload, picked by the enum type of its
 * argument. Optional members mark keys that may be absent, and defaulted equality lets tests
 * compare whole decoded records.
 */
#pragma once

// Small records that exercise every rule of the record engine.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/foundation/Date.h"
#include "runtime/Coding.h"

namespace testrecords {

enum class Mood { happy, deepBlue };
// The parameter only selects this overload by type; its value is never read.
constexpr auto wireCases(Mood) {
    return std::array{QuorvaneRuntime::enumCase(Mood::happy, "Happy"),
                      QuorvaneRuntime::enumCase(Mood::deepBlue, "DeepBlue")};
}

// Reads integer codes as well as its wire texts.
enum class Source { tabSwitch, tabOpen, participantUpdated, meetingLeft };
// Each case lists the integer codes that also map to it: -1 reads as tabSwitch, 0 as tabOpen, 11
// or 99 as participantUpdated, and 21, 109 or 202 as meetingLeft.
constexpr auto wireCases(Source) {
    return std::array{
        QuorvaneRuntime::enumCase(Source::tabSwitch, "TabSwitch", {-1}),
        QuorvaneRuntime::enumCase(Source::tabOpen, "TabOpen", {0}),
        QuorvaneRuntime::enumCase(Source::participantUpdated, "ParticipantUpdated", {11, 99}),
        QuorvaneRuntime::enumCase(Source::meetingLeft, "MeetingLeft", {21, 109, 202}),
    };
}

// Nested record used inside Participant; blocked may be missing on the wire.
struct Track {
    std::string state;
    std::optional<bool> blocked;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("state", &Track::state),
            QuorvaneRuntime::field("blocked", &Track::blocked),
        };
    }
    bool operator==(const Track&) const = default;
};

struct Participant {
    std::string id;
    // Because the list is optional, a participant without one decodes, and under equality an
    // absent list differs from an empty one.
    std::optional<std::vector<Track>> tracks;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("id", &Participant::id),
            QuorvaneRuntime::field("tracks", &Participant::tracks),
        };
    }
    bool operator==(const Participant&) const = default;
};

// Covers each kind of member the engine handles: required and optional scalars, a required and an
// optional enum, bytes, dates, a vector of nested records, and a map of arbitrary JSON values.
struct Sample {
    std::string name;
    std::optional<std::string> nickname;
    // count, enabled and mood have defaults, so a default-constructed Sample has fixed values to
    // compare against.
    std::int64_t count = 0;
    std::optional<double> ratio;
    bool enabled = false;
    Mood mood = Mood::happy;
    std::optional<Source> source;
    std::optional<QuorvaneRuntime::Bytes> payload;
    std::optional<QuorvanePlatform::Date> created;
    std::vector<Participant> participants;
    std::optional<std::map<std::string, QuorvaneRuntime::AnyJSON>> customData;
    // A member cannot be named if, which is a C++ keyword, so fields() maps the wire key "if" onto
    // _if.
    std::optional<std::string> _if;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("name", &Sample::name),
            QuorvaneRuntime::field("nickname", &Sample::nickname),
            QuorvaneRuntime::field("count", &Sample::count),
            QuorvaneRuntime::field("ratio", &Sample::ratio),
            QuorvaneRuntime::field("enabled", &Sample::enabled),
            QuorvaneRuntime::field("mood", &Sample::mood),
            QuorvaneRuntime::field("source", &Sample::source),
            QuorvaneRuntime::field("payload", &Sample::payload),
            QuorvaneRuntime::field("created", &Sample::created),
            QuorvaneRuntime::field("participants", &Sample::participants),
            QuorvaneRuntime::field("customData", &Sample::customData),
            QuorvaneRuntime::field("if", &Sample::_if),
        };
    }
    bool operator==(const Sample&) const = default;
};

// A record with a required date, for the two date roads.
struct Stamp {
    QuorvanePlatform::Date at;
    std::optional<QuorvanePlatform::Date> until;

    // Key names match the member names, as in the other records, so a test can read the wire form
    // straight from the struct.
    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("at", &Stamp::at),
            QuorvaneRuntime::field("until", &Stamp::until),
        };
    }
    bool operator==(const Stamp&) const = default;
};

}  // namespace testrecords
