/*
 * Models the dashboard's view of an organisation's configuration with three structs: a
 * session-replay quota, subscription dates, and an outer config. The outer config nests both of
 * them alongside the shared co-browse and screen-recording settings and a flag map. Each fields()
 * binds members to keys of identical spelling, and each defaulted operator== compares memberwise,
 * descending into nested structs. Only isSinglePageApp and meetingsEnabled are plain bools
 * defaulting to false; every other member in the file is optional.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "QuorvaneAPIAccess/Models/Flag.h"
#include "QuorvaneAPIAccess/Models/OrganisationCoBrowseConfig.h"
#include "QuorvaneAPIAccess/Models/OrganisationScreenRecordingConfig.h"
#include "platform/foundation/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The dashboard's session-replay quota; recorded sessions go under "recordedSessions".
struct OrganisationDashboardSessionReplayConfig {
    // isEnabled and coBrowseReplaysEnabled are separate switches, and either may be absent.
    std::optional<bool> isEnabled;
    std::optional<bool> coBrowseReplaysEnabled;
    // Both counts are signed 64-bit and independent, and the type enforces no bound between them:
    // recordedSessions 120 with maxSessions 100 is representable. Readers must also handle either
    // count being absent.
    std::optional<std::int64_t> maxSessions;
    std::optional<std::int64_t> recordedSessions;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("isEnabled", &OrganisationDashboardSessionReplayConfig::isEnabled),
            QuorvaneRuntime::field("coBrowseReplaysEnabled",
                                   &OrganisationDashboardSessionReplayConfig::coBrowseReplaysEnabled),
            QuorvaneRuntime::field("maxSessions", &OrganisationDashboardSessionReplayConfig::maxSessions),
            QuorvaneRuntime::field("recordedSessions", &OrganisationDashboardSessionReplayConfig::recordedSessions),
        };
    }
    bool operator==(const OrganisationDashboardSessionReplayConfig&) const = default;
};

// The dashboard's subscription dates.
struct OrganisationDashboardSubscriptionConfig {
    // Three optional dates; the struct enforces no order among them, and any of them can be
    // absent.
    std::optional<QuorvanePlatform::Date> startDate;
    std::optional<QuorvanePlatform::Date> resetDate;
    std::optional<QuorvanePlatform::Date> trialEndDate;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("startDate", &OrganisationDashboardSubscriptionConfig::startDate),
            QuorvaneRuntime::field("resetDate", &OrganisationDashboardSubscriptionConfig::resetDate),
            QuorvaneRuntime::field("trialEndDate", &OrganisationDashboardSubscriptionConfig::trialEndDate),
        };
    }
    bool operator==(const OrganisationDashboardSubscriptionConfig&) const = default;
};

// The dashboard's view of an organisation's configuration; also the reply of the two agent
// configuration updates.
struct OrganisationDashboardConfig {
    // These two may be absent, unlike the two plain bools that follow, which always hold false or
    // true.
    std::optional<bool> canvasEnabled;
    std::optional<bool> useExperimentalFilters;
    bool isSinglePageApp = false;
    bool meetingsEnabled = false;
    std::optional<OrganisationCoBrowseConfig> coBrowse;
    std::optional<OrganisationScreenRecordingConfig> screenRecording;
    // These use the dashboard structs above, which carry counts and dates, not the SDK's
    // one-switch session-replay struct.
    std::optional<OrganisationDashboardSessionReplayConfig> sessionReplay;
    std::optional<OrganisationDashboardSubscriptionConfig> subscription;
    // std::map orders flags by key, so equality ignores the order in which flags arrived.
    std::optional<std::map<std::string, Flag>> featureFlags;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("canvasEnabled", &OrganisationDashboardConfig::canvasEnabled),
            QuorvaneRuntime::field("useExperimentalFilters", &OrganisationDashboardConfig::useExperimentalFilters),
            QuorvaneRuntime::field("isSinglePageApp", &OrganisationDashboardConfig::isSinglePageApp),
            QuorvaneRuntime::field("meetingsEnabled", &OrganisationDashboardConfig::meetingsEnabled),
            QuorvaneRuntime::field("coBrowse", &OrganisationDashboardConfig::coBrowse),
            QuorvaneRuntime::field("screenRecording", &OrganisationDashboardConfig::screenRecording),
            QuorvaneRuntime::field("sessionReplay", &OrganisationDashboardConfig::sessionReplay),
            QuorvaneRuntime::field("subscription", &OrganisationDashboardConfig::subscription),
            QuorvaneRuntime::field("featureFlags", &OrganisationDashboardConfig::featureFlags),
        };
    }
    bool operator==(const OrganisationDashboardConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
