/*
 * Runs one WebSocket per start as a Session that Boost.Beast's completion handlers keep alive
 * through shared_from_this, so it can outlive the WebSocketTransport that made it. Starting runs a
 * chain of steps (token check, name resolution, TCP connect, TLS handshake for secure URLs,
 * WebSocket upgrade), and each step checks `stopping` before it acts. Once open, a read loop hands
 * each message to the owner until the socket fails or closes. Sends queue in `outgoing` and go out
 * as joined batches, with at most one write in flight. `stop` either cancels the start under way
 * or sends a close frame once any write in flight has finished.
 */
#include "signalr/WebSocketTransport.h"

#include <deque>
#include <utility>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "signalr/HeaderValue.h"

namespace QuorvaneSignalR {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// Wraps a Beast error code as a transportFailed HubError, naming the step that failed, for example
// "WebSocket connect failed: " followed by the error's message.
HubError transportError(std::string_view what, const beast::error_code& error) {
    return HubError(HubError::Kind::transportFailed, "WebSocket " + std::string(what) + " failed: " + error.message());
}

}  // namespace

// The asynchronous state of one WebSocket, kept alive by its pending operations.
struct WebSocketTransport::Session : std::enable_shared_from_this<WebSocketTransport::Session> {
    using PlainStream = websocket::stream<beast::tcp_stream>;
    using SecureStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

    // The most that queued records are joined into; Beast writes a message of this size in
    // a couple of socket writes with the write buffer below.
    static constexpr std::size_t batchBytes = 256 * 1024;
    static constexpr std::size_t writeBufferBytes = 128 * 1024;

    // One queued send: its text and the completion that reports how the write carrying it ended.
    struct Outgoing {
        std::string text;
        Completion done;
    };

    // Copies the context, so the session keeps its own access-token function and timeout. The
    // resolver is bound to the same io_context as the streams.
    Session(WebSocketTransport& owner, const TransportContext& context)
        : owner(&owner), context(context), resolver(context.io) {}

    // A raw back pointer. Every use checks it first, because the destructor clears it while the
    // session may still have operations pending.
    WebSocketTransport* owner;  // cleared when the transport goes away
    TransportContext context;
    tcp::resolver resolver;
    // The TLS context must outlive `secure`, which refers to it. Declaring it first makes it
    // destroyed after the stream.
    std::unique_ptr<asio::ssl::context> tls;
    // Only one of the two streams is created, chosen by the URL's scheme in `start`.
    std::unique_ptr<PlainStream> plain;
    std::unique_ptr<SecureStream> secure;
    // Reused across messages; `onRead` empties it after each message.
    beast::flat_buffer readBuffer;
    std::deque<Outgoing> outgoing;
    // Has to stay unchanged until `onWritten` runs, because the pending `async_write` reads
    // straight from this string's storage.
    std::string message;               // the message being written
    std::vector<Completion> inFlight;  // the sends it carries
    // Beast allows only one `async_write` outstanding on a stream, so `writeNext` does nothing
    // while this is set.
    bool writing = false;
    // Taken with std::exchange wherever it runs, so the start completion runs at most once,
    // whichever of success or failure comes first.
    Completion startDone;
    std::optional<std::string> authorization;  // the upgrade's "Bearer <token>", if any
    // `open` is set once the upgrade succeeds and cleared on the first read error. `stopping` is
    // set once by `stop`. `closing` means a close is waiting for the write in flight.
    bool open = false;
    bool stopping = false;
    bool closing = false;

    // Gives the same generic code to whichever stream exists. It does nothing when neither exists,
    // as happens when the token check fails before any stream is built.
    template <typename Fn>
    void withStream(Fn&& fn) {
        if (secure) {
            fn(*secure);
        } else if (plain) {
            fn(*plain);
        }
    }

    // Each later step captures shared_from_this, so the session stays alive from here through the
    // whole start chain.
    void start(const HubUrl& url, Completion done) {
        startDone = std::move(done);
        // Asked before any connection is made, so a token that cannot be sent opens none.
        auto bearer = bearerAuthorization(context.accessToken ? context.accessToken() : std::string());
        if (!bearer) {
            // The failure is posted rather than reported directly, so `done` never runs inside the
            // caller's `start` call.
            asio::post(context.io,
                       [self = shared_from_this(), error = std::move(bearer.error())] { self->failStart(error); });
            return;
        }
        authorization = std::move(*bearer);
        if (url.isSecure()) {
            tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_client);
            // Trusts the system's default certificate paths. `verify_peer` makes the TLS handshake
            // fail on a certificate that does not check out.
            tls->set_default_verify_paths();
            tls->set_verify_mode(asio::ssl::verify_peer);
            secure = std::make_unique<SecureStream>(context.io, *tls);
        } else {
            plain = std::make_unique<PlainStream>(context.io);
        }
        resolver.async_resolve(
            url.host(), url.port(),
            [self = shared_from_this(), url](beast::error_code error, tcp::resolver::results_type endpoints) {
            if (error) return self->failStart(transportError("name resolution", error));
            self->connect(url, endpoints);
            });
    }

    void connect(const HubUrl& url, const tcp::resolver::results_type& endpoints) {
        // `stop` may have been called while resolution was finishing. In that case this step opens
        // nothing and reports the cancellation.
        if (stopping) return failStart(canceledError());
        withStream([&](auto& stream) {
            auto& lowest = beast::get_lowest_layer(stream);
            // This deadline also covers the TLS handshake that follows, until `upgrade` clears it
            // with `expires_never`.
            lowest.expires_after(context.requestTimeout);
            lowest.async_connect(endpoints,
                                 [self = shared_from_this(), url](beast::error_code error, const tcp::endpoint&) {
                if (error) return self->failStart(transportError("connect", error));
                if (self->secure) {
                    self->tlsHandshake(url);
                } else {
                    self->upgrade(url);
                }
            });
        });
    }

    void tlsHandshake(const HubUrl& url) {
        if (stopping) return failStart(canceledError());
        auto& tlsStream = secure->next_layer();
        // Sets SNI so a server hosting several names presents the right certificate. A name that
        // OpenSSL will not accept fails the start here.
        if (!SSL_set_tlsext_host_name(tlsStream.native_handle(), url.host().c_str())) {
            return failStart(
                HubError(HubError::Kind::transportFailed, "WebSocket TLS set-up failed: server name not accepted"));
        }
        tlsStream.set_verify_callback(asio::ssl::host_name_verification(url.host()));
        tlsStream.async_handshake(asio::ssl::stream_base::client,
                                  [self = shared_from_this(), url](beast::error_code error) {
            if (error) { return self->failStart(transportError("TLS handshake", error)); }
            self->upgrade(url);
        });
    }

    void upgrade(const HubUrl& url) {
        if (stopping) return failStart(canceledError());
        withStream([&](auto& stream) {
            // The WebSocket stream's own timeouts replace the TCP stream's deadline from here on.
            // The handshake is bounded by the request timeout, and the idle settings are Beast's
            // suggested client values.
            beast::get_lowest_layer(stream).expires_never();
            websocket::stream_base::timeout timeouts =
                websocket::stream_base::timeout::suggested(beast::role_type::client);
            timeouts.handshake_timeout = context.requestTimeout;
            stream.set_option(timeouts);
            stream.set_option(
                websocket::stream_base::decorator([value = authorization](websocket::request_type& request) {
                    if (value) { request.set(beast::http::field::authorization, *value); }
                }));
            stream.text(true);
            stream.write_buffer_bytes(writeBufferBytes);
            // The Host header carries the port explicitly, for example "example.org:443".
            std::string host = url.host() + ":" + url.port();
            stream.async_handshake(host, url.target(), [self = shared_from_this()](beast::error_code error) {
                if (error) { return self->failStart(transportError("upgrade", error)); }
                self->opened();
            });
        });
    }

    void opened() {
        // The upgrade may have succeeded after `stop` was called. The start then still fails, and
        // `failStart` closes the socket, which was never reported as open.
        if (stopping) return failStart(canceledError());
        open = true;
        // The start completion runs before the first read is queued, so the caller learns the
        // transport is open before any message is delivered.
        if (auto done = std::exchange(startDone, nullptr)) done(std::nullopt);
        read();
    }

    void failStart(HubError error) {
        withStream([](auto& stream) {
            beast::error_code ignored;
            // Closing the socket aborts any operation still pending on it. The close error is
            // ignored because the start is failing anyway.
            beast::get_lowest_layer(stream).socket().close(ignored);
        });
        if (auto done = std::exchange(startDone, nullptr)) done(std::move(error));
    }

    static HubError canceledError() {
        return HubError(HubError::Kind::canceled, "The connection was stopped while starting.");
    }

    void read() {
        withStream([&](auto& stream) {
            stream.async_read(
                readBuffer, [self = shared_from_this()](beast::error_code error, std::size_t) { self->onRead(error); });
        });
    }

    // The read loop ends on the first error. Pending sends are failed before the close handler
    // runs, so their completions never come after the close.
    void onRead(const beast::error_code& error) {
        if (error) {
            open = false;
            failPendingSends();
            // Orderly covers both a close this side asked for and a close frame from the server. A
            // reset during `stop`, for example, counts as orderly because `stopping` is set.
            bool orderly = stopping || error == websocket::error::closed;
            if (owner) { owner->closed(orderly ? std::nullopt : std::optional(transportError("connection", error))); }
            return;
        }
        // Copies the message out before consuming the buffer, so the handler gets intact text and
        // the next read starts empty.
        std::string text = beast::buffers_to_string(readBuffer.data());
        readBuffer.consume(readBuffer.size());
        if (owner) owner->deliver(text);
        read();
    }

    void send(std::string text, Completion done) {
        // Rejects a send made while the transport is not open or is stopping. In that case `done`
        // runs synchronously, inside the caller's call.
        if (!open || stopping) {
            if (done) done(HubError(HubError::Kind::notConnected, "The WebSocket is not open."));
            return;
        }
        outgoing.push_back({std::move(text), std::move(done)});
        writeNext();
    }

    // Every record ends in its separator, so the records queued behind a write in flight go out
    // together as one message, up to a bound; a single larger record goes alone, unchanged.
    void writeNext() {
        // Example with batchBytes at 256 KiB and queued records of 100, 100 and 100 KiB: the
        // second brings the total to 200, which fits; the third would make 300, so the loop stops
        // with count 2. A lone 300 KiB record gives count 1 and is sent alone.
        if (writing || outgoing.empty() || closing) return;
        std::size_t count = 1;
        std::size_t total = outgoing.front().text.size();
        while (count < outgoing.size() && total + outgoing[count].text.size() <= batchBytes) {
            total += outgoing[count++].text.size();
        }
        if (count == 1) {
            // A single record is moved rather than copied, so a large record is not duplicated.
            message = std::move(outgoing.front().text);
        } else {
            message.clear();
            message.reserve(total);
            for (std::size_t i = 0; i < count; ++i) message += outgoing[i].text;
        }
        // The completions move to `inFlight` in queue order, so all sends in one message complete
        // together, in the order they were made.
        for (std::size_t i = 0; i < count; ++i) {
            inFlight.push_back(std::move(outgoing.front().done));
            outgoing.pop_front();
        }
        writing = true;
        withStream([&](auto& stream) {
            stream.async_write(
                asio::buffer(message),
                [self = shared_from_this()](beast::error_code error, std::size_t) { self->onWritten(error); });
        });
    }

    void onWritten(const beast::error_code& error) {
        writing = false;
        auto sent = std::exchange(inFlight, {});
        for (auto& done : sent) {
            // Every send in the batch gets the same outcome, because they went out as one message.
            if (done) done(error ? std::optional(transportError("send", error)) : std::nullopt);
        }
        // A `stop` that arrived during this write left `closing` set, so the close frame goes out
        // now and no further batch starts.
        if (closing) {
            beginClose();
        } else {
            writeNext();
        }
    }

    // In-flight completions come before queued ones, so failures are reported in the order the
    // sends were made.
    void failPendingSends() {
        auto sending = std::exchange(inFlight, {});
        auto pending = std::exchange(outgoing, {});
        for (auto& item : pending) sending.push_back(std::move(item.done));
        for (auto& done : sending) {
            if (done) done(HubError(HubError::Kind::connectionLost, "The WebSocket closed."));
        }
    }

    void stop() {
        // Repeat calls do nothing.
        if (stopping) return;
        stopping = true;
        if (!open) {
            // Still starting: cancel whatever step is under way.
            resolver.cancel();
            // Closing the socket makes a pending connect or handshake complete with an error. A
            // step that has not begun yet sees `stopping` instead.
            withStream([](auto& stream) {
                beast::error_code ignored;
                beast::get_lowest_layer(stream).socket().close(ignored);
            });
            return;
        }
        closing = true;
        // A write in flight must finish before the close frame may go out.
        if (!writing) beginClose();
    }

    // Clearing `closing` first lets the close begin only once. If the close frame cannot be sent,
    // closing the socket ends the read loop, which then reports the close.
    void beginClose() {
        closing = false;
        withStream([&](auto& stream) {
            stream.async_close(websocket::close_code::normal, [self = shared_from_this()](beast::error_code error) {
                if (error) {
                    self->withStream([](auto& s) {
                        beast::error_code ignored;
                        beast::get_lowest_layer(s).socket().close(ignored);
                    });
                }
            });
        });
    }
};

WebSocketTransport::WebSocketTransport(TransportContext context) : context_(std::move(context)) {}

// After this the session calls neither the owner nor the start completion. It lives on only until
// its pending operations finish.
WebSocketTransport::~WebSocketTransport() {
    if (session_) {
        session_->owner = nullptr;
        session_->startDone = nullptr;
        session_->stop();
    }
}

void WebSocketTransport::start(const HubUrl& url, Completion done) {
    // Each start makes a fresh session; the transport then holds only the newest one.
    session_ = std::make_shared<Session>(*this, context_);
    session_->start(url, std::move(done));
}

void WebSocketTransport::send(std::string text, Completion done) {
    // A send before any start fails synchronously, with the same error the session gives.
    if (!session_) {
        if (done) done(HubError(HubError::Kind::notConnected, "The WebSocket is not open."));
        return;
    }
    session_->send(std::move(text), std::move(done));
}

void WebSocketTransport::stop() {
    if (session_) session_->stop();
}

}  // namespace QuorvaneSignalR
