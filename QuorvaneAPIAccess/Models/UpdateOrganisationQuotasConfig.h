#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The quotas of an organisation configuration update.
struct UpdateOrganisationQuotasConfig {
    std::optional<bool> enableReplays;
    std::optional<std::int64_t> maxReplays;
    std::optional<bool> isOnTrial;
    std::optional<platform::Date> trialEndDate;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("enableReplays", &UpdateOrganisationQuotasConfig::enableReplays),
            runtime::field("maxReplays", &UpdateOrganisationQuotasConfig::maxReplays),
            runtime::field("isOnTrial", &UpdateOrganisationQuotasConfig::isOnTrial),
            runtime::field("trialEndDate", &UpdateOrganisationQuotasConfig::trialEndDate),
        };
    }
    bool operator==(const UpdateOrganisationQuotasConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
