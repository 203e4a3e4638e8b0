/*
 * Builds the bearer Authorization value from a token: none for an empty token, and an error that
 * leaves the token out when it is not a safe header value.
 */
#include "signalr/HeaderValue.h"

#include "platform/foundation/HTTPHeaderValue.h"

namespace QuorvaneSignalR {

std::expected<std::optional<std::string>, HubError> bearerAuthorization(std::string_view token) {
    if (token.empty()) return std::nullopt;
    if (!QuorvanePlatform::isSafeHTTPHeaderValue(token)) {
        return std::unexpected(HubError(HubError::Kind::invalidConfiguration,
                                        "The access token holds a line break or a NUL, which no header may carry."));
    }
    return "Bearer " + std::string(token);
}

}  // namespace QuorvaneSignalR
