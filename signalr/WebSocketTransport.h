#pragma once

#include <memory>

#include "signalr/Transport.h"

namespace QuorvaneSignalR {

// WebSockets over Boost.Beast, in text frames. For wss the peer's certificate is verified
// against the system's trust store and its host name, with SNI set. The bearer token travels
// in the upgrade request's Authorization header, never in the URL; a token that no header may
// carry fails the start before any connection is made.
class WebSocketTransport final : public Transport {
public:
    explicit WebSocketTransport(TransportContext context);
    ~WebSocketTransport() override;

    TransportKind kind() const override { return TransportKind::webSockets; }
    void start(const HubUrl& url, Completion done) override;
    void send(std::string text, Completion done) override;
    void stop() override;

private:
    struct Session;

    TransportContext context_;
    std::shared_ptr<Session> session_;
};

}  // namespace QuorvaneSignalR
