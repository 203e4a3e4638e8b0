/*
 * Models the stored replay settings: two optional flags and an optional list of RawLabel entries.
 * Each label carries an id, a name, a colour string and a system flag, all optional. fields() maps
 * members to JSON keys of the same name, and operator== compares the labels element by element.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// One label of the stored session-replay settings.
struct RawLabel {
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> color;
    std::optional<bool> isSystemLabel;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("id", &RawLabel::id),
            QuorvaneRuntime::field("name", &RawLabel::name),
            QuorvaneRuntime::field("color", &RawLabel::color),
            QuorvaneRuntime::field("isSystemLabel", &RawLabel::isSystemLabel),
        };
    }
    bool operator==(const RawLabel&) const = default;
};

// The stored session-replay settings (`replaysConfig` of the meta document).
struct RawSessionReplayConfig {
    std::optional<bool> noReplayRecordingByDefault;
    std::optional<bool> skipDeletion;
    // The labels are a vector, so order and duplicates are kept. Nothing here enforces unique ids,
    // and the same labels in another order compare unequal.
    std::optional<std::vector<RawLabel>> labels;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("noReplayRecordingByDefault", &RawSessionReplayConfig::noReplayRecordingByDefault),
            QuorvaneRuntime::field("skipDeletion", &RawSessionReplayConfig::skipDeletion),
            QuorvaneRuntime::field("labels", &RawSessionReplayConfig::labels),
        };
    }
    bool operator==(const RawSessionReplayConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
