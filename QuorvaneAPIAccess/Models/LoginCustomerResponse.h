#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The reply of customer login. Holds the access token: never log or describe it.
struct LoginCustomerResponse {
    std::string siloId;
    std::string accessToken;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("siloId", &LoginCustomerResponse::siloId),
            QuorvaneRuntime::secretField("accessToken", &LoginCustomerResponse::accessToken),
        };
    }
    bool operator==(const LoginCustomerResponse&) const = default;
};

}  // namespace QuorvaneAPIAccess
