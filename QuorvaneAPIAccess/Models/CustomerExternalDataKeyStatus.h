#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// One customer external-data key with its on/off state, an entry of `sdkEnvs` or `sdkRoles`.
struct CustomerExternalDataKeyStatus {
    std::optional<std::string> key;
    std::optional<bool> isEnabled;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("key", &CustomerExternalDataKeyStatus::key),
            QuorvaneRuntime::field("isEnabled", &CustomerExternalDataKeyStatus::isEnabled),
        };
    }
    bool operator==(const CustomerExternalDataKeyStatus&) const = default;
};

}  // namespace QuorvaneAPIAccess
