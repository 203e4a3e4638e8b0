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
            runtime::field("id", &RawLabel::id),
            runtime::field("name", &RawLabel::name),
            runtime::field("color", &RawLabel::color),
            runtime::field("isSystemLabel", &RawLabel::isSystemLabel),
        };
    }
    bool operator==(const RawLabel&) const = default;
};

// The stored session-replay settings (`replaysConfig` of the meta document).
struct RawSessionReplayConfig {
    std::optional<bool> noReplayRecordingByDefault;
    std::optional<bool> skipDeletion;
    std::optional<std::vector<RawLabel>> labels;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("noReplayRecordingByDefault", &RawSessionReplayConfig::noReplayRecordingByDefault),
            runtime::field("skipDeletion", &RawSessionReplayConfig::skipDeletion),
            runtime::field("labels", &RawSessionReplayConfig::labels),
        };
    }
    bool operator==(const RawSessionReplayConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
