/*
 * Holds a co-browse's silo id and access token, both required strings, listed for the runtime's
 * coding.
 */
#pragma once

#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The connection data of one co-browse.
struct GetCoBrowseConnectionDataResponse {
    std::string siloId;
    std::string accessToken;

    // Only accessToken is registered with secretField; siloId uses the plain field.
    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("siloId", &GetCoBrowseConnectionDataResponse::siloId),
                          QuorvaneRuntime::secretField("accessToken", &GetCoBrowseConnectionDataResponse::accessToken)};
    }

    bool operator==(const GetCoBrowseConnectionDataResponse&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
