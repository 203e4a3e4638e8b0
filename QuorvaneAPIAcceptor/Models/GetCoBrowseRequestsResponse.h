/*
 * Pairs a list of co-browse requests with an optional total, both listed for the runtime's coding
 * under their member names.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "QuorvaneAPIAcceptor/Models/CoBrowseRequestModel.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The co-browse requests listed to the agent.
struct GetCoBrowseRequestsResponse {
    std::vector<CoBrowseRequestModel> coBrowseRequests;
    // Kept separate from coBrowseRequests.size(): the struct does not tie the two, and total may
    // be empty.
    std::optional<std::int64_t> total;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("coBrowseRequests", &GetCoBrowseRequestsResponse::coBrowseRequests),
                          QuorvaneRuntime::field("total", &GetCoBrowseRequestsResponse::total)};
    }

    bool operator==(const GetCoBrowseRequestsResponse&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
