#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "runtime/URLRequest.h"

namespace QuorvaneRuntime {

// Where a challenge comes from: the server, its realm and the scheme it asks for.
struct URLProtectionSpace {
    enum class AuthenticationMethod { httpBasic, httpDigest };

    std::string host;
    std::int64_t port = 0;
    std::string protocol;  // "http" or "https"
    std::optional<std::string> realm;
    AuthenticationMethod authenticationMethod = AuthenticationMethod::httpBasic;

    bool receivesCredentialSecurely() const { return protocol == "https"; }

    friend bool operator==(const URLProtectionSpace&, const URLProtectionSpace&) = default;
};

// A server's demand for HTTP authentication on one task.
struct URLAuthenticationChallenge {
    URLProtectionSpace protectionSpace;
    // How many times this task already answered with a credential that the server refused.
    std::int64_t previousFailureCount = 0;
};

enum class AuthChallengeDisposition {
    useCredential,
    performDefaultHandling,
    cancelAuthenticationChallenge,
    rejectProtectionSpace,
};

using AuthChallengeAnswer = std::pair<AuthChallengeDisposition, std::optional<URLCredential>>;

// Answers the HTTP authentication challenges of one request, in place of its credential.
using TaskChallengeHandler = std::function<AuthChallengeAnswer(const URLAuthenticationChallenge&)>;

}  // namespace QuorvaneRuntime
