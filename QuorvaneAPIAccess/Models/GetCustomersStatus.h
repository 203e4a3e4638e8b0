/*
 * Wraps an optional list of customer ids under the single "customerIds" key, with memberwise
 * equality.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The body of the customers status query.
struct GetCustomersStatus {
    // nullopt and an empty vector remain distinct values here and compare unequal.
    std::optional<std::vector<std::string>> customerIds;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("customerIds", &GetCustomersStatus::customerIds),
        };
    }
    bool operator==(const GetCustomersStatus&) const = default;
};

}  // namespace QuorvaneAPIAccess
