#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The stored log settings (`logsConfig` of the meta document).
struct RawLogConfig {
    std::optional<std::vector<std::string>> customersWhiteList;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("customersWhiteList", &RawLogConfig::customersWhiteList),
        };
    }
    bool operator==(const RawLogConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
