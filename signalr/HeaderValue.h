#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "signalr/HubError.h"

namespace QuorvaneSignalR {

// Whether `text` may travel in a request head as a header value (or a whole header line): a CR
// or an LF would end the field early and start a line of the sender's choosing, a NUL would cut
// it short.
bool isSafeHeaderValue(std::string_view text);

// The Authorization value "Bearer <token>" that every hub request carries; none for an empty
// token. A token that is not a safe header value is refused with an invalidConfiguration error
// that does not hold it: a token from a negotiate reply was checked where it arrived, so what is
// refused here is the host's own.
std::expected<std::optional<std::string>, HubError> bearerAuthorization(std::string_view token);

}  // namespace QuorvaneSignalR
