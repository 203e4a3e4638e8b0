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

namespace signalr {

struct AvailableTransport {
    std::string name;                      // "WebSockets", "LongPolling", ...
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

// POST <hub>/negotiate?negotiateVersion=1, following redirect replies up to a bound.
class NegotiateClient {
public:
    static constexpr int maximumRedirects = 100;

    NegotiateClient(HttpClient& http, std::chrono::milliseconds requestTimeout)
        : http_(http), requestTimeout_(requestTimeout) {}

    std::expected<NegotiateResult, HubError> negotiate(
        const HubUrl& hubUrl, const std::function<std::string()>& accessToken);

private:
    HttpClient& http_;
    std::chrono::milliseconds requestTimeout_;
};

}  // namespace signalr
