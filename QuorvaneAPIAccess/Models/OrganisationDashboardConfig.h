#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "QuorvaneAPIAccess/Models/Flag.h"
#include "QuorvaneAPIAccess/Models/OrganisationCoBrowseConfig.h"
#include "QuorvaneAPIAccess/Models/OrganisationScreenRecordingConfig.h"
#include "platform/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The dashboard's session-replay quota; recorded sessions go under "recordedSessions".
struct OrganisationDashboardSessionReplayConfig {
    std::optional<bool> isEnabled;
    std::optional<bool> coBrowseReplaysEnabled;
    std::optional<std::int64_t> maxSessions;
    std::optional<std::int64_t> recordedSessions;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("isEnabled", &OrganisationDashboardSessionReplayConfig::isEnabled),
            runtime::field("coBrowseReplaysEnabled", &OrganisationDashboardSessionReplayConfig::coBrowseReplaysEnabled),
            runtime::field("maxSessions", &OrganisationDashboardSessionReplayConfig::maxSessions),
            runtime::field("recordedSessions", &OrganisationDashboardSessionReplayConfig::recordedSessions),
        };
    }
    bool operator==(const OrganisationDashboardSessionReplayConfig&) const = default;
};

// The dashboard's subscription dates.
struct OrganisationDashboardSubscriptionConfig {
    std::optional<platform::Date> startDate;
    std::optional<platform::Date> resetDate;
    std::optional<platform::Date> trialEndDate;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("startDate", &OrganisationDashboardSubscriptionConfig::startDate),
            runtime::field("resetDate", &OrganisationDashboardSubscriptionConfig::resetDate),
            runtime::field("trialEndDate", &OrganisationDashboardSubscriptionConfig::trialEndDate),
        };
    }
    bool operator==(const OrganisationDashboardSubscriptionConfig&) const = default;
};

// The dashboard's view of an organisation's configuration; also the reply of the two agent
// configuration updates.
struct OrganisationDashboardConfig {
    std::optional<bool> canvasEnabled;
    std::optional<bool> useExperimentalFilters;
    bool isSinglePageApp = false;
    bool meetingsEnabled = false;
    std::optional<OrganisationCoBrowseConfig> coBrowse;
    std::optional<OrganisationScreenRecordingConfig> screenRecording;
    std::optional<OrganisationDashboardSessionReplayConfig> sessionReplay;
    std::optional<OrganisationDashboardSubscriptionConfig> subscription;
    std::optional<std::map<std::string, Flag>> featureFlags;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("canvasEnabled", &OrganisationDashboardConfig::canvasEnabled),
            runtime::field("useExperimentalFilters", &OrganisationDashboardConfig::useExperimentalFilters),
            runtime::field("isSinglePageApp", &OrganisationDashboardConfig::isSinglePageApp),
            runtime::field("meetingsEnabled", &OrganisationDashboardConfig::meetingsEnabled),
            runtime::field("coBrowse", &OrganisationDashboardConfig::coBrowse),
            runtime::field("screenRecording", &OrganisationDashboardConfig::screenRecording),
            runtime::field("sessionReplay", &OrganisationDashboardConfig::sessionReplay),
            runtime::field("subscription", &OrganisationDashboardConfig::subscription),
            runtime::field("featureFlags", &OrganisationDashboardConfig::featureFlags),
        };
    }
    bool operator==(const OrganisationDashboardConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
