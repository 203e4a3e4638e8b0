#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace QuorvaneRuntime {

// An absolute URL taken apart by libcurl's URL parser.
struct URLParts {
    std::string scheme;                // lower case
    std::string host;                  // as written; IPv6 addresses in brackets
    std::int64_t port = 0;             // the scheme's default when the URL names none
    std::string path;                  // percent-encoded, as written
    std::optional<std::string> query;  // percent-encoded, without "?"

    // Absent for text that is not an absolute URL with a scheme and a host.
    static std::optional<URLParts> parse(std::string_view text);

    bool isLoopback() const;
    bool sameOrigin(const URLParts& other) const;
};

// Replaces the query of an absolute URL (none removes it). Absent when `url` does not parse.
std::optional<std::string> urlReplacingQuery(std::string_view url, const std::optional<std::string>& query);

// Percent-decodes text; absent when an escape is malformed.
std::optional<std::string> percentDecoded(std::string_view text);

}  // namespace QuorvaneRuntime
