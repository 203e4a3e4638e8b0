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
    std::vector<std::string> whiteListDeleteSelectors;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("enabled", &ContentMaskingConfig::enabled),
            runtime::field("maskAllInputs", &ContentMaskingConfig::maskAllInputs),
            runtime::field("blockSelectors", &ContentMaskingConfig::blockSelectors),
            runtime::field("maskSelectors", &ContentMaskingConfig::maskSelectors),
            runtime::field("whiteListDeleteSelectors", &ContentMaskingConfig::whiteListDeleteSelectors),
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
            runtime::field("enabled", &AdditionalFullSnapshotsConfig::enabled),
            runtime::field("interval", &AdditionalFullSnapshotsConfig::interval),
        };
    }
    bool operator==(const AdditionalFullSnapshotsConfig&) const = default;
};

// URL options of the canvas settings.
struct URLOptionsConfig {
    std::optional<std::string> type;
    std::optional<double> quality;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("type", &URLOptionsConfig::type),
            runtime::field("quality", &URLOptionsConfig::quality),
        };
    }
    bool operator==(const URLOptionsConfig&) const = default;
};

// Canvas settings of the screen recording.
struct CanvasConfig {
    std::optional<bool> enabled;
    std::optional<std::int64_t> samplingInterval;
    std::optional<URLOptionsConfig> urlOptions;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("enabled", &CanvasConfig::enabled),
            runtime::field("samplingInterval", &CanvasConfig::samplingInterval),
            runtime::field("urlOptions", &CanvasConfig::urlOptions),
        };
    }
    bool operator==(const CanvasConfig&) const = default;
};

// Limits for large mutations; both fields are required.
struct LargeMutationsConfig {
    std::int64_t limit = 0;
    std::int64_t fullSnapshotDebounce = 0;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("limit", &LargeMutationsConfig::limit),
            runtime::field("fullSnapshotDebounce", &LargeMutationsConfig::fullSnapshotDebounce),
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
    std::optional<LargeMutationsConfig> largeMutations;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("inlineStylesheet", &OrganisationScreenRecordingConfig::inlineStylesheet),
            runtime::field("contentMasking", &OrganisationScreenRecordingConfig::contentMasking),
            runtime::field("additionalFullSnapshots", &OrganisationScreenRecordingConfig::additionalFullSnapshots),
            runtime::field("canvas", &OrganisationScreenRecordingConfig::canvas),
            runtime::field("largeMutations", &OrganisationScreenRecordingConfig::largeMutations),
        };
    }
    bool operator==(const OrganisationScreenRecordingConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
