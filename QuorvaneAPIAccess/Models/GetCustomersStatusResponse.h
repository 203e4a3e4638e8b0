/*
 * Holds the reply of the customers status query: an optional list of per-customer entries, each
 * with three optional members. fields() maps each member to a key of the same spelling, and the
 * defaulted operator== compares the lists element by element, in order.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The status of one customer; `lastActiveAt` is an integer, not a date.
struct CustomerStatusModel {
    // Every member is optional, so an entry may lack even its id, and code reading it must check
    // each one.
    std::optional<std::string> id;
    std::optional<std::string> status;
    std::optional<std::int64_t> lastActiveAt;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("id", &CustomerStatusModel::id),
            QuorvaneRuntime::field("status", &CustomerStatusModel::status),
            QuorvaneRuntime::field("lastActiveAt", &CustomerStatusModel::lastActiveAt),
        };
    }
    bool operator==(const CustomerStatusModel&) const = default;
};

// The reply of the customers status query.
struct GetCustomersStatusResponse {
    std::optional<std::vector<CustomerStatusModel>> statusList;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("statusList", &GetCustomersStatusResponse::statusList),
        };
    }
    bool operator==(const GetCustomersStatusResponse&) const = default;
};

}  // namespace QuorvaneAPIAccess
