#pragma once

#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The service's answer to a window's registration.
struct RegisterCoBrowseWindowResponse {
    std::string accessToken;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::secretField("accessToken", &RegisterCoBrowseWindowResponse::accessToken)};
    }

    bool operator==(const RegisterCoBrowseWindowResponse&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
