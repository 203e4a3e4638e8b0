#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The stored session-replay settings and quota; note "cobrowseReplaysEnabled" with a lower-case b
// and `maxLimitReachedAt` after `maxSessions`.
struct RawSessionReplay {
    std::optional<bool> isEnabled;
    std::optional<std::int64_t> sessionTTL;
    std::optional<bool> cobrowseReplaysEnabled;
    std::optional<std::int64_t> maxSessions;
    std::optional<platform::Date> maxLimitReachedAt;
    std::optional<std::int64_t> totalRecordedSessions;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("isEnabled", &RawSessionReplay::isEnabled),
            runtime::field("sessionTTL", &RawSessionReplay::sessionTTL),
            runtime::field("cobrowseReplaysEnabled", &RawSessionReplay::cobrowseReplaysEnabled),
            runtime::field("maxSessions", &RawSessionReplay::maxSessions),
            runtime::field("maxLimitReachedAt", &RawSessionReplay::maxLimitReachedAt),
            runtime::field("totalRecordedSessions", &RawSessionReplay::totalRecordedSessions),
        };
    }
    bool operator==(const RawSessionReplay&) const = default;
};

// The stored subscription of an organisation document.
struct RawSubscription {
    std::optional<platform::Date> startDate;
    std::optional<platform::Date> resetDate;
    std::optional<platform::Date> trialStartDate;
    std::optional<platform::Date> trialEndDate;
    std::optional<RawSessionReplay> sessionReplay;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("startDate", &RawSubscription::startDate),
            runtime::field("resetDate", &RawSubscription::resetDate),
            runtime::field("trialStartDate", &RawSubscription::trialStartDate),
            runtime::field("trialEndDate", &RawSubscription::trialEndDate),
            runtime::field("sessionReplay", &RawSubscription::sessionReplay),
        };
    }
    bool operator==(const RawSubscription&) const = default;
};

}  // namespace QuorvaneAPIAccess
