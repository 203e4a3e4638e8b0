#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/URLAuthenticationChallenge.h"

namespace QuorvaneRuntime {

// The scheme a task answers among those a 401 reply offers: Digest before Basic; other
// schemes are not answered.
struct HTTPAuthenticationOffer {
    URLProtectionSpace::AuthenticationMethod method;
    std::optional<std::string> realm;

    // `fields` are the reply's "WWW-Authenticate" field values, one per field line.
    static std::optional<HTTPAuthenticationOffer> preferred(const std::vector<std::string>& fields);
};

}  // namespace QuorvaneRuntime
