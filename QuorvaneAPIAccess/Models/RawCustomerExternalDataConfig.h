/*
 * Models the stored external-data settings as two optional lists, sdkEnvs and sdkRoles. Each list
 * holds RawCustomerExternalDataKeyStatus entries that pair a key string with an enabled flag.
 * fields() maps each member to a JSON key of the same name, and operator== compares the lists
 * element by element, in order.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// One stored external-data key with its state.
struct RawCustomerExternalDataKeyStatus {
    std::optional<std::string> key;
    std::optional<bool> isEnabled;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("key", &RawCustomerExternalDataKeyStatus::key),
            QuorvaneRuntime::field("isEnabled", &RawCustomerExternalDataKeyStatus::isEnabled),
        };
    }
    bool operator==(const RawCustomerExternalDataKeyStatus&) const = default;
};

// The stored customer external-data settings (`customerExternalDataConfig`).
struct RawCustomerExternalDataConfig {
    // The lists are vectors, not maps, so the same key may appear twice, and equal entries in a
    // different order make two configs unequal.
    std::optional<std::vector<RawCustomerExternalDataKeyStatus>> sdkEnvs;
    std::optional<std::vector<RawCustomerExternalDataKeyStatus>> sdkRoles;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("sdkEnvs", &RawCustomerExternalDataConfig::sdkEnvs),
            QuorvaneRuntime::field("sdkRoles", &RawCustomerExternalDataConfig::sdkRoles),
        };
    }
    bool operator==(const RawCustomerExternalDataConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
