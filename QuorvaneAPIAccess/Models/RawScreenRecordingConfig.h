/*
 * Models the stored screen-recording settings with the same tree shape and JSON keys as the
 * resolved types in OrganisationScreenRecordingConfig.h. Here every member is optional, including
 * the three that are plain values there: whiteListDeleteSelectors, limit and fullSnapshotDebounce.
 * RawScreenRecordingConfig holds the optional sections, and RawCanvasConfig nests
 * RawUrlOptionsConfig. Each struct's fields() pairs a key with a member pointer in declaration
 * order, and the defaulted operator== compares each tree member by member.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The stored content masking; every field optional.
struct RawContentMaskingConfig {
    std::optional<bool> enabled;
    std::optional<bool> maskAllInputs;
    std::optional<std::vector<std::string>> blockSelectors;
    std::optional<std::vector<std::string>> maskSelectors;
    // This list is optional here but a plain vector in ContentMaskingConfig, so a stored document
    // may omit it, while the resolved form always holds a list, possibly empty.
    std::optional<std::vector<std::string>> whiteListDeleteSelectors;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("enabled", &RawContentMaskingConfig::enabled),
            QuorvaneRuntime::field("maskAllInputs", &RawContentMaskingConfig::maskAllInputs),
            QuorvaneRuntime::field("blockSelectors", &RawContentMaskingConfig::blockSelectors),
            QuorvaneRuntime::field("maskSelectors", &RawContentMaskingConfig::maskSelectors),
            QuorvaneRuntime::field("whiteListDeleteSelectors", &RawContentMaskingConfig::whiteListDeleteSelectors),
        };
    }
    bool operator==(const RawContentMaskingConfig&) const = default;
};

// The stored additional-full-snapshot settings.
struct RawAdditionalFullSnapshotsConfig {
    std::optional<bool> enabled;
    std::optional<std::int64_t> interval;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("enabled", &RawAdditionalFullSnapshotsConfig::enabled),
            QuorvaneRuntime::field("interval", &RawAdditionalFullSnapshotsConfig::interval),
        };
    }
    bool operator==(const RawAdditionalFullSnapshotsConfig&) const = default;
};

// The stored URL options of the canvas settings.
struct RawUrlOptionsConfig {
    std::optional<std::string> type;
    // A NaN quality makes operator== report the struct unequal to itself, because every double
    // comparison with NaN is false.
    std::optional<double> quality;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("type", &RawUrlOptionsConfig::type),
            QuorvaneRuntime::field("quality", &RawUrlOptionsConfig::quality),
        };
    }
    bool operator==(const RawUrlOptionsConfig&) const = default;
};

// The stored canvas settings.
struct RawCanvasConfig {
    std::optional<bool> enabled;
    // samplingInterval is a signed 64-bit integer with no range check here, so zero or negative
    // values are kept as stored.
    std::optional<std::int64_t> samplingInterval;
    std::optional<RawUrlOptionsConfig> urlOptions;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("enabled", &RawCanvasConfig::enabled),
            QuorvaneRuntime::field("samplingInterval", &RawCanvasConfig::samplingInterval),
            QuorvaneRuntime::field("urlOptions", &RawCanvasConfig::urlOptions),
        };
    }
    bool operator==(const RawCanvasConfig&) const = default;
};

// The stored large-mutation limits; every field optional.
struct RawLargeMutationsConfig {
    // Both limits are optional and default to nullopt here, whereas LargeMutationsConfig defaults
    // them to 0. Only on this side can an absent stored limit be told apart from a stored 0.
    std::optional<std::int64_t> limit;
    std::optional<std::int64_t> fullSnapshotDebounce;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("limit", &RawLargeMutationsConfig::limit),
            QuorvaneRuntime::field("fullSnapshotDebounce", &RawLargeMutationsConfig::fullSnapshotDebounce),
        };
    }
    bool operator==(const RawLargeMutationsConfig&) const = default;
};

// The stored screen-recording settings (`screenRecordingConfig` of the meta document).
struct RawScreenRecordingConfig {
    std::optional<bool> inlineStylesheet;
    std::optional<RawContentMaskingConfig> contentMasking;
    std::optional<RawAdditionalFullSnapshotsConfig> additionalFullSnapshots;
    std::optional<RawCanvasConfig> canvas;
    // With every section optional, a default-built RawScreenRecordingConfig has all five members
    // absent and equals any other default-built instance.
    std::optional<RawLargeMutationsConfig> largeMutations;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("inlineStylesheet", &RawScreenRecordingConfig::inlineStylesheet),
            QuorvaneRuntime::field("contentMasking", &RawScreenRecordingConfig::contentMasking),
            QuorvaneRuntime::field("additionalFullSnapshots", &RawScreenRecordingConfig::additionalFullSnapshots),
            QuorvaneRuntime::field("canvas", &RawScreenRecordingConfig::canvas),
            QuorvaneRuntime::field("largeMutations", &RawScreenRecordingConfig::largeMutations),
        };
    }
    bool operator==(const RawScreenRecordingConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
