/*
 * Groups two optional lists of CustomerExternalDataKeyStatus, under sdkEnvs and sdkRoles, with
 * keys spelt as the members and memberwise equality.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "QuorvaneAPIAccess/Models/CustomerExternalDataKeyStatus.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The customer external-data keys of an organisation's resolved configuration.
struct OrganisationCustomerExternalDataConfig {
    // Vectors keep their order, so the same entries in a different order compare unequal.
    std::optional<std::vector<CustomerExternalDataKeyStatus>> sdkEnvs;
    std::optional<std::vector<CustomerExternalDataKeyStatus>> sdkRoles;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("sdkEnvs", &OrganisationCustomerExternalDataConfig::sdkEnvs),
            QuorvaneRuntime::field("sdkRoles", &OrganisationCustomerExternalDataConfig::sdkRoles),
        };
    }
    bool operator==(const OrganisationCustomerExternalDataConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
