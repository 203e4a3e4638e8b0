#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/SharedBytes.h"

namespace QuorvaneRuntime {

using Headers = std::map<std::string, std::string>;

// HTTP header names compare without regard to letter case on a request.
struct CaseInsensitiveLess {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const;
};

// One HTTP request as it is sent.
struct URLRequest {
    std::string url;
    std::string httpMethod = "GET";
    std::map<std::string, std::string, CaseInsensitiveLess> allHTTPHeaderFields;
    std::optional<SharedBytes> httpBody;
    std::chrono::milliseconds timeoutInterval{60'000};

    std::optional<std::string> value(std::string_view headerField) const;
    // Replaces any earlier value of the field (whatever its letter case).
    void setValue(std::string value, std::string_view headerField);

    bool operator==(const URLRequest&) const = default;
};

// A reply as the transport reports it; `statusCode` is present only for an HTTP reply.
struct URLResponse {
    std::string url;
    std::optional<std::int64_t> statusCode;
    Headers allHeaderFields;

    bool isHTTP() const { return statusCode.has_value(); }
    bool operator==(const URLResponse&) const = default;
};

// A user and password for authentication challenges. Never logged or described.
struct URLCredential {
    std::string user;
    std::string password;
    bool operator==(const URLCredential&) const = default;
};

}  // namespace QuorvaneRuntime
