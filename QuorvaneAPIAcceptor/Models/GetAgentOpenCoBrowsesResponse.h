/*
 * Wraps the agent's open co-browses in a single coBrowses list for the runtime's coding.
 */
#pragma once

#include <tuple>
#include <vector>

#include "QuorvaneAPIAcceptor/Models/CoBrowseModel.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The agent's open co-browses.
struct GetAgentOpenCoBrowsesResponse {
    // Not optional; a default response holds an empty list.
    std::vector<CoBrowseModel> coBrowses;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("coBrowses", &GetAgentOpenCoBrowsesResponse::coBrowses)};
    }

    bool operator==(const GetAgentOpenCoBrowsesResponse&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
