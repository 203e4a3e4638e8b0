/*
 * Carries a partial quota update: a replay switch, a replay limit, a trial flag and a trial end
 * date. Each is optional and given its JSON key by fields().
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/foundation/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The quotas of an organisation configuration update.
struct UpdateOrganisationQuotasConfig {
    std::optional<bool> enableReplays;
    // Signed 64-bit with no range check here, so zero or negative counts are representable.
    std::optional<std::int64_t> maxReplays;
    std::optional<bool> isOnTrial;
    std::optional<QuorvanePlatform::Date> trialEndDate;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("enableReplays", &UpdateOrganisationQuotasConfig::enableReplays),
            QuorvaneRuntime::field("maxReplays", &UpdateOrganisationQuotasConfig::maxReplays),
            QuorvaneRuntime::field("isOnTrial", &UpdateOrganisationQuotasConfig::isOnTrial),
            QuorvaneRuntime::field("trialEndDate", &UpdateOrganisationQuotasConfig::trialEndDate),
        };
    }
    bool operator==(const UpdateOrganisationQuotasConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
