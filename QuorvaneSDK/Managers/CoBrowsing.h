#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "QuorvaneSDK/Capture/Screenshot.h"
#include "QuorvaneSDK/Capture/ScreenshotProcessing.h"
#include "QuorvaneSDK/Models/CoBrowseSession.h"
#include "QuorvaneSDK/Models/CoBrowsingDelegate.h"
#include "QuorvaneSDK/Models/CoBrowsingInvitation.h"
#include "QuorvaneSDK/Models/Highlight.h"
#include "QuorvaneSDK/Network/RealtimeSession.h"
#include "platform/foundation/Cancellable.h"
#include "platform/ui/Geometry.h"

namespace QuorvaneSDK {

// The co-browse session manager: owns the realtime session and keeps it connected while it
// holds credentials, records the running co-browse and the agent's open highlight, turns frames
// into session-replay events and answers invitations. It reports to its delegate (the core).
//
// Everything but accept() and decline() runs on the core's work queue (the realtime session's).
class CoBrowsing final : public RealtimeSessionDelegate,
                         public RealtimeCobrowsingDelegate,
                         public CoBrowsingInvitationResponder,
                         public std::enable_shared_from_this<CoBrowsing> {
public:
    static std::shared_ptr<CoBrowsing> make(std::shared_ptr<RealtimeSession> realtimeClient,
                                            std::shared_ptr<ScreenshotHashChecking> hashChecker,
                                            std::shared_ptr<ScreenshotProcessing> processor);
    CoBrowsing(std::shared_ptr<RealtimeSession> realtimeClient, std::shared_ptr<ScreenshotHashChecking> hashChecker,
               std::shared_ptr<ScreenshotProcessing> processor);
    ~CoBrowsing() override;

    // The first reconnect after a disconnect is immediate; while opening keeps failing, or
    // connections drop before staying up for `stableConnectionTime`, later ones wait from
    // about 0.5 s, doubling up to 30 s.
    static constexpr std::chrono::milliseconds firstRetryDelay{500};
    static constexpr std::chrono::milliseconds maximumRetryDelay{30'000};
    static constexpr std::chrono::milliseconds stableConnectionTime{10'000};

    void setDelegate(std::weak_ptr<CoBrowsingDelegate> delegate) { delegate_ = std::move(delegate); }

    // Connects the realtime session and keeps it connected with these credentials.
    void connect(const std::string& accessToken, const std::string& siloId);
    // Forgets the credentials (so nothing reconnects) and stops the current connection.
    void disconnect();

    // A full frame: the meta event, then the full snapshot. Frames go out only while a
    // co-browse is ongoing; others are dropped. The frame's window images are let go once
    // encoded, before the send.
    void sendScreenshot(Screenshot screenshot);
    // An incremental frame, or a full one when no full frame went out yet on this connection in
    // this session, or the size changed. The window images go as in sendScreenshot.
    void updateScreenshot(Screenshot screenshot);

    // Asks the service to end the running co-browse; on success no co-browse is ongoing.
    void closeCoBrowsing();
    // Answer an invitation. They touch no state of the manager, so any thread may call them;
    // their completions run on the acceptor client's response queue.
    void accept(const CoBrowsingInvitation& invitation) override;
    void decline(const CoBrowsingInvitation& invitation) override;

    const std::shared_ptr<RealtimeSession>& realtimeClient() const { return realtimeClient_; }
    std::optional<QuorvanePlatform::Size> previousScreenshotSize() const { return previousScreenshotSize_; }
    // From any thread.
    bool hasCredentials() const { return hasCredentials_.load(); }

    // RealtimeSessionDelegate
    void realtimeSessionDidDisconnect() override;

    // RealtimeCobrowsingDelegate
    const std::optional<CoBrowseSession>& currentCoBrowseSession() const override { return currentCoBrowseSession_; }
    void setCurrentCoBrowseSession(std::optional<CoBrowseSession> session) override;
    std::shared_ptr<Highlight> currentHighlight() const override { return currentHighlight_; }
    void setCurrentHighlight(std::shared_ptr<Highlight> highlight) override {
        currentHighlight_ = std::move(highlight);
    }
    bool coBrowseOngoing() const override { return coBrowseOngoing_; }
    // Runs the change observer: false ends the session in the delegate (every time), false to
    // true starts it.
    void setCoBrowseOngoing(bool ongoing) override;
    ScreenshotHashChecking& hashChecker() override { return *hashChecker_; }
    void coBrowseEnded() override;
    void highlightPointReceived(double x, double y) override;
    void cursorMoved(double x, double y) override;
    void highlightsCleared() override;
    void agentClicked(double x, double y) override;
    void snapshotRequired() override;
    void invitationReceived(const std::string& coBrowseId, const std::string& agentName) override;
    void coBrowseRequestPositionUpdated(std::optional<std::int64_t> position) override;
    void coBrowseRequestCancelledByAgent() override;

    std::shared_ptr<CoBrowsingDelegate> delegate() const { return delegate_.lock(); }

private:
    void connectRealtimeSession(const std::string& accessToken, const std::string& siloId);
    void monitorRealtimeSessionStatus(const RealtimeSession::State& state);
    void reconnect();
    std::chrono::milliseconds nextReconnectDelay();
    void forgetDisconnectsOnceStable();
    // Encodes the frame, then lets its window images go: only the bytes are sent.
    std::optional<ScreenshotProcessing::EncodedFrame> mergeAndEncode(Screenshot& screenshot);

    const std::shared_ptr<RealtimeSession> realtimeClient_;
    const std::shared_ptr<ScreenshotProcessing> processor_;
    const std::shared_ptr<ScreenshotHashChecking> hashChecker_;
    std::optional<QuorvanePlatform::Size> previousScreenshotSize_;
    QuorvanePlatform::Cancellable realtimeClientStatusCancellable_;
    std::weak_ptr<CoBrowsingDelegate> delegate_;
    std::optional<std::string> accessToken_;
    std::optional<std::string> siloId_;
    // Whether both of the above are set: written on the work queue, read from any thread.
    std::atomic<bool> hasCredentials_{false};
    std::optional<CoBrowseSession> currentCoBrowseSession_;
    // The recorded session's agent name, shared with every cursor move that reports it.
    std::shared_ptr<const std::string> agentName_;
    std::shared_ptr<Highlight> currentHighlight_;
    bool coBrowseOngoing_ = false;
    // Whether the delegate was told that the ongoing co-browse started; false while a co-browse
    // marked ongoing waits for its record.
    bool sessionStarted_ = false;

    // Disconnects since the last connection that stayed up; the first is retried at once, the
    // others after a delay.
    int disconnectsSinceOpen_ = 0;
    // Changes with every open and every disconnect, so that only a connection still open after
    // `stableConnectionTime` resets the count.
    std::uint64_t openGeneration_ = 0;
    // Changes with every connect() and disconnect(), so a delayed reconnect planned before
    // either of them does nothing.
    std::uint64_t credentialsGeneration_ = 0;
    // One delayed reconnect at a time, however often "disconnected" is reported meanwhile.
    bool reconnectPlanned_ = false;
    std::minstd_rand jitter_{std::random_device{}()};
};

}  // namespace QuorvaneSDK
