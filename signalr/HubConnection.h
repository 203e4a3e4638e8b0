#pragma once

#include <chrono>
#include <cstddef>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "signalr/HubConnectionDelegate.h"
#include "signalr/HubError.h"

namespace QuorvaneSignalR {

enum class LogLevel { debug, info, warning, error, none };

enum class ConnectionState { disconnected, connecting, connected };

struct HubConnectionOptions {
    std::string url;  // http, https, ws or wss; a ws(s) address negotiates over http(s)
    // Asked every time a token is needed (negotiate, the upgrade, every long-polling request),
    // on the connection's own threads, possibly two at once. An empty text sends no
    // Authorization header; one holding a CR, an LF or a NUL sends nothing at all and fails with
    // an invalidConfiguration error.
    std::function<std::string()> accessTokenProvider;
    // Every delegate call, handler and send completion runs here. Required.
    std::shared_ptr<QuorvanePlatform::DispatchQueue> callbackQueue;
    std::weak_ptr<HubConnectionDelegate> delegate;
    bool skipNegotiation = false;  // WebSockets only, straight to `url`
    bool webSocketsEnabled = true;
    bool longPollingEnabled = true;
    std::chrono::milliseconds requestTimeout{std::chrono::seconds(120)};
    // A ping goes out after this long without any other message sent.
    std::chrono::milliseconds keepAliveInterval{std::chrono::seconds(15)};
    // The connection closes with an error after this long without hearing from the server.
    std::chrono::milliseconds serverTimeout{std::chrono::seconds(30)};
    // Start fails when the server has not answered the handshake within this long.
    std::chrono::milliseconds handshakeTimeout{std::chrono::seconds(15)};
    // Long polling: a reply carrying more than this fails the poll, and the connection with
    // it, as a transport error. The same bound as the largest WebSocket message accepted.
    std::size_t maximumPollReplyBytes = 16 * 1024 * 1024;
    // A message still without its separator past this many bytes closes the connection with a
    // protocol error, however many frames or polls brought it.
    std::size_t maximumMessageBytes = 16 * 1024 * 1024;
    // The client's own diagnostics below this level are dropped.
    LogLevel minimumLogLevel = LogLevel::info;
    // Measures keep-alive and server time-out; the real steady clock when empty.
    std::shared_ptr<QuorvanePlatform::Clock> clock;
};

// A SignalR hub connection: negotiate, then WebSockets (or long polling when WebSockets are
// not offered or cannot be opened), the JSON hub protocol version 1, keep-alive pings and a
// server time-out. It never reconnects by itself.
//
// Every call is safe from any thread and returns at once; outcomes reach the delegate, the
// handlers and the send completions on the callback queue, never inside the call itself.
// Once stop() has been called, no handler runs any more and the only callback still due is
// the close; once the connection is destroyed, nothing at all.
class HubConnection : public std::enable_shared_from_this<HubConnection> {
public:
    using SendCompletion = std::function<void(std::optional<HubError>)>;

    static std::expected<std::shared_ptr<HubConnection>, HubError> make(HubConnectionOptions options);
    ~HubConnection();
    HubConnection(const HubConnection&) = delete;
    HubConnection& operator=(const HubConnection&) = delete;

    // Client methods that the server invokes, by name (matched without regard to case). A
    // handler with one parameter receives the invocation's first argument.
    void on(const std::string& method, std::function<void()> handler);
    void on(const std::string& method, std::function<void(const nlohmann::json&)> handler);

    // Ignored unless the connection is disconnected.
    void start();
    void stop();
    // Fire and forget: the server answers nothing. `arguments` is a JSON array. The completion
    // reports whether the message went out; send never throws.
    void send(const std::string& method, const nlohmann::json& arguments, SendCompletion completion = {});
    // Same for an invocation already written by JsonHubProtocol, separator included: a message
    // whose large arguments were written straight into its text goes out as it is.
    void sendWritten(std::string invocation, SendCompletion completion = {});

    ConnectionState state() const;

    class Core;

private:
    explicit HubConnection(std::shared_ptr<Core> core);
    std::shared_ptr<Core> core_;
};

}  // namespace QuorvaneSignalR
