/*
 * Runs a loopback hub server on one Asio thread. Each accepted socket becomes an HttpSession,
 * which records the request, answers negotiate, and then either hands its socket to a
 * WebSocketSession or serves long polling. Client text is split on the separator: the first record
 * is the handshake and the rest are stored on the Connection, while latest_ tracks the last
 * connection to finish a handshake. Output goes through deliverToClient, which holds it back while
 * stalled. Shared state sits behind mutex_, and the waitFor calls block on condition_ until their
 * predicate holds or they time out.
 */
#include "loopback/TestHub.h"

#include <algorithm>
#include <cstdio>

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

namespace testsupport {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// Ends each record in both directions.
constexpr char separator = '\x1e';

// Decodes %XX escapes and turns '+' into a space, so "a%20b+c" gives "a b c". A '%' without two
// hex digits after it, as in "50%" or a trailing "%4", is kept as it is.
std::string percentDecoded(std::string_view text) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2])));
            i += 2;
        } else if (text[i] == '+') {
            out.push_back(' ');
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Everything before the first '?', or the whole target when there is none.
std::string pathOf(std::string_view target) { return std::string(target.substr(0, target.find('?'))); }

// Returns the decoded value of the first pair whose key matches: for "/hub?x=1&id=a%2Bb" and "id"
// it gives "a+b". A key with no '=' gives an empty string; no query or no match gives nullopt.
std::optional<std::string> queryValue(std::string_view target, std::string_view key) {
    auto question = target.find('?');
    if (question == std::string_view::npos) return std::nullopt;
    std::string_view query = target.substr(question + 1);
    while (!query.empty()) {
        auto amp = query.find('&');
        std::string_view pair = query.substr(0, amp);
        auto equals = pair.find('=');
        if (pair.substr(0, equals) == key) {
            return equals == std::string_view::npos ? "" : percentDecoded(pair.substr(equals + 1));
        }
        if (amp == std::string_view::npos) break;
        query = query.substr(amp + 1);
    }
    return std::nullopt;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

// One hub connection as the server sees it. Guarded by the hub's mutex.
struct TestHub::Connection {
    // The key in connections_ and the value a client sends as the "id" query.
    std::string id;
    // Set to "WebSockets" or "LongPolling" by the last request that used the connection.
    std::string transport;
    // Received bytes that do not yet end in a separator.
    std::string incoming;
    bool handshakeDone = false;
    // The first record, with its separator restored.
    std::string handshake;
    std::vector<std::string> records;
    // The sum of record sizes plus one separator for each record; the handshake is not counted.
    std::size_t bytes = 0;
    bool clientClosed = false;
    // Set by dropConnection; every later request on this connection has its socket closed.
    bool dropped = false;
    // Held as a weak pointer, so the session's own shared pointer to the connection forms no
    // cycle.
    std::weak_ptr<WebSocketSession> webSocket;
    std::vector<std::string> held;  // output kept back while the hub is stalled
    // Long polling.
    std::deque<std::string> pending;
    // At most one poll waits for output at a time; a newer GET answers the older one empty.
    std::shared_ptr<HttpSession> waitingPoll;
    // The first GET on a connection is answered at once with an empty 200.
    bool firstPollDone = false;
};

struct TestHub::WebSocketSession : std::enable_shared_from_this<TestHub::WebSocketSession> {
    WebSocketSession(TestHub& hub, tcp::socket socket, std::shared_ptr<Connection> connection)
        : hub(hub), stream(std::move(socket)), connection(std::move(connection)) {}

    TestHub& hub;
    websocket::stream<beast::tcp_stream> stream;
    std::shared_ptr<Connection> connection;
    beast::flat_buffer buffer;
    std::deque<std::string> outgoing;

    void accept(http::request<http::string_body> request) {
        // Messages to the client go out as text frames.
        stream.text(true);
        // Clients may batch many messages into one WebSocket message.
        stream.read_message_max(256 * 1024 * 1024);
        // Capturing shared_from_this keeps the session alive while an operation is pending. If the
        // accept fails, no read starts and the session ends.
        stream.async_accept(request, [self = shared_from_this()](beast::error_code error) {
            if (error) return;
            self->read();
        });
    }

    // A read error, including the client's own close, marks the connection closed and ends the
    // loop. Otherwise each message goes to clientText and the next read starts.
    void read() {
        stream.async_read(buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) {
                std::lock_guard lock(self->hub.mutex_);
                self->connection->clientClosed = true;
                self->hub.changed();
                return;
            }
            std::string text = beast::buffers_to_string(self->buffer.data());
            // The buffer is emptied so the next message is not appended to this one.
            self->buffer.consume(self->buffer.size());
            self->hub.clientText(self->connection, text);
            self->read();
        });
    }

    void write(std::string text) {
        outgoing.push_back(std::move(text));
        // Only one async_write may be in flight, so a write starts only when the queue was empty;
        // writeNext chains the rest.
        if (outgoing.size() == 1) writeNext();
    }

    void writeNext() {
        stream.async_write(asio::buffer(outgoing.front()),
                           [self = shared_from_this()](beast::error_code error, std::size_t) {
            self->outgoing.pop_front();
            // The front is popped only after its write completes, because asio::buffer pointed at
            // it. After an error, no further write starts.
            if (!error && !self->outgoing.empty()) self->writeNext();
        });
    }

    // Shutting down and closing the socket shows the client a lost connection and ends the pending
    // read with an error.
    void drop() {
        beast::error_code ignored;
        beast::get_lowest_layer(stream).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(stream).socket().close(ignored);
    }
};

struct TestHub::HttpSession : std::enable_shared_from_this<TestHub::HttpSession> {
    HttpSession(TestHub& hub, tcp::socket socket)
        : hub(hub), stream(std::move(socket)), pollTimer(stream.get_executor()) {}

    TestHub& hub;
    beast::tcp_stream stream;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    http::response<http::string_body> response;
    asio::steady_timer pollTimer;
    bool keepAlive = true;

    void read() {
        // A request parser serves a single message, so each read gets a fresh one. The 256 MiB
        // body limit admits large batched posts.
        parser.emplace();
        parser->body_limit(256 * 1024 * 1024);
        http::async_read(stream, buffer, *parser, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) return;
            self->handle(self->parser->release());
        });
    }

    void handle(http::request<http::string_body> request);

    // Cancelling pollTimer first keeps a held poll's timeout from answering a second time.
    // response is a member because async_write needs it until the write completes.
    void respond(http::status status, std::string body, std::string contentType = "text/plain") {
        pollTimer.cancel();
        response = {};
        response.result(status);
        response.version(11);
        response.set(http::field::content_type, contentType);
        response.body() = std::move(body);
        response.keep_alive(keepAlive);
        response.prepare_payload();
        http::async_write(stream, response, [self = shared_from_this()](beast::error_code error, std::size_t) {
            // Without keep-alive, or after an error, the send side is closed and no further
            // request is read.
            if (error || !self->keepAlive) {
                beast::error_code ignored;
                self->stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
                return;
            }
            self->read();
        });
    }

    void drop() {
        pollTimer.cancel();
        beast::error_code ignored;
        stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream.socket().close(ignored);
    }
};

void TestHub::HttpSession::handle(http::request<http::string_body> request) {
    // keepAlive is taken from each request, and respond() then either closes the connection or
    // reads the next request.
    keepAlive = request.keep_alive();
    std::string target(request.target());
    HttpRecord entry{std::string(request.method_string()), target, std::string(request[http::field::authorization]),
                     websocket::is_upgrade(request)};
    // Every request is recorded before routing, including refused and hanging ones.
    hub.record(entry);
    std::string path = pathOf(target);

    // Matched by suffix, so any base path in front of "/negotiate" works.
    if (endsWith(path, "/negotiate")) {
        if (request.method() != http::verb::post) { return respond(http::status::method_not_allowed, ""); }
        int status = 200;
        std::string body = hub.negotiateReply(status);
        // Status 0 means hang. The session is kept in hungSessions_, so it stays alive with its
        // socket open, and no response or further read follows.
        if (status == 0) {
            // A hanging reply: kept open and never answered.
            std::lock_guard lock(hub.mutex_);
            hub.hungSessions_.push_back(shared_from_this());
            return;
        }
        return respond(static_cast<http::status>(status), body, "application/json");
    }

    auto id = queryValue(target, "id");
    // Without an "id" query, the empty string makes connectionFor create a fresh "direct-"
    // connection.
    std::shared_ptr<Connection> connection = hub.connectionFor(id.value_or(""));
    if (!connection) return respond(http::status::not_found, "No connection with that id.");

    // Once its socket moves into the WebSocketSession, this HttpSession starts no more operations
    // and ends.
    if (entry.webSocketUpgrade) {
        bool refuse;
        {
            std::lock_guard lock(hub.mutex_);
            // refusesWebSockets_ is read under the lock, and transport is set only when the
            // upgrade is taken.
            refuse = hub.refusesWebSockets_;
            if (!refuse) connection->transport = "WebSockets";
        }
        if (refuse) return respond(http::status::bad_request, "WebSockets are not available.");
        auto session = std::make_shared<WebSocketSession>(hub, stream.release_socket(), connection);
        {
            std::lock_guard lock(hub.mutex_);
            connection->webSocket = session;
        }
        session->accept(std::move(request));
        return;
    }

    std::unique_lock lock(hub.mutex_);
    // A dropped connection has its socket closed on every later request.
    if (connection->dropped) {
        lock.unlock();
        return drop();
    }
    connection->transport = "LongPolling";
    switch (request.method()) {
    case http::verb::get: {
        if (connection->clientClosed) {
            lock.unlock();
            return respond(http::status::no_content, "");
        }
        if (!connection->firstPollDone) {
            connection->firstPollDone = true;
            lock.unlock();
            return respond(http::status::ok, "");
        }
        if (!connection->pending.empty()) {
            std::string text = std::move(connection->pending.front());
            connection->pending.pop_front();
            lock.unlock();
            return respond(http::status::ok, std::move(text));
        }
        // The new poll replaces any waiting one, which is then answered empty outside the lock.
        // hold is copied under the lock because pollHold_ can change.
        auto previous = std::exchange(connection->waitingPoll, shared_from_this());
        auto hold = hub.pollHold_;
        lock.unlock();
        if (previous) previous->respond(http::status::ok, "");
        pollTimer.expires_after(hold);
        // If the timer fires while this poll is still the waiting one, the poll gets an empty 200.
        // A cancelled timer, or a poll already taken by deliverToClient, returns without
        // answering.
        pollTimer.async_wait([self = shared_from_this(), connection](beast::error_code error) {
            if (error) return;
            {
                std::lock_guard lock(self->hub.mutex_);
                if (connection->waitingPoll != self) return;
                connection->waitingPoll.reset();
            }
            self->respond(http::status::ok, "");
        });
        return;
    }
    // A POST body carries client records and is handled like a WebSocket message.
    case http::verb::post:
        lock.unlock();
        hub.clientText(connection, request.body());
        return respond(http::status::ok, "");
    case http::verb::delete_: {
        // DELETE closes the connection from the client's side: a waiting poll gets 204, the DELETE
        // itself gets 202, and later GETs also get 204.
        connection->clientClosed = true;
        auto waiting = std::exchange(connection->waitingPoll, nullptr);
        hub.changed();
        lock.unlock();
        if (waiting) waiting->respond(http::status::no_content, "");
        return respond(http::status::accepted, "");
    }
    default: lock.unlock(); return respond(http::status::method_not_allowed, "");
    }
}

// Binding port 0 lets the system pick a free port. The default handshake reply is an empty JSON
// object followed by its separator.
TestHub::TestHub()
    : acceptor_(io_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)),
      handshakeReply_(std::string("{}") + separator) {
    port_ = acceptor_.local_endpoint().port();
    accept();
    thread_ = std::thread([this] { io_.run(); });
}

TestHub::~TestHub() {
    // The acceptor is closed by work posted to the io thread. The thread is joined before the maps
    // are cleared, so no handler touches them meanwhile.
    asio::post(io_, [this] {
        beast::error_code ignored;
        acceptor_.close(ignored);
    });
    io_.stop();
    thread_.join();
    // Sessions hold the connections and the connections hold sessions; break the cycles.
    std::lock_guard lock(mutex_);
    // Resetting waitingPoll, latest_ and the hung sessions drops the sessions these containers
    // keep, so they can be freed.
    for (auto& [id, connection] : connections_) { connection->waitingPoll.reset(); }
    connections_.clear();
    latest_.reset();
    hungSessions_.clear();
}

std::string TestHub::url(const std::string& path, const std::string& scheme) const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
}

void TestHub::accept() {
    // Each accepted socket gets its own HttpSession, and accept() re-arms itself. An error, such
    // as one from the closed acceptor, ends the loop.
    acceptor_.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (error) return;
        std::make_shared<HttpSession>(*this, std::move(socket))->read();
        accept();
    });
}

void TestHub::record(HttpRecord entry) {
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(entry));
    changed();
}

// status is an out parameter that stays as the caller set it, except for hang (0) and httpStatus.
// Scripted replies are used once each, in order; after them, a default-constructed NegotiateReply
// applies.
std::string TestHub::negotiateReply(int& status) {
    std::lock_guard lock(mutex_);
    NegotiateReply reply;
    if (!scriptedReplies_.empty()) {
        reply = scriptedReplies_.front();
        scriptedReplies_.pop_front();
    }
    using Kind = NegotiateReply::Kind;
    switch (reply.kind) {
    case Kind::hang: status = 0; return {};
    case Kind::httpStatus: status = reply.status; return "{}";
    case Kind::errorMessage: return nlohmann::json{{"error", reply.error}}.dump();
    case Kind::redirect: {
        nlohmann::json body{{"url", reply.redirectUrl}};
        if (reply.redirectAccessToken) body["accessToken"] = *reply.redirectAccessToken;
        return body.dump();
    }
    case Kind::normal: break;
    }
    // For a normal reply with nextToken_ at 3, the body has connectionId "connection-3". With
    // negotiateVersion 1 or more, it also has connectionToken "secret-token-3_Ab-9", which is then
    // the id the client must send; below version 1, the id is "connection-3".
    auto connection = std::make_shared<Connection>();
    std::uint64_t number = nextToken_++;
    std::string connectionId = "connection-" + std::to_string(number);
    // Base64url characters, as real connection tokens use.
    std::string token = "secret-token-" + std::to_string(number) + "_Ab-9";
    connection->id = reply.negotiateVersion >= 1 ? token : connectionId;
    connections_[connection->id] = connection;

    nlohmann::json transports = nlohmann::json::array();
    // Only the transports the reply allows are listed; with neither allowed, the array is empty.
    if (reply.offerWebSockets) {
        transports.push_back({{"transport", "WebSockets"}, {"transferFormats", {"Text", "Binary"}}});
    }
    if (reply.offerLongPolling) {
        transports.push_back({{"transport", "LongPolling"}, {"transferFormats", {"Text", "Binary"}}});
    }
    nlohmann::json body{{"connectionId", connectionId}, {"availableTransports", transports}};
    if (reply.negotiateVersion >= 1) {
        body["negotiateVersion"] = reply.negotiateVersion;
        body["connectionToken"] = token;
    }
    return body.dump();
}

std::shared_ptr<TestHub::Connection> TestHub::connectionFor(const std::string& id) {
    std::lock_guard lock(mutex_);
    if (id.empty()) {
        // A client that skipped negotiation.
        auto connection = std::make_shared<Connection>();
        // Shares nextToken_ with negotiate, so the numbers never repeat across the two kinds of
        // connection.
        connection->id = "direct-" + std::to_string(nextToken_++);
        connections_[connection->id] = connection;
        return connection;
    }
    auto found = connections_.find(id);
    // An unknown id gives nullptr, which the caller answers with 404.
    return found == connections_.end() ? nullptr : found->second;
}

// Example: incoming "H<sep>A<sep>B" on a fresh connection makes H the handshake, stores A, and
// keeps "B" until its separator arrives. Handshake replies are sent only after the lock is
// released, because deliverToClient takes the lock itself.
void TestHub::clientText(const std::shared_ptr<Connection>& connection, const std::string& text) {
    std::vector<std::string> replies;
    {
        std::lock_guard lock(mutex_);
        connection->incoming += text;
        // Clients may batch many records into one message: take them all, then drop them at once.
        std::size_t start = 0;
        std::size_t end;
        while ((end = connection->incoming.find(separator, start)) != std::string::npos) {
            std::string record = connection->incoming.substr(start, end - start);
            start = end + 1;
            if (!connection->handshakeDone) {
                connection->handshakeDone = true;
                connection->handshake = record + separator;
                // latest_ moves to each connection as its handshake completes; the send and query
                // methods act on it.
                latest_ = connection;
                if (answersHandshake_) replies.push_back(handshakeReply_);
            } else {
                connection->bytes += record.size() + 1;
                connection->records.push_back(std::move(record));
            }
        }
        // Consumed records are erased once, after the loop, rather than one at a time.
        connection->incoming.erase(0, start);
        changed();
    }
    if (!replies.empty()) deliverToClient(connection, std::move(replies));
}

// Output goes to the WebSocket when there is one; otherwise it goes into pending. A waiting poll
// then takes only the front piece, and the rest wait for later GETs.
void TestHub::deliverToClient(const std::shared_ptr<Connection>& connection, std::vector<std::string> pieces) {
    std::shared_ptr<WebSocketSession> webSocket;
    std::shared_ptr<HttpSession> poll;
    {
        std::lock_guard lock(mutex_);
        // While stalled, pieces join held and nothing is sent. Once the stall is off, anything
        // still held is sent first and the new pieces after it.
        if (stalled_ || !connection->held.empty()) {
            // Behind what is still held back, so that the order is kept.
            for (auto& piece : pieces) connection->held.push_back(std::move(piece));
            if (stalled_) return;
            pieces = std::exchange(connection->held, {});
        }
        webSocket = connection->webSocket.lock();
        if (!webSocket) {
            for (auto& piece : pieces) connection->pending.push_back(std::move(piece));
            pieces.clear();
            if (connection->waitingPoll && !connection->pending.empty()) {
                poll = std::exchange(connection->waitingPoll, nullptr);
                pieces.push_back(std::move(connection->pending.front()));
                connection->pending.pop_front();
            }
        }
    }
    // Writes and the poll response happen outside the lock.
    if (webSocket) {
        for (auto& piece : pieces) webSocket->write(std::move(piece));
    } else if (poll) {
        poll->respond(http::status::ok, std::move(pieces.front()));
    }
}

std::shared_ptr<TestHub::Connection> TestHub::latestOpen() {
    std::lock_guard lock(mutex_);
    return latest_;
}

void TestHub::scriptNegotiate(std::vector<NegotiateReply> replies) {
    std::lock_guard lock(mutex_);
    scriptedReplies_.assign(replies.begin(), replies.end());
}

void TestHub::setAnswersHandshake(bool answers) {
    std::lock_guard lock(mutex_);
    answersHandshake_ = answers;
}

void TestHub::setHandshakeReply(std::string reply) {
    std::lock_guard lock(mutex_);
    handshakeReply_ = std::move(reply);
}

void TestHub::setRefusesWebSockets(bool refuses) {
    std::lock_guard lock(mutex_);
    refusesWebSockets_ = refuses;
}

void TestHub::setPollHold(std::chrono::milliseconds hold) {
    std::lock_guard lock(mutex_);
    pollHold_ = hold;
}

// Turning the stall off posts the flush to the io thread, so held pieces go out there, per
// connection and in their order.
void TestHub::setStalled(bool stalled) {
    {
        std::lock_guard lock(mutex_);
        stalled_ = stalled;
    }
    if (stalled) return;
    asio::post(io_, [this] {
        std::vector<std::pair<std::shared_ptr<Connection>, std::vector<std::string>>> released;
        {
            std::lock_guard lock(mutex_);
            for (auto& [id, connection] : connections_) {
                if (!connection->held.empty()) {
                    released.emplace_back(connection, std::exchange(connection->held, {}));
                }
            }
        }
        for (auto& [connection, pieces] : released) deliverToClient(connection, std::move(pieces));
    });
}

void TestHub::sendRaw(std::string text) { sendFrames({std::move(text)}); }

void TestHub::sendFrames(std::vector<std::string> pieces) {
    asio::post(io_, [this, pieces = std::move(pieces)]() mutable {
        // Sent to the connection that last finished its handshake; if there is none, the pieces
        // are discarded.
        if (auto connection = latestOpen()) deliverToClient(connection, std::move(pieces));
    });
}

void TestHub::sendInvocation(const std::string& target, const nlohmann::json& arguments) {
    nlohmann::json message{{"type", 1}, {"target", target}, {"arguments", arguments}};
    // Invocations carry type 1 and end in the separator, like every record.
    sendRaw(message.dump() + separator);
}

void TestHub::sendPing() { sendRaw(std::string(R"({"type":6})") + separator); }

void TestHub::sendClose(const std::optional<std::string>& error) {
    nlohmann::json message{{"type", 7}};
    if (error) message["error"] = *error;
    sendRaw(message.dump() + separator);
}

// Marks the latest connection dropped and closes its WebSocket and any waiting poll, on the io
// thread.
void TestHub::dropConnection() {
    asio::post(io_, [this] {
        auto connection = latestOpen();
        if (!connection) return;
        std::shared_ptr<WebSocketSession> webSocket;
        std::shared_ptr<HttpSession> poll;
        {
            std::lock_guard lock(mutex_);
            connection->dropped = true;
            webSocket = connection->webSocket.lock();
            poll = std::exchange(connection->waitingPoll, nullptr);
        }
        if (webSocket) webSocket->drop();
        if (poll) poll->drop();
    });
}

std::vector<TestHub::HttpRecord> TestHub::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<TestHub::HttpRecord> TestHub::negotiateRequests() const {
    std::lock_guard lock(mutex_);
    std::vector<HttpRecord> found;
    std::ranges::copy_if(requests_, std::back_inserter(found),
                         [](const HttpRecord& entry) { return endsWith(pathOf(entry.target), "/negotiate"); });
    return found;
}

std::size_t TestHub::connectionCount() const {
    std::lock_guard lock(mutex_);
    return connections_.size();
}

std::string TestHub::latestTransport() const {
    std::lock_guard lock(mutex_);
    return latest_ ? latest_->transport : std::string();
}

std::string TestHub::handshakeBytes() const {
    std::lock_guard lock(mutex_);
    return latest_ ? latest_->handshake : std::string();
}

std::vector<std::string> TestHub::receivedRecords() const {
    std::lock_guard lock(mutex_);
    return latest_ ? latest_->records : std::vector<std::string>{};
}

std::vector<nlohmann::json> TestHub::receivedMessages() const {
    std::vector<nlohmann::json> messages;
    // Records that are not valid JSON become discarded values instead of throwing.
    for (const auto& record : receivedRecords()) { messages.push_back(nlohmann::json::parse(record, nullptr, false)); }
    return messages;
}

std::size_t TestHub::receivedCount() const {
    std::lock_guard lock(mutex_);
    return latest_ ? latest_->records.size() : 0;
}

std::size_t TestHub::receivedBytes() const {
    std::lock_guard lock(mutex_);
    return latest_ ? latest_->bytes : 0;
}

bool TestHub::clientClosed() const {
    std::lock_guard lock(mutex_);
    return latest_ && latest_->clientClosed;
}

template <typename Predicate>
bool TestHub::waitUntil(std::string_view awaited, Predicate predicate, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    if (condition_.wait_for(lock, timeout, [&] { return predicate(); })) return true;
    std::fprintf(stderr, "TestHub: waited %lld ms for %.*s; seen: %s\n", static_cast<long long>(timeout.count()),
                 static_cast<int>(awaited.size()), awaited.data(), seenLocked().c_str());
    return false;
}

// The caller must hold mutex_. At most the last ten records are shown: with 14 records it prints "
// ..." and then records 5 to 14.
std::string TestHub::seenLocked() const {
    std::string seen =
        std::to_string(requests_.size()) + " requests, " + std::to_string(connections_.size()) + " connections";
    if (!latest_) return seen + ", no handshake";
    seen += "; latest " + latest_->transport + " connection" +
            (latest_->clientClosed ? " (closed by the client)" : "") + ", records:";
    constexpr std::size_t shown = 10;
    auto first = latest_->records.size() > shown ? latest_->records.end() - shown : latest_->records.begin();
    if (first != latest_->records.begin()) seen += " ...";
    for (auto record = first; record != latest_->records.end(); ++record) seen += " " + *record;
    return seen;
}

bool TestHub::waitForHandshake(std::chrono::milliseconds timeout) const {
    return waitUntil(
        "a handshake", [this] { return latest_ != nullptr; }, timeout);
}

bool TestHub::waitForReceivedCount(std::size_t count, std::chrono::milliseconds timeout) const {
    return waitUntil(
        std::to_string(count) + " records", [&] { return latest_ && latest_->records.size() >= count; }, timeout);
}

bool TestHub::waitForMessage(const std::function<bool(const nlohmann::json&)>& matches,
                             std::chrono::milliseconds timeout) const {
    return waitUntil(
        "a matching message",
        [&] {
        if (!latest_) return false;
        return std::ranges::any_of(latest_->records, [&](const std::string& record) {
            // Records that are not valid JSON are skipped rather than thrown on.
            auto message = nlohmann::json::parse(record, nullptr, false);
            return !message.is_discarded() && matches(message);
        });
        },
        timeout);
}

bool TestHub::waitForClientClosed(std::chrono::milliseconds timeout) const {
    return waitUntil(
        "the client to close", [this] { return latest_ && latest_->clientClosed; }, timeout);
}

bool TestHub::waitForRequestCount(std::size_t count, std::chrono::milliseconds timeout) const {
    return waitUntil(
        std::to_string(count) + " requests", [&] { return requests_.size() >= count; }, timeout);
}

// Only the latest connection's records and byte count are cleared; its handshake stays.
void TestHub::resetReceived() {
    std::lock_guard lock(mutex_);
    if (latest_) {
        latest_->records.clear();
        latest_->bytes = 0;
    }
}

}  // namespace testsupport
