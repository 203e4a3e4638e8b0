/*
 * Keeps the realtime session connected while credentials are held, and turns co-browse events and
 * captured frames into delegate calls and replay sends. connect() saves the credentials and
 * observes the session's state. Each disconnected report either reconnects at once or plans one
 * delayed reconnect on the session's work queue. Generation counters make those timers do nothing
 * once connect(), disconnect() or a newer open has come in between. Frames go out only while a
 * co-browse is ongoing: a full snapshot first, then incremental frames filtered by the hash
 * checker while the size stays the same.
 */
#include "QuorvaneSDK/Managers/CoBrowsing.h"

#include <algorithm>
#include <cmath>

#include "QuorvaneAPIAcceptor/APIs/CustomerAPI.h"
#include "QuorvaneAPIAcceptor/QuorvaneAPIAcceptorAPI.h"
#include "QuorvaneSDK/Network/ReplayTemplate.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UUID.h"

namespace QuorvaneSDK {

// connectRealtimeSession calls shared_from_this, so the manager must be owned by a shared_ptr, as
// this one is, before connect() runs.
std::shared_ptr<CoBrowsing> CoBrowsing::make(std::shared_ptr<RealtimeSession> realtimeClient,
                                             std::shared_ptr<ScreenshotHashChecking> hashChecker,
                                             std::shared_ptr<ScreenshotProcessing> processor) {
    return std::make_shared<CoBrowsing>(std::move(realtimeClient), std::move(hashChecker), std::move(processor));
}

CoBrowsing::CoBrowsing(std::shared_ptr<RealtimeSession> realtimeClient,
                       std::shared_ptr<ScreenshotHashChecking> hashChecker,
                       std::shared_ptr<ScreenshotProcessing> processor)
    : realtimeClient_(std::move(realtimeClient)),
      processor_(std::move(processor)),
      hashChecker_(std::move(hashChecker)) {}

CoBrowsing::~CoBrowsing() = default;

void CoBrowsing::connect(const std::string& accessToken, const std::string& siloId) {
    // The generation bump makes any delayed reconnect planned for earlier credentials return
    // without acting. Zeroing the count means the first drop on these credentials reconnects at
    // once.
    ++credentialsGeneration_;
    reconnectPlanned_ = false;
    disconnectsSinceOpen_ = 0;
    connectRealtimeSession(accessToken, siloId);
}

void CoBrowsing::connectRealtimeSession(const std::string& accessToken, const std::string& siloId) {
    // The agent's side of a new connection has no frame yet to apply increments to.
    previousScreenshotSize_.reset();
    realtimeClient_->connect(accessToken, siloId);
    auto self = shared_from_this();
    realtimeClient_->setSessionDelegate(self);
    realtimeClient_->setCoBrowsingDelegate(self);
    accessToken_ = accessToken;
    siloId_ = siloId;
    // Set last, after both strings, so a thread that reads true through hasCredentials() finds the
    // credentials already saved.
    hasCredentials_ = true;
    std::weak_ptr<CoBrowsing> weakSelf = self;
    // The observer holds only a weak reference, so the session's callback does not keep the
    // manager alive, and a callback arriving after destruction does nothing.
    realtimeClientStatusCancellable_ = realtimeClient_->observeState([weakSelf](const RealtimeSession::State& state) {
        if (auto self = weakSelf.lock()) self->monitorRealtimeSessionStatus(state);
    });
}

void CoBrowsing::disconnect() {
    ++credentialsGeneration_;
    reconnectPlanned_ = false;
    // The credentials are dropped before the connection stops, so a disconnected report that
    // arrives afterwards finds hasCredentials() false and plans no reconnect.
    hasCredentials_ = false;
    accessToken_.reset();
    siloId_.reset();
    realtimeClientStatusCancellable_.cancel();
    realtimeClient_->stopConnection();
}

// A connected report only starts the stability timer. A disconnected report bumps openGeneration_,
// so the pending stability timer of the last open leaves the count alone. It then reconnects
// unless the credentials are gone or a delayed reconnect is already planned. Other states are
// ignored.
void CoBrowsing::monitorRealtimeSessionStatus(const RealtimeSession::State& state) {
    if (state.kind == RealtimeSession::State::Kind::connected) return forgetDisconnectsOnceStable();
    if (state.kind != RealtimeSession::State::Kind::disconnected) return;
    ++openGeneration_;
    if (!hasCredentials() || reconnectPlanned_) return;

    auto delay = nextReconnectDelay();
    // A zero delay means the count was 0 before this drop: the first drop after a stable
    // connection reconnects at once, without a timer.
    if (delay == std::chrono::milliseconds::zero()) {
        reconnect();
        return;
    }
    reconnectPlanned_ = true;
    std::weak_ptr<CoBrowsing> weakSelf = weak_from_this();
    // The closure captures today's credentials generation. reconnectPlanned_ is cleared before
    // reconnecting, so the next drop can plan again.
    realtimeClient_->workQueue()->asyncAfter(delay, [weakSelf, generation = credentialsGeneration_] {
        auto self = weakSelf.lock();
        if (!self || self->credentialsGeneration_ != generation) return;
        self->reconnectPlanned_ = false;
        if (self->hasCredentials()) self->reconnect();
    });
}

// A hub that accepts each connection and drops it at once must not make a tight reconnect
// loop, so an open alone does not reset the back-off: the connection has to stay up a while.
void CoBrowsing::forgetDisconnectsOnceStable() {
    std::weak_ptr<CoBrowsing> weakSelf = weak_from_this();
    // The pre-increment tags this open. Any later open or disconnect bumps openGeneration_ again.
    // Example: open at 0 s, drop at 4 s, and the 10 s timer finds another generation and keeps the
    // count.
    realtimeClient_->workQueue()->asyncAfter(stableConnectionTime, [weakSelf, opened = ++openGeneration_] {
        auto self = weakSelf.lock();
        if (self && self->openGeneration_ == opened) self->disconnectsSinceOpen_ = 0;
    });
}

// Precondition: both credentials are set, since they are dereferenced unchecked; every caller
// checks hasCredentials() first.
void CoBrowsing::reconnect() {
    QLOG_WARNING("Reconnecting realtime session with previous credentials");
    // Copies: connecting replaces the saved credentials with the same values.
    std::string accessToken = *accessToken_;
    std::string siloId = *siloId_;
    connectRealtimeSession(accessToken, siloId);
}

std::chrono::milliseconds CoBrowsing::nextReconnectDelay() {
    // Post-increment: the count before this drop decides the delay, and every call raises it by
    // one.
    int failures = disconnectsSinceOpen_++;
    if (failures == 0) return std::chrono::milliseconds::zero();
    // Base doubles per failure: failures 1 gives 500 ms, 2 gives 1000 ms, 3 gives 2000 ms. The
    // exponent stops at 16, which keeps the double finite.
    double base = static_cast<double>(firstRetryDelay.count()) * std::pow(2.0, std::min(failures - 1, 16));
    // Spread by up to a fifth either way, so that many clients do not retry in step.
    double spread = std::uniform_real_distribution<double>(0.8, 1.2)(jitter_);
    // The clamp bounds the spread result. Example: failures 1 with spread 0.8 gives 400 ms, raised
    // to 500 ms. From failures 7 on the base is 32 000 ms, held at 30 000 ms.
    double delay = std::clamp(base * spread, static_cast<double>(firstRetryDelay.count()),
                              static_cast<double>(maximumRetryDelay.count()));
    return std::chrono::milliseconds(static_cast<std::int64_t>(delay));
}

// Losing the session ends any co-browse in the delegate, even when the hub has not reported its
// end.
void CoBrowsing::realtimeSessionDidDisconnect() { setCoBrowseOngoing(false); }

void CoBrowsing::setCurrentCoBrowseSession(std::optional<CoBrowseSession> session) {
    // The name is copied once into a shared string, so every cursor move hands the delegate the
    // same pointer. With no session it is null.
    agentName_ = session ? std::make_shared<const std::string>(session->agentName) : nullptr;
    currentCoBrowseSession_ = std::move(session);
}

void CoBrowsing::setCoBrowseOngoing(bool ongoing) {
    bool wasOngoing = std::exchange(coBrowseOngoing_, ongoing);
    // false always tells the delegate the session ended, even if none was ongoing. It also clears
    // sessionStarted_, so the next true starts again.
    if (!ongoing) {
        sessionStarted_ = false;
        // The next session starts with a full frame.
        previousScreenshotSize_.reset();
        if (auto delegate = delegate_.lock()) delegate->coBrowseSessionEnded();
        return;
    }
    // A co-browse marked ongoing without its record did not start; the record that comes later
    // starts it, or the user would never see a session the agent waits in.
    if (wasOngoing && sessionStarted_) return;
    if (!currentCoBrowseSession_) {
        QLOG_ERROR("coBrowseOngoing set to true without currentCoBrowseSession information!!");
        return;
    }
    // Set before the callback, so a true that the delegate sets again from inside it returns early
    // instead of starting twice.
    sessionStarted_ = true;
    if (auto delegate = delegate_.lock()) delegate->coBrowseSessionStarted(*this, *currentCoBrowseSession_);
}

void CoBrowsing::coBrowseEnded() {
    // The record is cleared first, so the delegate's end callback, run by
    // setCoBrowseOngoing(false), already sees no current session.
    setCurrentCoBrowseSession(std::nullopt);
    hashChecker_->setSkipScreenshotEnabled(false);
    hashChecker_->forgetPreviousDigest();
    setCoBrowseOngoing(false);
}

void CoBrowsing::highlightPointReceived(double x, double y) {
    // Points extend the open highlight. After a clear, the first point starts a new highlight with
    // a fresh id.
    if (currentHighlight_) {
        // A refused point changes nothing, so the delegate is not told again.
        if (!currentHighlight_->append({x, y})) return;
        // Logs once, on the point that brings the size up to maximumPoints; later points are
        // refused by append.
        if (currentHighlight_->size() == Highlight::maximumPoints) {
            QLOG_INFO("The agent's highlight reached {} points; its further points are dropped",
                      Highlight::maximumPoints);
        }
    } else {
        currentHighlight_ = std::make_shared<Highlight>(QuorvanePlatform::makeUUIDString(),
                                                        std::vector<QuorvanePlatform::Point>{{x, y}});
    }
    // The delegate gets the same shared object that later points extend.
    if (auto delegate = delegate_.lock()) delegate->agentHighlightUpdated(currentHighlight_);
}

void CoBrowsing::cursorMoved(double x, double y) {
    if (auto delegate = delegate_.lock()) delegate->agentCursorMoved(agentName_, x, y);
}

void CoBrowsing::highlightsCleared() {
    // With no open highlight, the next point starts a new one.
    setCurrentHighlight(nullptr);
    if (auto delegate = delegate_.lock()) delegate->agentHighlightsCleared();
}

void CoBrowsing::agentClicked(double x, double y) {
    if (auto delegate = delegate_.lock()) delegate->agentClicked(x, y);
}

void CoBrowsing::snapshotRequired() {
    if (auto delegate = delegate_.lock()) delegate->snapshotRequired();
}

void CoBrowsing::invitationReceived(const std::string& coBrowseId, const std::string& agentName) {
    // The invitation holds only a weak reference to this manager as its responder, so an open
    // dialog does not keep the manager alive.
    if (auto delegate = delegate_.lock()) delegate->displayInvitationDialog({coBrowseId, agentName, weak_from_this()});
}

void CoBrowsing::coBrowseRequestPositionUpdated(std::optional<std::int64_t> position) {
    if (auto delegate = delegate_.lock()) delegate->coBrowseRequestPositionUpdated(position);
}

void CoBrowsing::coBrowseRequestCancelledByAgent() {
    if (auto delegate = delegate_.lock()) delegate->coBrowseRequestCancelledByAgent();
}

std::optional<ScreenshotProcessing::EncodedFrame> CoBrowsing::mergeAndEncode(Screenshot& screenshot) {
    // Whatever the result, the windows are released below. A failure is logged by its kind and
    // yields nothing, so the caller sends nothing.
    auto encoded = processor_->mergeAndEncode(screenshot);
    // The recordings of the windows may be large; the send does not need them.
    std::vector<Screenshot::WindowInfo>().swap(screenshot.windows);
    if (encoded) return std::move(*encoded);
    if (encoded.error() == ScreenshotProcessing::Failure::noImage) {
        QLOG_ERROR("Couldn't create image from windows screenshots");
    } else {
        QLOG_ERROR("Exception compressing screenshot: {}", toString(encoded.error()));
    }
    return std::nullopt;
}

void CoBrowsing::sendScreenshot(Screenshot screenshot) {
    // Dropped before any encoding when no co-browse is ongoing.
    if (!coBrowseOngoing_) return;
    auto encoded = mergeAndEncode(screenshot);
    if (!encoded) return;
    // Both sends are attempted in this order even if the first fails. The meta event carries the
    // encoded size.
    bool metaSent = realtimeClient_->coBrowseSendMetaInformation(encoded->size);
    bool snapshotSent = realtimeClient_->coBrowseSendScreenshot(QuorvaneAPIAcceptor::EventType::rrwebfullsnapshot,
                                                                ReplayTemplate::fullSnapshot, encoded->jpegData);
    // Remembered only once the agent has a full snapshot to apply incremental frames to.
    if (metaSent && snapshotSent) previousScreenshotSize_ = screenshot.size;
}

void CoBrowsing::updateScreenshot(Screenshot screenshot) {
    if (!coBrowseOngoing_) return;
    // Compares against the size of the last full snapshot that got out. After a connect or a
    // co-browse end there is none, so a full frame goes instead.
    if (!previousScreenshotSize_ || previousScreenshotSize_->width != screenshot.size.width ||
        previousScreenshotSize_->height != screenshot.size.height) {
        QLOG_INFO("Sending full screenshot since size changed");
        sendScreenshot(std::move(screenshot));
        return;
    }
    auto encoded = mergeAndEncode(screenshot);
    if (!encoded) return;
    // The incremental frame carries the encoded JPEG, its size and the capture's areas, with no
    // windows. It is tagged with the processor's current JPEG quality.
    Screenshot frame{{},
                     encoded->size,
                     Screenshot::DataType::jpg(processor_->jpegQuality()),
                     std::move(encoded->jpegData),
                     std::move(screenshot.areas)};
    auto passed = hashChecker_->process(std::move(frame));
    // Nothing is sent when the hash checker drops the frame or returns it without merged data.
    if (!passed || !passed->mergedData) return;
    // The result is not checked. previousScreenshotSize_ stays as it was, so the next frame is
    // incremental again.
    realtimeClient_->coBrowseSendScreenshot(QuorvaneAPIAcceptor::EventType::rrwebother, ReplayTemplate::incremental,
                                            *passed->mergedData);
}

void CoBrowsing::closeCoBrowsing() {
    std::weak_ptr<CoBrowsing> weakSelf = weak_from_this();
    QuorvaneAPIAcceptor::CustomerAPI{}.customerEndCoBrowseAsCustomer(
        QuorvaneAPIAcceptor::QuorvaneAPIAcceptorAPI::apiResponseQueue(),
        [weakSelf](std::expected<QuorvaneAPIAcceptor::Empty, QuorvaneAPIAcceptor::ErrorResponse> result) {
        // On failure the co-browse stays ongoing here, and only the log records the failure.
        if (!result) {
            QLOG_ERROR("CloseCoBrowsing request failed: {}", result.error().description());
            return;
        }
        // The manager may be gone by the time the reply arrives; the weak reference then skips the
        // update.
        if (auto self = weakSelf.lock()) self->setCoBrowseOngoing(false);
        });
}

void CoBrowsing::accept(const CoBrowsingInvitation& invitation) {
    QuorvaneAPIAcceptor::CustomerAPI{}.customerAcceptCoBrowse(
        QuorvaneAPIAcceptor::AcceptCoBrowse{invitation.id},
        QuorvaneAPIAcceptor::QuorvaneAPIAcceptorAPI::apiResponseQueue(),
        [](std::expected<QuorvaneAPIAcceptor::AcceptCoBrowseResponse, QuorvaneAPIAcceptor::ErrorResponse> result) {
        // Only a failure is acted on, by logging it; a success changes no state here.
        if (!result) QLOG_ERROR("CoBrowse invitation accept request failed: {}", result.error().description());
        });
}

void CoBrowsing::decline(const CoBrowsingInvitation& invitation) {
    QuorvaneAPIAcceptor::CustomerAPI{}.customerDeclineCoBrowse(
        QuorvaneAPIAcceptor::DeclineCoBrowse{invitation.id},
        QuorvaneAPIAcceptor::QuorvaneAPIAcceptorAPI::apiResponseQueue(),
        [](std::expected<QuorvaneAPIAcceptor::Empty, QuorvaneAPIAcceptor::ErrorResponse> result) {
        // The reply is only checked for failure; nothing else happens on either outcome.
        if (!result) QLOG_ERROR("CoBrowse invitation cancel request failed: {}", result.error().description());
        });
}

}  // namespace QuorvaneSDK
