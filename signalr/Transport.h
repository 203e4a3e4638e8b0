#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <boost/asio/io_context.hpp>

#include "signalr/HubError.h"
#include "signalr/HubUrl.h"

namespace QuorvaneSignalR {

enum class TransportKind { webSockets, longPolling };

inline std::string_view toString(TransportKind kind) {
    return kind == TransportKind::webSockets ? "WebSockets" : "LongPolling";
}

// What a transport needs from its connection. Every handler a transport calls runs on `io`.
struct TransportContext {
    boost::asio::io_context& io;
    // Asked every time a request or an upgrade needs the bearer token; empty means none.
    std::function<std::string()> accessToken;
    std::chrono::milliseconds requestTimeout;
    // Long polling: a reply body longer than this fails the poll.
    std::size_t maximumPollReplyBytes = 16 * 1024 * 1024;
};

// Carries text between the connection and the server. All calls are made on the context's io
// thread, and every handler runs there too.
class Transport {
public:
    using Completion = std::function<void(std::optional<HubError>)>;
    using ReceiveHandler = std::function<void(std::string_view)>;

    virtual ~Transport() = default;

    virtual TransportKind kind() const = 0;
    // Opens the transport at `url` (which carries the connection id). `done` runs once.
    virtual void start(const HubUrl& url, Completion done) = 0;
    // Sends in call order; `done`, when given, runs once per call.
    virtual void send(std::string text, Completion done) = 0;
    // Closes an open transport; the close handler then runs. Stopping during `start` makes
    // `start` fail with a canceled error.
    virtual void stop() = 0;
    // Waits for the transport's own threads, if any, to finish. Called once the io thread
    // has stopped; no handler runs afterwards.
    virtual void shutdown() {}

    void onReceive(ReceiveHandler handler) { receiveHandler_ = std::move(handler); }
    // Runs once when an open transport closes: without an error for an orderly close.
    void onClose(Completion handler) { closeHandler_ = std::move(handler); }

protected:
    void deliver(std::string_view text) {
        if (receiveHandler_) receiveHandler_(text);
    }
    void closed(std::optional<HubError> error) {
        if (auto handler = std::exchange(closeHandler_, nullptr)) handler(std::move(error));
    }

private:
    ReceiveHandler receiveHandler_;
    Completion closeHandler_;
};

}  // namespace QuorvaneSignalR
