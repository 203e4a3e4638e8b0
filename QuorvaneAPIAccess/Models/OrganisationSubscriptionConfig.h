#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The session-replay settings and quota of the subscription, carried exactly as the service
// sends them: `isEnabledAndInLimits` is never derived from the counts.
struct SessionReplayConfig {
    std::optional<bool> isEnabled;
    std::optional<std::int64_t> sessionTTL;
    std::optional<bool> coBrowseReplaysEnabled;
    std::optional<platform::Date> maxLimitReachedAt;
    std::optional<std::int64_t> maxSessions;
    std::optional<std::int64_t> totalRecordedSessions;
    std::optional<bool> isEnabledAndInLimits;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("isEnabled", &SessionReplayConfig::isEnabled),
            runtime::field("sessionTTL", &SessionReplayConfig::sessionTTL),
            runtime::field("coBrowseReplaysEnabled", &SessionReplayConfig::coBrowseReplaysEnabled),
            runtime::field("maxLimitReachedAt", &SessionReplayConfig::maxLimitReachedAt),
            runtime::field("maxSessions", &SessionReplayConfig::maxSessions),
            runtime::field("totalRecordedSessions", &SessionReplayConfig::totalRecordedSessions),
            runtime::field("isEnabledAndInLimits", &SessionReplayConfig::isEnabledAndInLimits),
        };
    }
    bool operator==(const SessionReplayConfig&) const = default;
};

// An organisation's resolved subscription.
struct OrganisationSubscriptionConfig {
    std::optional<platform::Date> startDate;
    std::optional<platform::Date> resetDate;
    std::optional<platform::Date> trialStartDate;
    std::optional<platform::Date> trialEndDate;
    std::optional<SessionReplayConfig> sessionReplay;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("startDate", &OrganisationSubscriptionConfig::startDate),
            runtime::field("resetDate", &OrganisationSubscriptionConfig::resetDate),
            runtime::field("trialStartDate", &OrganisationSubscriptionConfig::trialStartDate),
            runtime::field("trialEndDate", &OrganisationSubscriptionConfig::trialEndDate),
            runtime::field("sessionReplay", &OrganisationSubscriptionConfig::sessionReplay),
        };
    }
    bool operator==(const OrganisationSubscriptionConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
