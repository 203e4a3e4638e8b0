/*
 * Runs a hub connection on one private io thread. start() posts beginStart, which negotiates with
 * a blocking HTTP call, opens WebSockets or long polling, sends the handshake and then splits
 * received text into records that become delegate calls and handler dispatches. Each start gets
 * its own ConnectionRun; stop() can mark it stopped from any thread, cancel a negotiate in flight
 * and post a transport stop, and finish() ends the run with one delegate report. Sends from any
 * thread collect under a mutex until the io thread hands them to the transport. Timers fire on a
 * separate serial queue and post back to the io thread, carrying an epoch so that a timer armed
 * for an earlier transport does nothing.
 */
#include "signalr/HubConnection.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include "platform/dispatch/ThreadName.h"
#include "platform/foundation/Log.h"
#include "signalr/HttpClient.h"
#include "signalr/HubCallbacks.h"
#include "signalr/HubUrl.h"
#include "signalr/JsonHubProtocol.h"
#include "signalr/LongPollingTransport.h"
#include "signalr/NegotiateClient.h"
#include "signalr/WebSocketTransport.h"

// The client's own diagnostics, filtered by the connection's minimum level first.
#define HUB_LOG(level, macro, ...)           \
    do {                                     \
        if (logs(level)) macro(__VA_ARGS__); \
    } while (0)
// Because the level is checked first, the format arguments are evaluated only when the message
// will be logged; these work only inside Core, which defines logs().
#define HUB_DEBUG(...) HUB_LOG(LogLevel::debug, QLOG_DEBUG, __VA_ARGS__)
#define HUB_INFO(...) HUB_LOG(LogLevel::info, QLOG_INFO, __VA_ARGS__)
#define HUB_WARNING(...) HUB_LOG(LogLevel::warning, QLOG_WARNING, __VA_ARGS__)
#define HUB_ERROR(...) HUB_LOG(LogLevel::error, QLOG_ERROR, __VA_ARGS__)

namespace QuorvaneSignalR {

namespace asio = boost::asio;

// Everything the io thread works on. The public HubConnection owns it; the io thread and the
// timers never hold the HubConnection itself, so destroying it never joins from within.
class HubConnection::Core : public std::enable_shared_from_this<HubConnection::Core> {
public:
    using Run = ConnectionRun;

    // Members initialise in declaration order, not list order: options_ comes before callbacks_
    // and clock_ before timers_, and the io thread is declared last, so it starts only once every
    // other member exists.
    Core(HubConnectionOptions options, HubUrl url)
        : options_(std::move(options)),
          url_(std::move(url)),
          callbacks_(options_.callbackQueue, options_.delegate),
          clock_(options_.clock ? options_.clock : QuorvanePlatform::Clock::steady()),
          timers_(QuorvanePlatform::DispatchQueue::makeSerial("signalr.timers", clock_)),
          work_(asio::make_work_guard(io_)),
          ioThread_([this] {
              QuorvanePlatform::nameCurrentThread("signalr.io");
              io_.run();
          }) {}

    // Runs after HubConnection's destructor has already called shutdown(); the joinable() check
    // makes this second call return at once.
    ~Core() { shutdown(); }

    void setOwner(std::weak_ptr<HubConnection> owner) { callbacks_.setOwner(std::move(owner)); }

    void on(const std::string& method, HubCallbacks::Handler handler) { callbacks_.on(method, std::move(handler)); }

    ConnectionState state() const { return state_.load(); }

    // The compare-exchange lets only a disconnected connection start, so a second start() while
    // connecting or connected changes nothing.
    void start() {
        ConnectionState expected = ConnectionState::disconnected;
        if (!state_.compare_exchange_strong(expected, ConnectionState::connecting)) {
            HUB_WARNING("Start ignored: the connection is not disconnected.");
            return;
        }
        // A fresh run per start means stopping an earlier run cannot stop this one.
        auto run = std::make_shared<Run>();
        {
            std::lock_guard lock(runMutex_);
            run_ = run;
        }
        asio::post(io_, [this, run] { beginStart(run); });
    }

    void stop() {
        std::shared_ptr<Run> run;
        {
            std::lock_guard lock(runMutex_);
            run = run_;
        }
        // exchange() makes only the first stop() of a run act; with no run yet, stop does nothing.
        if (!run || run->stopped.exchange(true)) return;
        // Cancelling here unblocks a negotiate that is holding the io thread, so the posted stop
        // below can run.
        cancelHttp();
        asio::post(io_, [this, run] {
            // If beginStart has not run yet, currentRun_ is still the older run; beginStart then
            // sees the stopped flag itself and finishes.
            if (run == currentRun_ && transport_) transport_->stop();
        });
    }

    void send(const std::string& method, const nlohmann::json& arguments, SendCompletion completion) {
        auto encoded = JsonHubProtocol::writeInvocation(method, arguments);
        if (!encoded) {
            HUB_ERROR("Send of '{}' failed: {}", method, encoded.error().description());
            // An encoding failure never reaches the io thread; the completion still arrives on the
            // callback queue.
            callbacks_.complete(std::move(completion), encoded.error());
            return;
        }
        sendWritten(std::move(*encoded), std::move(completion));
    }

    // Sends from any thread wait in one queue that the io thread hands to the transport in
    // batches. Only a send that finds no hand-over due posts to the io thread; over WebSockets a
    // hand-over stays due until the write of the last batch is done, so a stream of sends wakes
    // the io thread once per write rather than once per send.
    void sendWritten(std::string invocation, SendCompletion completion) {
        bool post = false;
        {
            std::lock_guard lock(sendMutex_);
            queuedSends_.push_back({std::move(invocation), std::move(completion)});
            // exchange() returns the earlier flag, so only the send that turns it from false to
            // true posts a hand-over.
            post = !std::exchange(handOverDue_, true);
        }
        if (post) asio::post(io_, [this] { handOverSends(); });
    }

    void handOverSends() {
        // Sends that arrive before the handshake completes find no connection and fail with
        // notConnected, not held back.
        const bool connected = handshakeDone_ && transport_ && !currentRun_->stopped;
        const bool afterWrite = connected && transport_->kind() == TransportKind::webSockets;
        {
            std::lock_guard lock(sendMutex_);
            handingOver_.swap(queuedSends_);
            // Example over WebSockets: three queued sends cause one post; the third write's `then`
            // posts again, and if the queue is empty by then, the flag clears here and the next
            // send posts anew.
            if (handingOver_.empty() || !afterWrite) handOverDue_ = false;
            if (handingOver_.empty()) return;
        }
        for (std::size_t i = 0; i < handingOver_.size(); ++i) {
            auto& queued = handingOver_[i];
            if (!connected) {
                callbacks_.complete(std::move(queued.completion),
                                    HubError(HubError::Kind::notConnected, "The connection is not connected."));
                continue;
            }
            std::function<void()> then;
            if (afterWrite && i + 1 == handingOver_.size()) {
                // Posted rather than run at once: a transport may complete a send within it.
                then = [this] { asio::post(io_, [this] { handOverSends(); }); };
            }
            sendText(std::move(queued.text), std::move(queued.completion), std::move(then));
        }
        handingOver_.clear();
    }

    // Order matters: mark the run stopped so queued callbacks drop, cancel HTTP so a blocking
    // negotiate returns, then let io_ run dry and join; transports are destroyed only after the
    // join, so the io thread never sees them go.
    void shutdown() {
        if (!ioThread_.joinable()) return;
        {
            std::lock_guard lock(runMutex_);
            if (run_) run_->stopped = true;
        }
        cancelHttp();
        work_.reset();
        io_.stop();
        ioThread_.join();
        if (transport_) transport_->shutdown();
        if (retiredTransport_) retiredTransport_->shutdown();
        transport_.reset();
        retiredTransport_.reset();
        timers_.reset();
    }

private:
    bool logs(LogLevel level) const {
        // LogLevel::none turns every message off, though it sorts above error.
        return options_.minimumLogLevel != LogLevel::none && level >= options_.minimumLogLevel;
    }

    // --- starting ---------------------------------------------------------------------------

    void beginStart(std::shared_ptr<Run> run) {
        // Per-run state is reset because a Core can be started again after an earlier run
        // finished.
        currentRun_ = std::move(run);
        opened_ = false;
        handshakeDone_ = false;
        reader_ = RecordReader();
        redirectToken_.reset();
        // A stop that came before this ran ends the run with no error, which finish reports as a
        // close.
        if (currentRun_->stopped) return finish(std::nullopt);
        HUB_INFO("Starting the hub connection to {}.", url_.redacted());
        if (options_.skipNegotiation) {
            if (!options_.webSocketsEnabled) {
                return finish(HubError(HubError::Kind::transportFailed, "Skipping negotiation needs WebSockets."));
            }
            return openTransport(TransportKind::webSockets, url_.webSocketForm(), false);
        }
        negotiateAndOpen(false);
    }

    void negotiateAndOpen(bool afterWebSocketFailure) {
        auto negotiated = negotiate();
        // Checked before the result: a negotiate cut short by stop reports as a stop, not as an
        // error.
        if (currentRun_->stopped) return finish(std::nullopt);
        if (!negotiated) return finish(negotiated.error());
        // A token handed back by negotiate replaces the provider for the transport; see
        // tokenSource().
        if (negotiated->accessToken) redirectToken_ = negotiated->accessToken;
        auto offers = [&](std::string_view name) {
            auto* transport = negotiated->find(name);
            return transport != nullptr && transport->supportsText();
        };
        HubUrl target = negotiated->url.appendingQuery("id", negotiated->connectionToken);
        // The retry after a WebSocket failure negotiates again and goes straight to long polling.
        if (!afterWebSocketFailure && options_.webSocketsEnabled && offers("WebSockets")) {
            return openTransport(TransportKind::webSockets, target.webSocketForm(), true);
        }
        if (options_.longPollingEnabled && offers("LongPolling")) {
            return openTransport(TransportKind::longPolling, target.httpForm(), false);
        }
        finish(HubError(HubError::Kind::transportFailed, "None of the transports the server offers can be used."));
    }

    std::expected<NegotiateResult, HubError> negotiate() {
        HttpClient http;
        {
            std::lock_guard lock(httpMutex_);
            // The client lives on this stack frame; activeHttp_ points to it only until negotiate
            // returns, so cancelHttp() from another thread can reach it.
            activeHttp_ = &http;
        }
        // A stop() that ran before activeHttp_ was set found nothing to cancel, so the flag is
        // checked again here.
        if (currentRun_->stopped) http.cancel();
        NegotiateClient client(http, options_.requestTimeout);
        auto result = client.negotiate(url_, options_.accessTokenProvider);
        {
            std::lock_guard lock(httpMutex_);
            activeHttp_ = nullptr;
        }
        return result;
    }

    void cancelHttp() {
        std::lock_guard lock(httpMutex_);
        if (activeHttp_ != nullptr) activeHttp_->cancel();
    }

    std::function<std::string()> tokenSource() {
        if (redirectToken_) {
            return [token = *redirectToken_] { return token; };
        }
        return options_.accessTokenProvider;
    }

    void openTransport(TransportKind kind, const HubUrl& url, bool mayFallBack) {
        // Both transports use the io thread's io_context, so their receive, close and send
        // callbacks run there.
        TransportContext context{io_, tokenSource(), options_.requestTimeout, options_.maximumPollReplyBytes};
        if (kind == TransportKind::webSockets) {
            transport_ = std::make_unique<WebSocketTransport>(context);
        } else {
            transport_ = std::make_unique<LongPollingTransport>(context);
        }
        HUB_DEBUG("Opening {} to {}.", toString(kind), url.redacted());
        transport_->onReceive([this](std::string_view text) { received(text); });
        transport_->onClose([this](std::optional<HubError> error) { transportClosed(error); });
        transport_->start(url, [this, kind, mayFallBack](std::optional<HubError> error) {
            if (!error) return transportOpened();
            // The failed transport is retired before anything else, so a fallback can create a new
            // transport_ while the old one is still inside this callback.
            retire();
            if (currentRun_->stopped) return finish(std::nullopt);
            // Only the transport's own failure is worth a try over long polling: a token the
            // upgrade could not carry would fail there as well.
            bool transportFault = error->kind == HubError::Kind::transportFailed;
            if (mayFallBack && transportFault && options_.longPollingEnabled) {
                HUB_WARNING("{} could not be opened ({}); trying long polling.", toString(kind), error->description());
                return negotiateAndOpen(true);
            }
            finish(std::move(error));
        });
    }

    void transportOpened() {
        // Stopping here makes the transport's close reach transportClosed, which finishes the run.
        if (currentRun_->stopped) {
            transport_->stop();
            return;
        }
        HUB_DEBUG("{} open; sending the handshake.", toString(transport_->kind()));
        // The new epoch invalidates any timer armed for an earlier transport.
        ++epoch_;
        lastReceive_ = clock_->now();
        scheduleServerTimeout(epoch_, options_.serverTimeout);
        scheduleHandshakeTimeout(epoch_);
        sendText(JsonHubProtocol::handshakeRequest(), {});
    }

    // --- receiving --------------------------------------------------------------------------

    void received(std::string_view text) {
        // Any data at all, partial record included, resets the server time-out.
        lastReceive_ = clock_->now();
        reader_.append(text);
        // Handling a record can close the connection, so both conditions are checked before each
        // further record.
        while (transport_ && !closing_) {
            auto record = reader_.next();
            if (!record) break;
            if (!handshakeDone_) {
                handshakeReceived(*record);
            } else {
                messageReceived(*record);
            }
        }
        // Example: with the 16 MiB default, 17 MiB still lacking a separator closes the
        // connection, whether it came in one frame or many polls.
        if (transport_ && !closing_ && reader_.partialRecordSize() > options_.maximumMessageBytes) {
            close(HubError(HubError::Kind::protocolError,
                           fmt::format("a message longer than {} bytes", options_.maximumMessageBytes)));
        }
    }

    void handshakeReceived(const std::string& record) {
        // A bad handshake answer closes the transport; finish then reports a failure to open, as
        // opened_ is still false.
        if (auto reply = JsonHubProtocol::parseHandshakeResponse(record); !reply) { return close(reply.error()); }
        handshakeDone_ = true;
        opened_ = true;
        state_ = ConnectionState::connected;
        HUB_INFO("Hub connection open over {}.", toString(transport_->kind()));
        // A hand-over left due by a transport that went away before its write completed
        // would hold every send back.
        handOverSends();
        scheduleKeepAlive(epoch_, options_.keepAliveInterval);
        // Passing the run drops this report if stop() comes before it runs.
        callbacks_.tellDelegate(currentRun_, [](HubConnectionDelegate& delegate, HubConnection& connection) {
            delegate.connectionDidOpen(connection);
        });
    }

    void messageReceived(const std::string& record) {
        auto message = JsonHubProtocol::parseMessage(record);
        if (!message) return close(message.error());
        switch (static_cast<HubMessageType>(message->type)) {
        case HubMessageType::invocation: return dispatch(*message);
        case HubMessageType::close: {
            std::optional<HubError> error;
            if (message->error) {
                error = HubError(HubError::Kind::serverClosed,
                                 "Server closed the connection with an error: " + *message->error);
            }
            HUB_INFO("Server closed the connection.");
            return close(std::move(error));
        }
        // A ping needs nothing more: received() has already reset the server time-out.
        case HubMessageType::ping: return;
        // Stream items, completions and the other types are logged and dropped.
        default: HUB_DEBUG("Ignoring a hub message of type {}.", message->type); return;
        }
    }

    void dispatch(HubMessage& message) {
        switch (callbacks_.dispatch(message, currentRun_)) {
        case HubCallbacks::Dispatch::queued: return;
        case HubCallbacks::Dispatch::noHandler:
            HUB_WARNING("No client method with the name '{}' found.", message.target);
            return;
        case HubCallbacks::Dispatch::missingArgument:
            HUB_WARNING("Client method '{}' expects an argument; none arrived.", message.target);
            return;
        }
    }

    // --- sending and timers -----------------------------------------------------------------

    // `then` runs on the io thread once the transport is done with the text, sent or not.
    void sendText(std::string text, SendCompletion completion, std::function<void()> then = {}) {
        // Every write, pings included, pushes the next keep-alive ping back.
        lastSend_ = clock_->now();
        Transport::Completion done;
        // A completion callback is built only when a caller, a hand-over or debug logging needs
        // one.
        if (completion || then || logs(LogLevel::debug)) {
            done = [this, completion = std::move(completion), then = std::move(then)](std::optional<HubError> error) {
                if (error) HUB_DEBUG("Send failed: {}", error->description());
                // When only `then` is set, no completion is reported; otherwise the result goes to
                // the callback queue.
                if (completion || !then) callbacks_.complete(completion, std::move(error));
                if (then) then();
            };
        }
        transport_->send(std::move(text), std::move(done));
    }

    template <typename Fn>
    void afterDelay(std::chrono::nanoseconds delay, Fn onIo) {
        // The weak pointer makes a timer that fires after Core is gone do nothing.
        std::weak_ptr<Core> weak = weak_from_this();
        timers_->asyncAfter(delay, [weak, onIo = std::move(onIo)] {
            if (auto core = weak.lock()) asio::post(core->io_, onIo);
        });
    }

    void scheduleKeepAlive(std::uint64_t epoch, std::chrono::nanoseconds delay) {
        afterDelay(delay, [this, epoch] {
            // A stale epoch means the transport this ping was meant for is gone.
            if (epoch != epoch_ || !handshakeDone_ || closing_) return;
            auto idle = clock_->now() - lastSend_;
            if (idle >= options_.keepAliveInterval) {
                sendText(JsonHubProtocol::writePing(), {});
                idle = std::chrono::nanoseconds(0);
            }
            // Example: interval 15 s, last send 10 s ago, so no ping and the next check comes in 5
            // s; at 16 s idle a ping goes out and the check returns to 15 s.
            scheduleKeepAlive(epoch, options_.keepAliveInterval - idle);
        });
    }

    void scheduleServerTimeout(std::uint64_t epoch, std::chrono::nanoseconds delay) {
        afterDelay(delay, [this, epoch] {
            if (epoch != epoch_ || !transport_ || closing_) return;
            auto silent = clock_->now() - lastReceive_;
            if (silent >= options_.serverTimeout) {
                return close(HubError(HubError::Kind::serverTimeout,
                                      "Server timeout elapsed without receiving a message from "
                                      "the server."));
            }
            // Example: a 30 s time-out after 12 s of silence checks again in 18 s.
            scheduleServerTimeout(epoch, options_.serverTimeout - silent);
        });
    }

    void scheduleHandshakeTimeout(std::uint64_t epoch) {
        afterDelay(options_.handshakeTimeout, [this, epoch] {
            if (epoch != epoch_ || !transport_ || closing_ || handshakeDone_) return;
            close(HubError(HubError::Kind::handshakeFailed, "The server did not answer the handshake within " +
                                                                std::to_string(options_.handshakeTimeout.count()) +
                                                                " ms."));
        });
    }

    // --- ending -----------------------------------------------------------------------------

    // Closes the open transport; its close then ends the run with `error`.
    void close(std::optional<HubError> error) {
        // Only the first close() counts; its error is kept so the transport's own close reason
        // cannot replace it.
        if (closing_ || !transport_) return;
        closing_ = true;
        closeError_ = std::move(error);
        if (closeError_) HUB_ERROR("Closing the connection: {}", closeError_->description());
        transport_->stop();
    }

    void transportClosed(std::optional<HubError> error) {
        // A close started by this client reports its own error; otherwise whatever the transport
        // gave.
        std::optional<HubError> reason = closing_ ? std::exchange(closeError_, std::nullopt) : std::move(error);
        // A clean close before the handshake counts as a handshake failure unless the user stopped
        // the run.
        if (!reason && !opened_ && !currentRun_->stopped) {
            reason = HubError(HubError::Kind::handshakeFailed,
                              "The server closed the connection before the handshake completed.");
        }
        retire();
        finish(std::move(reason));
    }

    // The transport may still be inside its own callback: keep it until the io thread is done.
    void retire() {
        // Bumping the epoch voids every pending timer for this transport.
        ++epoch_;
        closing_ = false;
        handshakeDone_ = false;
        retiredTransport_ = std::move(transport_);
        // Posted so the transport outlives the callback it may still be running.
        asio::post(io_, [this] { retiredTransport_.reset(); });
    }

    void finish(std::optional<HubError> error) {
        auto run = currentRun_;
        bool wasOpen = std::exchange(opened_, false);
        state_ = ConnectionState::disconnected;
        // A stopped run always ends without an error, whatever went wrong while it was stopping.
        if (run->stopped) {
            HUB_INFO("Hub connection stopped.");
            error.reset();
        }
        // A run that was open, or that the user stopped, ends with a close; any other run ends
        // with a failure to open, connectionLost when no error was given.
        if (wasOpen || run->stopped) {
            if (error) HUB_ERROR("Hub connection closed: {}", error->description());
            // No run is passed, so this report is not dropped by the stopped flag; the close is
            // the one callback still due after stop().
            callbacks_.tellDelegate(nullptr, [error](HubConnectionDelegate& delegate, HubConnection& connection) {
                delegate.connectionDidClose(connection, error);
            });
        } else {
            auto failure =
                error.value_or(HubError(HubError::Kind::connectionLost, "The connection could not be opened."));
            HUB_ERROR("Hub connection failed to open: {}", failure.description());
            callbacks_.tellDelegate(nullptr, [failure](HubConnectionDelegate& delegate, HubConnection& connection) {
                delegate.connectionDidFailToOpen(connection, failure);
            });
        }
        // From here on the run is over: handlers still queued for it are dropped.
        run->stopped = true;
    }

    const HubConnectionOptions options_;
    const HubUrl url_;
    HubCallbacks callbacks_;
    const std::shared_ptr<QuorvanePlatform::Clock> clock_;
    std::shared_ptr<QuorvanePlatform::DispatchQueue> timers_;

    // Atomic because state() reads it from any thread.
    std::atomic<ConnectionState> state_{ConnectionState::disconnected};
    std::mutex runMutex_;
    // The latest run, shared by start(), stop() and shutdown() under runMutex_.
    std::shared_ptr<Run> run_;
    std::mutex httpMutex_;
    // Set only during negotiate; see negotiate().
    HttpClient* activeHttp_ = nullptr;

    struct QueuedSend {
        std::string text;
        SendCompletion completion;
    };
    std::mutex sendMutex_;
    std::vector<QueuedSend> queuedSends_;
    // Cleared in handOverSends when nothing is queued or the transport is not WebSockets.
    bool handOverDue_ = false;  // a hand-over is posted, or follows the write in flight

    // Touched on the io thread only.
    std::shared_ptr<Run> currentRun_ = std::make_shared<Run>();
    // The transport's callbacks capture `this`, which is safe because Core owns the transport and
    // destroys it only after the io thread has been joined.
    std::unique_ptr<Transport> transport_;
    std::unique_ptr<Transport> retiredTransport_;
    // Replaces accessTokenProvider for the transports when negotiate handed back a token.
    std::optional<std::string> redirectToken_;
    RecordReader reader_;
    std::vector<QueuedSend> handingOver_;  // swapped with the queue, keeping both capacities
    bool opened_ = false;
    bool handshakeDone_ = false;
    bool closing_ = false;
    std::optional<HubError> closeError_;
    // Incremented when a transport opens and when one is retired; timers compare their copy
    // against it.
    std::uint64_t epoch_ = 0;
    QuorvanePlatform::Clock::time_point lastSend_{};
    QuorvanePlatform::Clock::time_point lastReceive_{};

    asio::io_context io_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    // Runs io_ until shutdown() drops work_ and stops the context.
    std::thread ioThread_;
};

std::expected<std::shared_ptr<HubConnection>, HubError> HubConnection::make(HubConnectionOptions options) {
    // Bad URLs and a missing callback queue fail here rather than on start().
    auto url = HubUrl::parse(options.url);
    if (!url) return std::unexpected(url.error());
    if (!options.callbackQueue) {
        return std::unexpected(
            HubError(HubError::Kind::invalidConfiguration, "A hub connection needs a callback queue."));
    }
    auto core = std::make_shared<Core>(std::move(options), std::move(*url));
    // The constructor is private, so make_shared cannot reach it.
    std::shared_ptr<HubConnection> connection(new HubConnection(core));
    // The owner is set after the shared_ptr exists, so callbacks can lock the connection and skip
    // their call once it is gone.
    core->setOwner(connection);
    return connection;
}

HubConnection::HubConnection(std::shared_ptr<Core> core) : core_(std::move(core)) {}

// Joins the io thread and destroys the transports before core_ is released, so nothing is
// delivered after the connection is destroyed.
HubConnection::~HubConnection() { core_->shutdown(); }

void HubConnection::on(const std::string& method, std::function<void()> handler) {
    core_->on(method, std::move(handler));
}

void HubConnection::on(const std::string& method, std::function<void(const nlohmann::json&)> handler) {
    core_->on(method, std::move(handler));
}

void HubConnection::start() { core_->start(); }

void HubConnection::stop() { core_->stop(); }

void HubConnection::send(const std::string& method, const nlohmann::json& arguments, SendCompletion completion) {
    core_->send(method, arguments, std::move(completion));
}

void HubConnection::sendWritten(std::string invocation, SendCompletion completion) {
    core_->sendWritten(std::move(invocation), std::move(completion));
}

ConnectionState HubConnection::state() const { return core_->state(); }

}  // namespace QuorvaneSignalR
