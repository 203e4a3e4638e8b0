#pragma once

#include <optional>

#include "signalr/HubError.h"

namespace QuorvaneSignalR {

class HubConnection;

// Told about a connection's life, always on the connection's callback queue. A started
// connection ends with exactly one of connectionDidFailToOpen or connectionDidClose.
class HubConnectionDelegate {
public:
    virtual ~HubConnectionDelegate() = default;

    virtual void connectionDidOpen(HubConnection& connection) = 0;
    virtual void connectionDidFailToOpen(HubConnection& connection, const HubError& error) = 0;
    // Without an error when the connection was stopped or the server closed it cleanly.
    virtual void connectionDidClose(HubConnection& connection, const std::optional<HubError>& error) = 0;
    // This client never reconnects by itself, so these two are never called; they keep the
    // delegate's shape whole for code written against reconnecting clients.
    virtual void connectionWillReconnect(HubConnection&, const HubError&) {}
    virtual void connectionDidReconnect(HubConnection&) {}
};

}  // namespace QuorvaneSignalR
