#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <nlohmann/json.hpp>

#include "loopback/HangGuard.h"

namespace testsupport {

// An in-process SignalR hub on 127.0.0.1 (Boost.Beast), for tests of hub clients. It serves
// negotiate on any path ending in "/negotiate" and the hub itself (WebSockets and long polling)
// on every other path, speaks the JSON hub protocol's handshake, and lets a test script what
// it sends and observe what it received. It is written independently of our client, and is
// checked against the official JavaScript client.
//
// Script calls may come from any thread; the hub runs on a thread of its own.
class TestHub {
public:
    using Clock = std::chrono::steady_clock;
    // The waits end when their outcome arrives; the bound only stops a hang, and a wait that
    // reaches it prints what it waited for and what the hub had seen.
    static constexpr std::chrono::milliseconds defaultWait = test_support::hangGuard;

    // One scripted reply to a negotiate request. Requests beyond the scripted ones get the
    // default: version 1, WebSockets and long polling, a fresh connection token.
    struct NegotiateReply {
        enum class Kind { normal, redirect, errorMessage, httpStatus, hang };
        Kind kind = Kind::normal;
        bool offerWebSockets = true;
        bool offerLongPolling = true;
        int negotiateVersion = 1;
        std::string redirectUrl;
        std::optional<std::string> redirectAccessToken;
        std::string error;
        int status = 500;
    };

    struct HttpRecord {
        std::string method;
        std::string target;  // path and query
        std::string authorization;
        bool webSocketUpgrade = false;
    };

    TestHub();
    ~TestHub();
    TestHub(const TestHub&) = delete;
    TestHub& operator=(const TestHub&) = delete;

    std::uint16_t port() const { return port_; }
    // "<scheme>://127.0.0.1:<port><path>"
    std::string url(const std::string& path = "/hubs/customer", const std::string& scheme = "http") const;

    // --- scripting --------------------------------------------------------------------------
    void scriptNegotiate(std::vector<NegotiateReply> replies);
    // When false, handshakes are recorded but never answered.
    void setAnswersHandshake(bool answers);
    // Replaces the handshake reply (default "{}" and the separator).
    void setHandshakeReply(std::string reply);
    // Refuses WebSocket upgrades with 400, as a proxy that cannot carry them would.
    void setRefusesWebSockets(bool refuses);
    // How long a long poll is held open when there is nothing to send.
    void setPollHold(std::chrono::milliseconds hold);

    // To the latest connection whose handshake completed. Text must carry its own separators.
    void sendRaw(std::string text);
    // WebSockets: each piece goes out as a message of its own (long polling: one reply each).
    void sendFrames(std::vector<std::string> pieces);
    void sendInvocation(const std::string& target, const nlohmann::json& arguments);
    void sendPing();
    void sendClose(const std::optional<std::string>& error);
    // Closes the latest connection's socket without any close frame or close message.
    void dropConnection();
    // While stalled the hub sends nothing at all (handshake replies and scripted messages are
    // held back); un-stalling sends what was held, in order.
    void setStalled(bool stalled);

    // --- observing --------------------------------------------------------------------------
    std::vector<HttpRecord> requests() const;
    std::vector<HttpRecord> negotiateRequests() const;
    std::size_t connectionCount() const;
    // "WebSockets" or "LongPolling", for the latest connection.
    std::string latestTransport() const;
    // The first record the latest connection sent, separator included.
    std::string handshakeBytes() const;
    // Every record after the handshake, separator excluded, in arrival order.
    std::vector<std::string> receivedRecords() const;
    std::vector<nlohmann::json> receivedMessages() const;
    std::size_t receivedCount() const;
    std::size_t receivedBytes() const;
    // True once the client ended the latest connection (WebSocket close, DELETE or socket gone).
    bool clientClosed() const;

    bool waitForHandshake(std::chrono::milliseconds timeout = defaultWait) const;
    bool waitForReceivedCount(std::size_t count, std::chrono::milliseconds timeout = defaultWait) const;
    bool waitForMessage(const std::function<bool(const nlohmann::json&)>& matches,
                        std::chrono::milliseconds timeout = defaultWait) const;
    bool waitForClientClosed(std::chrono::milliseconds timeout = defaultWait) const;
    bool waitForRequestCount(std::size_t count, std::chrono::milliseconds timeout = defaultWait) const;
    // Forgets what was received so far (counts and records), for measurements.
    void resetReceived();

    struct Connection;
    struct HttpSession;
    struct WebSocketSession;

private:
    friend struct HttpSession;
    friend struct WebSocketSession;

    void accept();
    template <typename Predicate>
    bool waitUntil(std::string_view awaited, Predicate predicate, std::chrono::milliseconds timeout) const;
    // What the hub has seen so far, for the message of a wait that ran out. Needs mutex_.
    std::string seenLocked() const;
    void changed() const { condition_.notify_all(); }

    // Called on the hub's thread.
    void record(HttpRecord record);
    std::string negotiateReply(int& status);
    std::shared_ptr<Connection> connectionFor(const std::string& id);
    void clientText(const std::shared_ptr<Connection>& connection, const std::string& text);
    void deliverToClient(const std::shared_ptr<Connection>& connection, std::vector<std::string> pieces);
    std::shared_ptr<Connection> latestOpen();

    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::uint16_t port_ = 0;

    mutable std::mutex mutex_;
    mutable std::condition_variable condition_;
    std::deque<NegotiateReply> scriptedReplies_;
    bool answersHandshake_ = true;
    bool refusesWebSockets_ = false;
    bool stalled_ = false;
    std::string handshakeReply_;
    std::chrono::milliseconds pollHold_{std::chrono::seconds(5)};
    std::vector<HttpRecord> requests_;
    std::map<std::string, std::shared_ptr<Connection>> connections_;
    std::shared_ptr<Connection> latest_;
    std::uint64_t nextToken_ = 1;
    std::vector<std::shared_ptr<HttpSession>> hungSessions_;

    std::thread thread_;
};

}  // namespace testsupport
