/*
 * Builds the customer search body: paging and a free-text query as in GetAgents, plus a list of
 * filters. Each QueryFilter names a field and an operation and carries a list of QueryFilterValue
 * entries, each with a label and a value. Every member is optional, and each struct's fields()
 * maps JSON keys to members for the coding runtime.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// One value of a customer search filter.
struct QueryFilterValue {
    std::optional<std::string> label;
    std::optional<std::string> value;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("label", &QueryFilterValue::label),
            QuorvaneRuntime::field("value", &QueryFilterValue::value),
        };
    }
    bool operator==(const QueryFilterValue&) const = default;
};

// One filter of a customer search; `value` is a list under a singular name.
struct QueryFilter {
    // field and operation are free strings, and this model enforces no set of allowed names.
    std::optional<std::string> field;
    std::optional<std::string> operation;
    // An empty optional and an empty list are distinct states, and the two compare unequal.
    std::optional<std::vector<QueryFilterValue>> value;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("field", &QueryFilter::field),
            QuorvaneRuntime::field("operation", &QueryFilter::operation),
            QuorvaneRuntime::field("value", &QueryFilter::value),
        };
    }
    bool operator==(const QueryFilter&) const = default;
};

// The body of the agents' customer search.
struct GetCustomers {
    std::optional<std::int64_t> pageIndex;
    std::optional<std::int64_t> pageSize;
    std::optional<std::string> query;
    std::optional<std::vector<QueryFilter>> filters;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("pageIndex", &GetCustomers::pageIndex),
            QuorvaneRuntime::field("pageSize", &GetCustomers::pageSize),
            QuorvaneRuntime::field("query", &GetCustomers::query),
            QuorvaneRuntime::field("filters", &GetCustomers::filters),
        };
    }
    bool operator==(const GetCustomers&) const = default;
};

}  // namespace QuorvaneAPIAccess
