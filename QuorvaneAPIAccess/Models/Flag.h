#pragma once

#include <optional>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// One feature flag: the reply of the boolean-flag operation and the value type of the
// configuration views' `featureFlags` maps. `value` may hold any JSON kind, whatever `type` says.
struct Flag {
    std::optional<std::string> variant;
    std::optional<std::string> type;
    std::optional<nlohmann::json> value;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("variant", &Flag::variant),
            QuorvaneRuntime::field("type", &Flag::type),
            QuorvaneRuntime::field("value", &Flag::value),
        };
    }
    bool operator==(const Flag&) const = default;
};

}  // namespace QuorvaneAPIAccess
