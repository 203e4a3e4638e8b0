/*
 * Defines the partial screen-recording update and the small partial updates it nests: snapshot
 * settings, canvas settings with their URL options, and the content masking from its own header.
 * Every member is optional, and each struct lists its keys in fields(). The helper structs come
 * before UpdateScreenRecordingConfig because it holds them by value inside std::optional, which
 * needs complete types.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "QuorvaneAPIAccess/Models/UpdateContentMaskingConfig.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// A partial update of the additional-full-snapshot settings.
struct UpdateAdditionalFullSnapshotsConfig {
    std::optional<bool> enabled;
    // A plain integer with no range check; zero or negative values pass through unchanged.
    std::optional<std::int64_t> interval;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("enabled", &UpdateAdditionalFullSnapshotsConfig::enabled),
            QuorvaneRuntime::field("interval", &UpdateAdditionalFullSnapshotsConfig::interval),
        };
    }
    bool operator==(const UpdateAdditionalFullSnapshotsConfig&) const = default;
};

// A partial update of the canvas URL options.
struct UpdateURLOptionsConfig {
    std::optional<std::string> type;
    // A double, so equality is an exact floating-point comparison; a NaN quality makes a struct
    // unequal to itself.
    std::optional<double> quality;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("type", &UpdateURLOptionsConfig::type),
            QuorvaneRuntime::field("quality", &UpdateURLOptionsConfig::quality),
        };
    }
    bool operator==(const UpdateURLOptionsConfig&) const = default;
};

// A partial update of the canvas settings.
struct UpdateCanvasConfig {
    std::optional<bool> enabled;
    std::optional<std::int64_t> samplingInterval;
    // Nested one level deeper: canvas, then URL options, with each level independently absent or
    // present.
    std::optional<UpdateURLOptionsConfig> urlOptions;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("enabled", &UpdateCanvasConfig::enabled),
            QuorvaneRuntime::field("samplingInterval", &UpdateCanvasConfig::samplingInterval),
            QuorvaneRuntime::field("urlOptions", &UpdateCanvasConfig::urlOptions),
        };
    }
    bool operator==(const UpdateCanvasConfig&) const = default;
};

// A partial update of the screen-recording settings; it has no `largeMutations`.
struct UpdateScreenRecordingConfig {
    std::optional<bool> inlineStylesheet;
    std::optional<UpdateContentMaskingConfig> contentMasking;
    std::optional<UpdateAdditionalFullSnapshotsConfig> additionalFullSnapshots;
    std::optional<UpdateCanvasConfig> canvas;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("inlineStylesheet", &UpdateScreenRecordingConfig::inlineStylesheet),
            QuorvaneRuntime::field("contentMasking", &UpdateScreenRecordingConfig::contentMasking),
            QuorvaneRuntime::field("additionalFullSnapshots", &UpdateScreenRecordingConfig::additionalFullSnapshots),
            QuorvaneRuntime::field("canvas", &UpdateScreenRecordingConfig::canvas),
        };
    }
    bool operator==(const UpdateScreenRecordingConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
