#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "signalr/HubError.h"

namespace QuorvaneSignalR {

// An absolute http, https, ws or wss address, parsed and rebuilt with libcurl's URL API.
class HubUrl {
public:
    static std::expected<HubUrl, HubError> parse(std::string_view text);

    const std::string& text() const { return text_; }
    const std::string& scheme() const { return scheme_; }
    const std::string& host() const { return host_; }
    const std::string& port() const { return port_; }
    bool isSecure() const { return scheme_ == "https" || scheme_ == "wss"; }
    // Path and query, as an HTTP request line carries them.
    std::string target() const;
    // Scheme, host, port and path only: safe to log, since tokens travel in the query.
    std::string redacted() const;

    // wss -> https and ws -> http; http(s) stays.
    HubUrl httpForm() const;
    // https -> wss and http -> ws; ws(s) stays.
    HubUrl webSocketForm() const;
    // Adds "/segment" to the path, keeping the query.
    HubUrl appendingPathSegment(std::string_view segment) const;
    // Adds key=value (value percent-encoded) to the query.
    HubUrl appendingQuery(std::string_view key, std::string_view value) const;

private:
    HubUrl() = default;
    HubUrl withScheme(std::string_view scheme) const;

    std::string text_;
    std::string scheme_;
    std::string host_;
    std::string port_;
    std::string path_;
    std::string query_;
};

}  // namespace QuorvaneSignalR
