#pragma once

#include <string>
#include <utility>

namespace QuorvaneSignalR {

// A failure of the hub connection. `message` never holds an access token or a connection
// token: URLs are reduced to their scheme, host and path before they reach an error.
struct HubError {
    enum class Kind {
        invalidUrl,
        invalidConfiguration,
        negotiateFailed,
        transportFailed,
        handshakeFailed,
        protocolError,
        serverTimeout,
        serverClosed,
        connectionLost,
        notConnected,
        encodingFailed,
        canceled,
    };

    Kind kind;
    std::string message;

    HubError(Kind kind, std::string message) : kind(kind), message(std::move(message)) {}

    // The error's textual description, as the connection's users log it.
    const std::string& description() const { return message; }
};

}  // namespace QuorvaneSignalR
