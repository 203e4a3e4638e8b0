#pragma once

#include <chrono>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "signalr/HttpClient.h"
#include "signalr/HubError.h"
#include "signalr/HubUrl.h"

namespace QuorvaneSignalR {

struct AvailableTransport {
    std::string name;                          // "WebSockets", "LongPolling", ...
    std::vector<std::string> transferFormats;  // "Text", "Binary"

    bool supportsText() const;
};

struct NegotiateResult {
    HubUrl url;                   // the hub address after any redirects
    std::string connectionToken;  // the "id" of every transport request
    std::vector<AvailableTransport> transports;
    // Set when a redirect handed out a token of its own; it replaces the provider's token.
    std::optional<std::string> accessToken;

    const AvailableTransport* find(std::string_view name) const;
};

// What the body of one successful negotiate reply asks for: go on to another hub address
// (with a token of its own, perhaps), or connect with this token over one of these transports.
struct NegotiateReply {
    std::optional<HubUrl> redirect;
    std::optional<std::string> redirectAccessToken;
    std::string connectionToken;
    std::vector<AvailableTransport> transports;
};

// POST <hub>/negotiate?negotiateVersion=1, following redirect replies up to a bound. A token
// that no header may carry fails the negotiation before its request goes out.
class NegotiateClient {
public:
    static constexpr int maximumRedirects = 100;

    // Reads the body of a 200 reply; an error reply, a redirect to an invalid address or with a
    // token that is not a safe header value, and a reply without a connection token fail.
    static std::expected<NegotiateReply, HubError> readReply(std::string_view body);

    NegotiateClient(HttpClient& http, std::chrono::milliseconds requestTimeout)
        : http_(http), requestTimeout_(requestTimeout) {}

    std::expected<NegotiateResult, HubError> negotiate(const HubUrl& hubUrl,
                                                       const std::function<std::string()>& accessToken);

private:
    HttpClient& http_;
    std::chrono::milliseconds requestTimeout_;
};

}  // namespace QuorvaneSignalR
