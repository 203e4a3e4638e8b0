#pragma once

// Small records that exercise every rule of the record engine.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Date.h"
#include "runtime/Coding.h"

namespace testrecords {

enum class Mood { happy, deepBlue };
constexpr auto wireCases(Mood) {
    return std::array{runtime::enumCase(Mood::happy, "Happy"), runtime::enumCase(Mood::deepBlue, "DeepBlue")};
}

// Reads integer codes as well as its wire texts.
enum class Source { tabSwitch, tabOpen, participantUpdated, meetingLeft };
constexpr auto wireCases(Source) {
    return std::array{
        runtime::enumCase(Source::tabSwitch, "TabSwitch", {-1}),
        runtime::enumCase(Source::tabOpen, "TabOpen", {0}),
        runtime::enumCase(Source::participantUpdated, "ParticipantUpdated", {11, 99}),
        runtime::enumCase(Source::meetingLeft, "MeetingLeft", {21, 109, 202}),
    };
}

struct Track {
    std::string state;
    std::optional<bool> blocked;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("state", &Track::state),
            runtime::field("blocked", &Track::blocked),
        };
    }
    bool operator==(const Track&) const = default;
};

struct Participant {
    std::string id;
    std::optional<std::vector<Track>> tracks;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("id", &Participant::id),
            runtime::field("tracks", &Participant::tracks),
        };
    }
    bool operator==(const Participant&) const = default;
};

struct Sample {
    std::string name;
    std::optional<std::string> nickname;
    std::int64_t count = 0;
    std::optional<double> ratio;
    bool enabled = false;
    Mood mood = Mood::happy;
    std::optional<Source> source;
    std::optional<runtime::Bytes> payload;
    std::optional<platform::Date> created;
    std::vector<Participant> participants;
    std::optional<std::map<std::string, runtime::AnyJSON>> customData;
    std::optional<std::string> _if;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("name", &Sample::name),
            runtime::field("nickname", &Sample::nickname),
            runtime::field("count", &Sample::count),
            runtime::field("ratio", &Sample::ratio),
            runtime::field("enabled", &Sample::enabled),
            runtime::field("mood", &Sample::mood),
            runtime::field("source", &Sample::source),
            runtime::field("payload", &Sample::payload),
            runtime::field("created", &Sample::created),
            runtime::field("participants", &Sample::participants),
            runtime::field("customData", &Sample::customData),
            runtime::field("if", &Sample::_if),
        };
    }
    bool operator==(const Sample&) const = default;
};

// A record with a required date, for the two date roads.
struct Stamp {
    platform::Date at;
    std::optional<platform::Date> until;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("at", &Stamp::at),
            runtime::field("until", &Stamp::until),
        };
    }
    bool operator==(const Stamp&) const = default;
};

}  // namespace testrecords
