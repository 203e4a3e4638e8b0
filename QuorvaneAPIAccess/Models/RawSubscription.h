/*
 * Models the stored subscription of an organisation document: four optional Date fields and an
 * optional RawSessionReplay carrying the replay quota. It has the same shape as
 * OrganisationSubscriptionConfig but lacks isEnabledAndInLimits. fields() pairs each member with
 * its JSON key in declaration order, and operator== compares members in that order, using each
 * Date's own equality.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/foundation/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The stored session-replay settings and quota; note "cobrowseReplaysEnabled" with a lower-case b
// and `maxLimitReachedAt` after `maxSessions`.
struct RawSessionReplay {
    std::optional<bool> isEnabled;
    std::optional<std::int64_t> sessionTTL;
    // SessionReplayConfig spells this key coBrowseReplaysEnabled, so a key list copied from one
    // struct to the other would stop matching.
    std::optional<bool> cobrowseReplaysEnabled;
    std::optional<std::int64_t> maxSessions;
    std::optional<QuorvanePlatform::Date> maxLimitReachedAt;
    // totalRecordedSessions and maxSessions are independent. Nothing here checks the count against
    // the limit, and this side stores no in-limits flag.
    std::optional<std::int64_t> totalRecordedSessions;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("isEnabled", &RawSessionReplay::isEnabled),
            QuorvaneRuntime::field("sessionTTL", &RawSessionReplay::sessionTTL),
            QuorvaneRuntime::field("cobrowseReplaysEnabled", &RawSessionReplay::cobrowseReplaysEnabled),
            QuorvaneRuntime::field("maxSessions", &RawSessionReplay::maxSessions),
            QuorvaneRuntime::field("maxLimitReachedAt", &RawSessionReplay::maxLimitReachedAt),
            QuorvaneRuntime::field("totalRecordedSessions", &RawSessionReplay::totalRecordedSessions),
        };
    }
    bool operator==(const RawSessionReplay&) const = default;
};

// The stored subscription of an organisation document.
struct RawSubscription {
    std::optional<QuorvanePlatform::Date> startDate;
    std::optional<QuorvanePlatform::Date> resetDate;
    std::optional<QuorvanePlatform::Date> trialStartDate;
    std::optional<QuorvanePlatform::Date> trialEndDate;
    std::optional<RawSessionReplay> sessionReplay;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("startDate", &RawSubscription::startDate),
            QuorvaneRuntime::field("resetDate", &RawSubscription::resetDate),
            QuorvaneRuntime::field("trialStartDate", &RawSubscription::trialStartDate),
            QuorvaneRuntime::field("trialEndDate", &RawSubscription::trialEndDate),
            QuorvaneRuntime::field("sessionReplay", &RawSubscription::sessionReplay),
        };
    }
    bool operator==(const RawSubscription&) const = default;
};

}  // namespace QuorvaneAPIAccess
