#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/URLRequest.h"

namespace QuorvaneRuntime {

inline constexpr bool isRedirectStatus(std::int64_t statusCode) {
    return statusCode == 301 || statusCode == 302 || statusCode == 303 || statusCode == 307 || statusCode == 308;
}

// The request of the next hop when `current` was answered with a redirect to `location`, or
// none when the redirect must not be followed: a target that is not plain or secure HTTP, or
// one that would leave TLS for plain HTTP. The next hop carries no credential field when it
// goes to another origin, and 301/302 after POST and 303 turn into a GET without body.
std::optional<URLRequest> redirectedRequest(const URLRequest& current, std::int64_t statusCode,
                                            std::string_view location);

}  // namespace QuorvaneRuntime
