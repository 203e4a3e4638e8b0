#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "signalr/HubError.h"

namespace QuorvaneSignalR {

// The Authorization value "Bearer <token>" that every hub request carries; none for an empty
// token. A token that is not a safe header value is refused with an invalidConfiguration error
// that does not hold it: a token from a negotiate reply was checked where it arrived, so what is
// refused here is the host's own.
std::expected<std::optional<std::string>, HubError> bearerAuthorization(std::string_view token);

}  // namespace QuorvaneSignalR
