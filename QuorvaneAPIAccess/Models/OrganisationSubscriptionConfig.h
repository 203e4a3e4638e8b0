/*
 * Models an organisation's resolved subscription: four optional Date fields for the subscription
 * and trial periods, plus an optional SessionReplayConfig carrying the replay quota. As elsewhere,
 * fields() maps each member to a JSON key of the same name, and operator== compares members in
 * order. SessionReplayConfig mirrors RawSessionReplay in RawSubscription.h, but it spells its key
 * coBrowseReplaysEnabled and adds isEnabledAndInLimits, so the two key lists cannot be shared.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/foundation/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The session-replay settings and quota of the subscription, carried exactly as the service
// sends them: `isEnabledAndInLimits` is never derived from the counts.
struct SessionReplayConfig {
    std::optional<bool> isEnabled;
    std::optional<std::int64_t> sessionTTL;
    std::optional<bool> coBrowseReplaysEnabled;
    std::optional<QuorvanePlatform::Date> maxLimitReachedAt;
    std::optional<std::int64_t> maxSessions;
    // maxSessions and totalRecordedSessions are independent optionals, and nothing here relates
    // them, so a total of 120 against a maximum of 100 is representable.
    std::optional<std::int64_t> totalRecordedSessions;
    // This member exists only in the resolved form. operator== compares it with the rest, so two
    // configs with equal counts but different flags are unequal.
    std::optional<bool> isEnabledAndInLimits;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("isEnabled", &SessionReplayConfig::isEnabled),
            QuorvaneRuntime::field("sessionTTL", &SessionReplayConfig::sessionTTL),
            QuorvaneRuntime::field("coBrowseReplaysEnabled", &SessionReplayConfig::coBrowseReplaysEnabled),
            QuorvaneRuntime::field("maxLimitReachedAt", &SessionReplayConfig::maxLimitReachedAt),
            QuorvaneRuntime::field("maxSessions", &SessionReplayConfig::maxSessions),
            QuorvaneRuntime::field("totalRecordedSessions", &SessionReplayConfig::totalRecordedSessions),
            QuorvaneRuntime::field("isEnabledAndInLimits", &SessionReplayConfig::isEnabledAndInLimits),
        };
    }
    bool operator==(const SessionReplayConfig&) const = default;
};

// An organisation's resolved subscription.
struct OrganisationSubscriptionConfig {
    std::optional<QuorvanePlatform::Date> startDate;
    std::optional<QuorvanePlatform::Date> resetDate;
    std::optional<QuorvanePlatform::Date> trialStartDate;
    std::optional<QuorvanePlatform::Date> trialEndDate;
    std::optional<SessionReplayConfig> sessionReplay;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("startDate", &OrganisationSubscriptionConfig::startDate),
            QuorvaneRuntime::field("resetDate", &OrganisationSubscriptionConfig::resetDate),
            QuorvaneRuntime::field("trialStartDate", &OrganisationSubscriptionConfig::trialStartDate),
            QuorvaneRuntime::field("trialEndDate", &OrganisationSubscriptionConfig::trialEndDate),
            QuorvaneRuntime::field("sessionReplay", &OrganisationSubscriptionConfig::sessionReplay),
        };
    }
    bool operator==(const OrganisationSubscriptionConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
