/*
 * Holds the access token returned for a lobby registration. The key table lists it through
 * secretField rather than field, and equality compares the token.
 */
#pragma once

#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The service's answer to a lobby's registration.
struct RegisterCoBrowseWindowLobbyResponse {
    std::string accessToken;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::secretField("accessToken", &RegisterCoBrowseWindowLobbyResponse::accessToken)};
    }

    bool operator==(const RegisterCoBrowseWindowLobbyResponse&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
