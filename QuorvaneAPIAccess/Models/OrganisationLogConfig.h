#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The log white list of an organisation's resolved configuration.
struct OrganisationLogConfig {
    std::optional<std::vector<std::string>> customersWhiteList;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("customersWhiteList", &OrganisationLogConfig::customersWhiteList),
        };
    }
    bool operator==(const OrganisationLogConfig&) const = default;
};

}  // namespace QuorvaneAPIAccess
