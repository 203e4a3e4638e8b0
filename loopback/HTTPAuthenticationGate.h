#pragma once

#include <httplib.h>

#include <string>

namespace test_support {

// The server side of HTTP Basic and Digest (RFC 7616, MD5, qop "auth") authentication for
// loopback tests: it checks a request's "Authorization" field against one user and password,
// and otherwise answers 401 with its challenge.
class HTTPAuthenticationGate {
public:
    enum class Scheme { basic, digest };

    HTTPAuthenticationGate(Scheme scheme, std::string user, std::string password, std::string realm = "loopback");

    // True when the request carries the right credential; otherwise fills `response` with the
    // 401 reply and its challenge.
    bool admits(const httplib::Request& request, httplib::Response& response) const;

private:
    bool basicMatches(const std::string& authorization) const;
    bool digestMatches(const std::string& method, const std::string& authorization) const;

    Scheme scheme_;
    std::string user_;
    std::string password_;
    std::string realm_;
    std::string nonce_ = "5f1a0c3e9b7d4e21";
};

}  // namespace test_support
