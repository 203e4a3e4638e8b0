#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "QuorvaneAPIAcceptor/Models/CoBrowseMirrorModel.h"
#include "QuorvaneAPIAcceptor/Models/CustomerTabModel.h"
#include "QuorvaneAPIAcceptor/Models/EventType.h"
#include "QuorvaneSDK/Network/EventMessageWriter.h"
#include "QuorvaneSDK/Network/RealtimeSessionDelegate.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/Cancellable.h"
#include "platform/foundation/Published.h"
#include "platform/ui/Geometry.h"
#include "signalr/HubConnection.h"

namespace QuorvaneSDK {

// The SDK's one connection to the customer hub: answers every pushed tab state with
// "activity", turns pushed states into its own state machine and sends session-replay events.
//
// Everything runs on the work queue given at creation: the hub client delivers every callback
// there, and callers must call connect(), the setter and the sends from there too.
class RealtimeSession final : public QuorvaneSignalR::HubConnectionDelegate,
                              public std::enable_shared_from_this<RealtimeSession> {
public:
    struct State {
        enum class Kind { cobrowsingStarted, cobrowsingOngoing, disconnected, connected, connecting, cobrowsingEnded };

        Kind kind = Kind::disconnected;
        // For cobrowsingStarted and cobrowsingOngoing only.
        std::optional<QuorvaneAPIAcceptor::CoBrowseMirrorModel> coBrowseMirror;

        static State cobrowsingStarted(std::optional<QuorvaneAPIAcceptor::CoBrowseMirrorModel> mirror) {
            return {Kind::cobrowsingStarted, std::move(mirror)};
        }
        static State cobrowsingOngoing(std::optional<QuorvaneAPIAcceptor::CoBrowseMirrorModel> mirror) {
            return {Kind::cobrowsingOngoing, std::move(mirror)};
        }
        static State disconnected() { return {Kind::disconnected, std::nullopt}; }
        static State connected() { return {Kind::connected, std::nullopt}; }
        static State connecting() { return {Kind::connecting, std::nullopt}; }
        static State cobrowsingEnded() { return {Kind::cobrowsingEnded, std::nullopt}; }

        friend bool operator==(const State&, const State&) = default;
    };

    // `endpoint` is the realtime base ("wss://<host>/acceptor").
    static std::shared_ptr<RealtimeSession> make(std::string endpoint,
                                                 std::shared_ptr<QuorvanePlatform::DispatchQueue> workQueue);
    RealtimeSession(std::string endpoint, std::shared_ptr<QuorvanePlatform::DispatchQueue> workQueue);
    ~RealtimeSession() override;

    // Opens a connection to endpoint + "-" + siloId + "/hubs/customer", replacing the current one.
    void connect(const std::string& accessToken, const std::string& siloId);
    // Stops the current connection; it stays current, and its close drives the state.
    void stopConnection();

    State currentState() const { return currentState_.value(); }
    // Delivers the value to the observers before it is stored, then reacts to it.
    void setCurrentState(State state);
    // The observer receives the current state at once, then every state set.
    [[nodiscard]] QuorvanePlatform::Cancellable observeState(std::function<void(const State&)> observer);

    void setSessionDelegate(std::weak_ptr<RealtimeSessionDelegate> delegate) { sessionDelegate_ = std::move(delegate); }
    void setCoBrowsingDelegate(std::weak_ptr<RealtimeCobrowsingDelegate> delegate) {
        coBrowsingDelegate_ = std::move(delegate);
    }

    // Sends the meta event for a frame of `screenshotSize` points. True when it was handed to an
    // open connection.
    bool coBrowseSendMetaInformation(QuorvanePlatform::Size screenshotSize);
    // Fills `templateName` with the frame and sends it as an event of `eventType`. True when it
    // was handed to an open connection.
    bool coBrowseSendScreenshot(QuorvaneAPIAcceptor::EventType eventType, std::string_view templateName,
                                std::span<const std::uint8_t> jpegData);

    const std::shared_ptr<QuorvanePlatform::DispatchQueue>& workQueue() const { return workQueue_; }
    bool hasConnection() const { return connection_ != nullptr; }

    // The hub connection's callbacks; those of a connection other than the current one are ignored.
    void connectionDidOpen(QuorvaneSignalR::HubConnection& connection) override;
    void connectionDidFailToOpen(QuorvaneSignalR::HubConnection& connection,
                                 const QuorvaneSignalR::HubError& error) override;
    void connectionDidClose(QuorvaneSignalR::HubConnection& connection,
                            const std::optional<QuorvaneSignalR::HubError>& error) override;
    void connectionWillReconnect(QuorvaneSignalR::HubConnection& connection,
                                 const QuorvaneSignalR::HubError& error) override;
    void connectionDidReconnect(QuorvaneSignalR::HubConnection& connection) override;

    void handleStateUpdate(const QuorvaneAPIAcceptor::CustomerTabModel& model);

private:
    void registerHandlers(QuorvaneSignalR::HubConnection& connection);
    void updatedRealtimeState(const State& state, const State& previousState);
    // Whether `state` holds the record of a co-browse that the manager holds as ongoing without one.
    bool bringsMissingSession(const State& state) const;
    void applyTabState(const QuorvaneAPIAcceptor::CustomerTabModel& model);
    // "activity" with the current time in milliseconds.
    void sendActivity(QuorvaneSignalR::HubConnection& connection);
    // Sends an "event" invocation written by the event writer. True when handed to an open
    // connection.
    bool sendEvent(QuorvaneSignalR::HubConnection& connection, std::optional<std::string> message);
    bool isCurrent(const QuorvaneSignalR::HubConnection& connection) const { return &connection == connection_.get(); }

    QuorvanePlatform::Published<State> currentState_{State::disconnected()};
    const std::shared_ptr<QuorvanePlatform::DispatchQueue> workQueue_;
    const std::string endpoint_;
    std::shared_ptr<QuorvaneSignalR::HubConnection> connection_;
    std::weak_ptr<RealtimeSessionDelegate> sessionDelegate_;
    std::weak_ptr<RealtimeCobrowsingDelegate> coBrowsingDelegate_;
    std::optional<std::int64_t> previousCoBrowseRequestPosition_;
    // Its buffers and compressor are kept from one frame to the next.
    EventMessageWriter eventWriter_;
};

// "connecting", "cobrowsingOngoing(CoBrowseMirrorModel(...))", "cobrowsingStarted(nil)".
std::string toString(const RealtimeSession::State& state);
// The case name, as written in the source ("customerConnected"): the wire text with its first
// letter lowered; "unknown" for a value outside the wire table.
std::string caseName(QuorvaneAPIAcceptor::CustomerTabStateSourceEvent sourceEvent);

}  // namespace QuorvaneSDK
