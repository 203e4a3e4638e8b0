#include "signalr/HeaderValue.h"

namespace QuorvaneSignalR {

bool isSafeHeaderValue(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::expected<std::optional<std::string>, HubError> bearerAuthorization(std::string_view token) {
    if (token.empty()) return std::nullopt;
    if (!isSafeHeaderValue(token)) {
        return std::unexpected(HubError(HubError::Kind::invalidConfiguration,
                                        "The access token holds a line break or a NUL, which no header may carry."));
    }
    return "Bearer " + std::string(token);
}

}  // namespace QuorvaneSignalR
