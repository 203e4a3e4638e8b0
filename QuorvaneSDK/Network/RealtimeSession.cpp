/*
 * Connects to the customer hub, registers a handler for each pushed method and runs a state
 * machine whose value lives in a Published<State>. Every state change goes through
 * setCurrentState, which stores the value and then calls updatedRealtimeState to drive the
 * delegates; that reaction may itself set a follow-up state, such as cobrowsingStarted moving on
 * to cobrowsingOngoing and cobrowsingEnded moving on to disconnected. Hub handlers hold only a
 * weak pointer to the session, and connection callbacks from anything but connection_ are ignored,
 * so a replaced or destroyed session drops late messages. Sends are fire and forget, and their
 * result only says whether the connection was open when the message was handed over.
 */
#include "QuorvaneSDK/Network/RealtimeSession.h"

#include <cctype>
#include <cstddef>

#include "QuorvaneAPIAcceptor/Models/CoBrowseClickEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseCursorEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseHighlightClearEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseHighlightEndEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseHighlightEvent.h"
#include "QuorvaneAPIAcceptor/Models/CustomerEvent.h"
#include "QuorvaneSDK/Network/ReplayTemplate.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/WallClock.h"
#include "runtime/HubCoding.h"

namespace QuorvaneSDK {

using QuorvaneAPIAcceptor::CustomerTabStateSourceEvent;
using QuorvaneAPIAcceptor::EventType;

namespace {

// On a clock error this logs and returns nothing, and every caller then gives up the send.
std::optional<std::int64_t> nowMillis() {
    auto millis = QuorvanePlatform::currentTimeMillis();
    if (!millis) {
        QLOG_ERROR("The clock reads outside the millisecond range, message not sent: {}", millis.error().description());
        return std::nullopt;
    }
    return *millis;
}

// Sends are fire and forget; the hub client reports failures that nothing here acts on.
void ignoreOutcome(const std::optional<QuorvaneSignalR::HubError>&) {}

// The start time is the moment of this call, not a value from the mirror; a missing mirror gives
// no session, so passing the result on clears the manager's record.
std::optional<CoBrowseSession> sessionFrom(const std::optional<QuorvaneAPIAcceptor::CoBrowseMirrorModel>& mirror) {
    if (!mirror) return std::nullopt;
    return CoBrowseSession{mirror->coBrowseId, QuorvanePlatform::Date::now(), mirror->agentName, mirror->webRTCURL};
}

// Registers `method` with one argument decoded as T; an argument that does not decode drops the
// message.
template <typename T, typename Handler>
void onDecoded(QuorvaneSignalR::HubConnection& connection, const std::weak_ptr<RealtimeSession>& weakSession,
               const std::string& method, Handler handler) {
    // The lambda outlives this call, so it keeps its own copies of the weak pointer, the method
    // name and the handler.
    connection.on(method, [weakSession, method, handler](const nlohmann::json& argument) {
        // A session that is already destroyed drops the message instead of touching freed memory.
        auto session = weakSession.lock();
        if (!session) return;
        auto decoded = QuorvaneRuntime::decodeHubArgument<T>(argument);
        if (!decoded) {
            QLOG_ERROR("Dropped hub message {}: {}", method, decoded.error().description());
            return;
        }
        handler(*session, *decoded);
    });
}

}  // namespace

std::string toString(const RealtimeSession::State& state) {
    using Kind = RealtimeSession::State::Kind;
    // Only the two co-browsing kinds print this suffix, with "nil" when there is no mirror.
    auto payload = [&] {
        return "(" + (state.coBrowseMirror ? QuorvaneRuntime::describe(*state.coBrowseMirror) : std::string("nil")) +
               ")";
    };
    switch (state.kind) {
    case Kind::cobrowsingStarted: return "cobrowsingStarted" + payload();
    case Kind::cobrowsingOngoing: return "cobrowsingOngoing" + payload();
    case Kind::disconnected: return "disconnected";
    case Kind::connected: return "connected";
    case Kind::connecting: return "connecting";
    case Kind::cobrowsingEnded: return "cobrowsingEnded";
    }
    // Reached only for a value outside the enumeration.
    return "unknown";
}

// Only the first character is changed; the rest of the wire text stays as it is.
std::string caseName(CustomerTabStateSourceEvent sourceEvent) {
    std::string name(QuorvaneRuntime::toString(sourceEvent));
    if (name.empty()) return "unknown";
    // The cast to unsigned char keeps std::tolower defined for bytes above 0x7F.
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

std::shared_ptr<RealtimeSession> RealtimeSession::make(std::string endpoint,
                                                       std::shared_ptr<QuorvanePlatform::DispatchQueue> workQueue) {
    // make_shared is needed: connect and registerHandlers rely on weak_from_this, which stays
    // empty for a session not owned by a shared_ptr, and the handlers would then drop every
    // message.
    return std::make_shared<RealtimeSession>(std::move(endpoint), std::move(workQueue));
}

RealtimeSession::RealtimeSession(std::string endpoint, std::shared_ptr<QuorvanePlatform::DispatchQueue> workQueue)
    : workQueue_(std::move(workQueue)), endpoint_(std::move(endpoint)) {}

RealtimeSession::~RealtimeSession() {
    if (connection_) connection_->stop();
}

// The old connection is stopped and released first; once connection_ no longer points at it, its
// later callbacks fail isCurrent.
void RealtimeSession::connect(const std::string& accessToken, const std::string& siloId) {
    if (connection_) {
        connection_->stop();
        connection_.reset();
    }
    std::string address = endpoint_ + "-" + siloId + "/hubs/customer";
    QuorvaneSignalR::HubConnectionOptions options;
    options.url = address;
    // The token is captured by value, so every request of this connection presents the same token.
    options.accessTokenProvider = [accessToken] { return accessToken; };
    options.callbackQueue = workQueue_;
    // The delegate is held weakly, so the connection does not keep the session alive.
    options.delegate = weak_from_this();
    options.minimumLogLevel = QuorvaneSignalR::LogLevel::warning;
    auto made = QuorvaneSignalR::HubConnection::make(std::move(options));
    if (!made) {
        QLOG_ERROR("Cannot connect to the invalid hub address {}: {}", address, made.error().description());
        // The previous connection is gone, so no earlier state holds any more.
        setCurrentState(State::disconnected());
        return;
    }
    auto connection = std::move(*made);
    // The handlers are registered before start so that no pushed message arrives before its
    // handler exists.
    registerHandlers(*connection);
    connection->start();
    // Callbacks are delivered on the work queue this runs on, so none can run before connection_
    // is set here and isCurrent accepts them.
    connection_ = connection;
    setCurrentState(State::connecting());
}

// connection_ is kept, so the close callback still passes isCurrent and moves the state to
// disconnected.
void RealtimeSession::stopConnection() {
    if (connection_) connection_->stop();
}

void RealtimeSession::setCurrentState(State state) {
    // The previous value is read before the set, because the set replaces it.
    State previous = currentState_.value();
    currentState_.set(std::move(state));
    // Normally the value just set; after a nested set inside the delivery, still the outer one.
    updatedRealtimeState(currentState_.value(), previous);
}

QuorvanePlatform::Cancellable RealtimeSession::observeState(std::function<void(const State&)> observer) {
    return currentState_.subscribe(std::move(observer));
}

// Reacts to the transition from previousState to state and may set a follow-up state, which runs
// this method again before the outer call returns.
void RealtimeSession::updatedRealtimeState(const State& state, const State& previousState) {
    QLOG_INFO("Internal state: {} ➡️ {}.", toString(previousState), toString(state));
    using Kind = State::Kind;
    switch (state.kind) {
    case Kind::cobrowsingStarted:
        if (auto delegate = coBrowsingDelegate_.lock()) {
            delegate->setCurrentCoBrowseSession(sessionFrom(state.coBrowseMirror));
            delegate->setCoBrowseOngoing(true);
        }
        // The nested call sees cobrowsingStarted as its previous state, so it records the session
        // again and also turns on skipping screenshots.
        setCurrentState(State::cobrowsingOngoing(state.coBrowseMirror));
        break;
    case Kind::cobrowsingOngoing:
        // A running state repeated changes nothing, unless the co-browse was marked running
        // without its record: the first running state that brings one records and starts it.
        if (previousState.kind == Kind::cobrowsingOngoing && !bringsMissingSession(state)) break;
        if (auto delegate = coBrowsingDelegate_.lock()) {
            delegate->setCurrentCoBrowseSession(sessionFrom(state.coBrowseMirror));
            // Skipping screenshots is turned on only in this branch and never in the
            // cobrowsingStarted branch.
            delegate->hashChecker().setSkipScreenshotEnabled(true);
            delegate->setCoBrowseOngoing(true);
        }
        break;
    // The session delegate is told on every move to disconnected, even when the previous state was
    // already disconnected.
    case Kind::disconnected:
        if (auto delegate = sessionDelegate_.lock()) delegate->realtimeSessionDidDisconnect();
        // coBrowseEnded is called here only when a co-browse was running, so a plain connection
        // loss does not end anything.
        if (previousState.kind == Kind::cobrowsingStarted || previousState.kind == Kind::cobrowsingOngoing) {
            if (auto delegate = coBrowsingDelegate_.lock()) delegate->coBrowseEnded();
        }
        break;
    case Kind::connected:
    case Kind::connecting: break;
    case Kind::cobrowsingEnded:
        if (auto delegate = coBrowsingDelegate_.lock()) delegate->coBrowseEnded();
        // The nested disconnected has cobrowsingEnded as its previous state, so coBrowseEnded is
        // not called a second time, but realtimeSessionDidDisconnect is; the connection itself is
        // not stopped.
        setCurrentState(State::disconnected());
        break;
    }
}

bool RealtimeSession::bringsMissingSession(const State& state) const {
    auto delegate = coBrowsingDelegate_.lock();
    // This is true only when the state carries a mirror, the manager still exists and the manager
    // holds no session.
    return state.coBrowseMirror && delegate && !delegate->currentCoBrowseSession();
}

void RealtimeSession::registerHandlers(QuorvaneSignalR::HubConnection& connection) {
    using namespace QuorvaneAPIAcceptor;
    std::weak_ptr<RealtimeSession> weakSelf = weak_from_this();
    // This returns the manager, or null once it is gone; every handler below checks that result
    // before it forwards anything.
    auto coBrowsing = [](RealtimeSession& session) { return session.coBrowsingDelegate_.lock(); };

    onDecoded<CustomerTabModel>(
        connection, weakSelf, "stateUpdated",
        [](RealtimeSession& session, const CustomerTabModel& model) { session.handleStateUpdate(model); });
    // The no-argument handlers are wrapped in std::function<void()> and do no decoding.
    connection.on("snapshotRequired", std::function<void()>([weakSelf, coBrowsing] {
                      auto session = weakSelf.lock();
                      if (!session) return;
                      QLOG_INFO("Received snapshotRequired request");
                      if (auto manager = coBrowsing(*session)) manager->snapshotRequired();
                  }));
    // The agent's coordinates are converted to double before they reach the manager.
    onDecoded<CoBrowseCursorEvent>(connection, weakSelf, "cursor",
                                   [coBrowsing](RealtimeSession& session, const CoBrowseCursorEvent& event) {
        if (auto manager = coBrowsing(session))
            manager->cursorMoved(static_cast<double>(event.x), static_cast<double>(event.y));
    });
    onDecoded<CoBrowseHighlightEvent>(connection, weakSelf, "highlight",
                                      [coBrowsing](RealtimeSession& session, const CoBrowseHighlightEvent& event) {
        if (auto manager = coBrowsing(session))
            manager->highlightPointReceived(static_cast<double>(event.x), static_cast<double>(event.y));
    });
    onDecoded<CoBrowseHighlightEndEvent>(connection, weakSelf, "highlightEnd",
                                         [coBrowsing](RealtimeSession& session, const CoBrowseHighlightEndEvent&) {
        // An empty pointer clears the manager's current highlight.
        if (auto manager = coBrowsing(session)) manager->setCurrentHighlight(nullptr);
    });
    onDecoded<CoBrowseHighlightClearEvent>(connection, weakSelf, "highlightClear",
                                           [coBrowsing](RealtimeSession& session, const CoBrowseHighlightClearEvent&) {
        if (auto manager = coBrowsing(session)) manager->highlightsCleared();
    });
    onDecoded<CoBrowseClickEvent>(connection, weakSelf, "click",
                                  [coBrowsing](RealtimeSession& session, const CoBrowseClickEvent& event) {
        if (auto manager = coBrowsing(session))
            manager->agentClicked(static_cast<double>(event.x), static_cast<double>(event.y));
    });
    connection.on("coBrowseRequestCancelledByAgent", std::function<void()>([weakSelf, coBrowsing] {
                      auto session = weakSelf.lock();
                      if (!session) return;
                      if (auto manager = coBrowsing(*session)) manager->coBrowseRequestCancelledByAgent();
                  }));
    connection.on("kick", std::function<void()>([weakSelf] {
                      auto session = weakSelf.lock();
                      if (!session) return;
                      QLOG_INFO("Client received kick. Disconnecting.");
                      // The state changes only when the close callback arrives for this
                      // connection.
                      session->stopConnection();
                  }));
}

// The steps run in a fixed order: activity is answered first, then the tab state is applied, and
// then the source event may set another state. For example, an accepted invitation that also
// carries ongoingCoBrowseId first sets cobrowsingOngoing and then cobrowsingStarted.
void RealtimeSession::handleStateUpdate(const QuorvaneAPIAcceptor::CustomerTabModel& model) {
    QLOG_INFO("Received stateUpdated request: {}", QuorvaneRuntime::describe(model));
    if (connection_) sendActivity(*connection_);
    applyTabState(model);

    using enum CustomerTabStateSourceEvent;
    switch (model.sourceEvent) {
    case coBrowseInvitationAccepted: setCurrentState(State::cobrowsingStarted(model.coBrowseMirror)); break;
    case coBrowseEnded: setCurrentState(State::cobrowsingEnded()); break;
    case customerConnected:
    case customerDisconnected:
    case participantUpdated:
    case sessionStopped:
    case meetingInvitationReceived:
    case meetingInvitationDeclined:
    case meetingInvitationAccepted:
    case meetingLeft: QLOG_WARNING("State update with sourceEvent: {} not handled", caseName(model.sourceEvent)); break;
    // Any other source event is ignored without a warning.
    default: break;
    }
}

void RealtimeSession::applyTabState(const QuorvaneAPIAcceptor::CustomerTabModel& model) {
    // The ongoing id alone decides this, and the mirror passed on may be absent.
    if (model.ongoingCoBrowseId) setCurrentState(State::cobrowsingOngoing(model.coBrowseMirror));

    auto manager = coBrowsingDelegate_.lock();
    if (model.coBrowseInvitation && manager) {
        manager->invitationReceived(model.coBrowseInvitation->coBrowseId, model.coBrowseInvitation->agentName);
    }

    // A present position is forwarded every time; when it disappears, std::nullopt is sent only
    // once, because previousCoBrowseRequestPosition_ is reset after the first time.
    if (model.coBrowseRequestQueuePosition) {
        // The position is stored even without a manager, so it still counts as reported later on.
        previousCoBrowseRequestPosition_ = model.coBrowseRequestQueuePosition;
        if (manager) manager->coBrowseRequestPositionUpdated(model.coBrowseRequestQueuePosition);
    } else if (previousCoBrowseRequestPosition_) {
        previousCoBrowseRequestPosition_.reset();
        if (manager) manager->coBrowseRequestPositionUpdated(std::nullopt);
    }
}

bool RealtimeSession::coBrowseSendMetaInformation(QuorvanePlatform::Size screenshotSize) {
    QLOG_INFO("✅ Sending meta information");
    // With no manager, there is no co-browse to describe, so nothing is built or sent.
    if (coBrowsingDelegate_.expired()) return false;
    auto millis = nowMillis();
    if (!millis) return false;
    auto event = ReplayTemplate::metaEvent(screenshotSize, *millis);
    if (!event || !connection_) return false;
    // The clock is read a second time for the send time, apart from the event's own timestamp.
    auto sentMillis = nowMillis();
    if (!sentMillis) return false;
    return sendEvent(*connection_, eventWriter_.message(EventType::rrwebmeta, *event, *sentMillis));
}

bool RealtimeSession::coBrowseSendScreenshot(EventType eventType, std::string_view templateName,
                                             std::span<const std::uint8_t> jpegData) {
    auto millis = nowMillis();
    // The first reading becomes the frame's timestamp and the second the send time; the writer
    // fills the template and encodes the frame.
    if (!millis || !connection_) return false;
    auto sentMillis = nowMillis();
    if (!sentMillis) return false;
    return sendEvent(*connection_, eventWriter_.frameMessage(eventType, templateName, jpegData, *millis, *sentMillis));
}

void RealtimeSession::sendActivity(QuorvaneSignalR::HubConnection& connection) {
    auto millis = nowMillis();
    if (!millis) return;
    // The argument is a one-element JSON array holding the current time in milliseconds.
    connection.send("activity", nlohmann::json::array({*millis}), ignoreOutcome);
}

bool RealtimeSession::sendEvent(QuorvaneSignalR::HubConnection& connection, std::optional<std::string> message) {
    // A message the writer could not build returns false without sending anything.
    if (!message) return false;
    connection.sendWritten(std::move(*message), ignoreOutcome);
    // True only says that the connection was connected at hand-off; delivery failures end in
    // ignoreOutcome.
    return connection.state() == QuorvaneSignalR::ConnectionState::connected;
}

void RealtimeSession::connectionDidOpen(QuorvaneSignalR::HubConnection& connection) {
    if (!isCurrent(connection)) return;
    // The state is set to connected before the first activity is sent.
    setCurrentState(State::connected());
    QLOG_INFO("Connection did open.");
    sendActivity(connection);
}

void RealtimeSession::connectionDidFailToOpen(QuorvaneSignalR::HubConnection& connection,
                                              const QuorvaneSignalR::HubError& error) {
    if (!isCurrent(connection)) return;
    QLOG_ERROR("Connection failed to open with error: {}", error.description());
    setCurrentState(State::disconnected());
}

void RealtimeSession::connectionDidClose(QuorvaneSignalR::HubConnection& connection,
                                         const std::optional<QuorvaneSignalR::HubError>& error) {
    if (!isCurrent(connection)) return;
    if (error) {
        QLOG_ERROR("Connection closed with error: {}", error->description());
    } else {
        QLOG_INFO("Connection did close.");
    }
    // With or without an error, a close moves the state to disconnected, which also ends a running
    // co-browse.
    setCurrentState(State::disconnected());
}

void RealtimeSession::connectionWillReconnect(QuorvaneSignalR::HubConnection& connection,
                                              const QuorvaneSignalR::HubError& error) {
    // While a reconnect is under way, the state is left as it was.
    if (!isCurrent(connection)) return;
    QLOG_ERROR("Connection will reconnect with error: {}", error.description());
}

void RealtimeSession::connectionDidReconnect(QuorvaneSignalR::HubConnection& connection) {
    if (!isCurrent(connection)) return;
    QLOG_INFO("Connection did reconnect.");
}

}  // namespace QuorvaneSDK
