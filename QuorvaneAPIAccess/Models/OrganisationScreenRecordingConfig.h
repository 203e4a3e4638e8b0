/*
 * Models the resolved screen-recording settings as a tree. OrganisationScreenRecordingConfig holds
 * optional content-masking, extra-snapshot, canvas and large-mutation sections, and CanvasConfig
 * nests URLOptionsConfig. Each struct's fields() pairs a JSON key, spelled like its member, with a
 * member pointer for the QuorvaneRuntime coding layer. Each defaulted operator== compares members
 * in declaration order, so comparing two top-level configs walks the whole tree. Unlike their
 * stored counterparts in RawScreenRecordingConfig.h, whiteListDeleteSelectors and both
 * large-mutation counts are plain values rather than optionals.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// Content masking of the screen recording; `whiteListDeleteSelectors` is required.
struct ContentMaskingConfig {
    std::optional<bool> enabled;
    std::optional<bool> maskAllInputs;
    std::optional<std::vector<std::string>> blockSelectors;
    std::optional<std::vector<std::string>> maskSelectors;
    // As a plain vector it has no absent state. A default-built ContentMaskingConfig holds an
    // empty list here, and equality cannot tell an empty list from one never filled, while
    // RawContentMaskingConfig keeps the same key as an optional.
    std::vector<std::string> whiteListDeleteSelectors;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("enabled", &ContentMaskingConfig::enabled),
            QuorvaneRuntime::field("maskAllInputs", &ContentMaskingConfig::maskAllInputs),
            QuorvaneRuntime::field("blockSelectors", &ContentMaskingConfig::blockSelectors),
            QuorvaneRuntime::field("maskSelectors", &ContentMaskingConfig::maskSelectors),
            QuorvaneRuntime::field("whiteListDeleteSelectors", &ContentMaskingConfig::whiteListDeleteSelectors),
        };
    }
    bool operator==(const ContentMaskingConfig&) const = default;
};

// Additional full snapshots of the screen recording.
struct AdditionalFullSnapshotsConfig {
    std::optional<bool> enabled;
    std::optional<std::int64_t> interval;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("enabled", &AdditionalFullSnapshotsConfig::enabled),
            QuorvaneRuntime::field("interval", &AdditionalFullSnapshotsConfig::interval),
        };
    }
    bool operator==(const AdditionalFullSnapshotsConfig&) const = default;
};

// URL options of the canvas settings.
struct URLOptionsConfig {
    std::optional<std::string> type;
    // quality is a double, so a NaN value makes the defaulted operator== report the struct unequal
    // even to itself, because every comparison with NaN is false.
    std::optional<double> quality;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("type", &URLOptionsConfig::type),
            QuorvaneRuntime::field("quality", &URLOptionsConfig::quality),
        };
    }
    bool operator==(const URLOptionsConfig&) const = default;
};

// Canvas settings of the screen recording.
struct CanvasConfig {
    std::optional<bool> enabled;
    std::optional<std::int64_t> samplingInterval;
    // An absent urlOptions and a present urlOptions whose two members are both empty compare
    // unequal, because the outer optional's engagement is compared before its contents.
    std::optional<URLOptionsConfig> urlOptions;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("enabled", &CanvasConfig::enabled),
            QuorvaneRuntime::field("samplingInterval", &CanvasConfig::samplingInterval),
            QuorvaneRuntime::field("urlOptions", &CanvasConfig::urlOptions),
        };
    }
    bool operator==(const CanvasConfig&) const = default;
};

// Limits for large mutations; both fields are required.
struct LargeMutationsConfig {
    // Both counts default to 0 rather than being optional, so a default-built LargeMutationsConfig
    // equals one holding limit 0 and fullSnapshotDebounce 0.
    std::int64_t limit = 0;
    std::int64_t fullSnapshotDebounce = 0;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("limit", &LargeMutationsConfig::limit),
            QuorvaneRuntime::field("fullSnapshotDebounce", &LargeMutationsConfig::fullSnapshotDebounce),
        };
    }
    bool operator==(const LargeMutationsConfig&) const = default;
};

// An organisation's resolved screen-recording settings.
struct OrganisationScreenRecordingConfig {
    std::optional<bool> inlineStylesheet;
    std::optional<ContentMaskingConfig> contentMasking;
    std::optional<AdditionalFullSnapshotsConfig> additionalFullSnapshots;
    std::optional<CanvasConfig> canvas;
    // The section as a whole stays optional even though its two members are plain integers, so
    // absence can be expressed only at this level, not inside LargeMutationsConfig.
    std::optional<LargeMutationsConfig> largeMutations;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("inlineStylesheet", &OrganisationScreenRecordingConfig::inlineStylesheet),
            QuorvaneRuntime::field("contentMasking", &OrganisationScreenRecordingConfig::contentMasking),
            QuorvaneRuntime::field("additionalFullSnapshots",
                                   &OrganisationScreenRecordingConfig::additionalFullSnapshots),
            QuorvaneRuntime::field("canvas", &OrganisationScreenRecordingConfig::canvas),
            QuorvaneRuntime::field("largeMutations", &OrganisationScreenRecordingConfig::largeMutations),
        };
    }
    bool operator==(const OrganisationScreenRecordingConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
