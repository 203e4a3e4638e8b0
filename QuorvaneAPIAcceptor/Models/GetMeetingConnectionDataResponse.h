/*
 * Holds a meeting's silo id and access token. It has the same shape as the co-browse connection
 * response but is a distinct type.
 */
#pragma once

#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// A meeting's connection data.
struct GetMeetingConnectionDataResponse {
    std::string siloId;
    std::string accessToken;

    // accessToken goes through secretField; siloId does not.
    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("siloId", &GetMeetingConnectionDataResponse::siloId),
                          QuorvaneRuntime::secretField("accessToken", &GetMeetingConnectionDataResponse::accessToken)};
    }

    bool operator==(const GetMeetingConnectionDataResponse&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
