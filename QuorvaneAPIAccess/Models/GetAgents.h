/*
 * Holds the agent search body: page position, page size and a free-text query, each optional, with
 * fields() naming the JSON key of each.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The body of the agents search.
struct GetAgents {
    // Both paging values are 64-bit integers, and nothing here bounds them or fixes whether pages
    // count from zero or one.
    std::optional<std::int64_t> pageIndex;
    std::optional<std::int64_t> pageSize;
    std::optional<std::string> query;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("pageIndex", &GetAgents::pageIndex),
            QuorvaneRuntime::field("pageSize", &GetAgents::pageSize),
            QuorvaneRuntime::field("query", &GetAgents::query),
        };
    }
    bool operator==(const GetAgents&) const = default;
};

}  // namespace QuorvaneAPIAccess
