#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "QuorvaneSDK/Capture/CaptureScheduler.h"
#include "QuorvaneSDK/Capture/ScreenCapture.h"
#include "QuorvaneSDK/Capture/ScreenshotProcessing.h"
#include "QuorvaneSDK/Endpoint.h"
#include "QuorvaneSDK/Managers/QuorvaneAPI.h"
#include "QuorvaneSDK/Models/CoBrowseSession.h"
#include "QuorvaneSDK/Models/CoBrowsingInvitation.h"
#include "QuorvaneSDK/Models/Highlight.h"
#include "QuorvaneSDK/Models/OrganizationConfig.h"
#include "QuorvaneSDK/QuorvaneConfig.h"
#include "QuorvaneSDK/QuorvaneCoreDelegate.h"
#include "QuorvaneSDK/QuorvaneError.h"
#include "QuorvaneSDK/UI/Overlay.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/Cancellable.h"
#include "platform/foundation/Published.h"

namespace QuorvaneSDK {

class CoBrowsing;
class FrameHandOff;
class OrderedCommandQueue;
template <typename T>
class LatestValue;

// The SDK's entry: the host application makes one with its user's configuration, starts it and
// keeps it. It registers the user, keeps the realtime session connected, publishes the
// co-browse status and answers the co-browse manager's reports (through a delegate of its own,
// out of the host's reach).
//
// Call make(), start(), stop() and the status setter on the main thread (the thread that runs
// QuorvanePlatform::RunLoop::main()); status changes, delegate calls and the completions of the public
// requests arrive there.
class QuorvaneCore final : public std::enable_shared_from_this<QuorvaneCore> {
public:
    struct CoBrowseStatus {
        enum class Kind { requested, idle, canceled, rejected, connected };
        Kind kind = Kind::idle;
        std::int64_t position = 0;  // for requested

        static CoBrowseStatus requested(std::int64_t position) { return {Kind::requested, position}; }
        static CoBrowseStatus idle() { return {Kind::idle, 0}; }
        static CoBrowseStatus canceled() { return {Kind::canceled, 0}; }
        static CoBrowseStatus rejected() { return {Kind::rejected, 0}; }
        static CoBrowseStatus connected() { return {Kind::connected, 0}; }
    };

    // The interface and capture members, which the core holds through small interfaces.
    struct Components {
        std::shared_ptr<Overlay> overlay;
        std::shared_ptr<ScreenCapture> screen;
        // Made on first use, like the co-browse manager's processor and duplicate check.
        std::function<std::shared_ptr<CaptureScheduler>()> makeScheduler;
        std::function<std::shared_ptr<ScreenshotProcessing>()> makeProcessor;
        std::function<std::shared_ptr<ScreenshotHashChecking>()> makeHashChecker;
        // In place of the selected backend's realtime base ("wss://<host>/acceptor").
        std::optional<std::string> realtimeBasePath;
        // The work queue's clock; the real one when empty.
        std::shared_ptr<QuorvanePlatform::Clock> clock;
    };

    using RequestCompletion = std::function<void(std::optional<APIError>)>;

    // Members not given are the SDK's own: the OverlayViewController, the application's Screen,
    // the ScreenshotScheduler, the JPEG ScreenshotProcessor and the duplicate check.
    static std::shared_ptr<QuorvaneCore> make(QuorvaneConfig config);
    static std::shared_ptr<QuorvaneCore> make(QuorvaneConfig config, Components components);
    QuorvaneCore(QuorvaneConfig config, Components components);
    ~QuorvaneCore();

    void start();
    void stop();
    // The completion runs on the main queue, with the error when the request failed.
    void makeCoBrowseRequest(RequestCompletion completion);
    // On success the status becomes canceled before the completion runs.
    void cancelCoBrowseRequest(RequestCompletion completion);
    // Paints these rectangles (window coordinates) over every later capture of every window, in
    // addition to those of earlier calls. Main thread.
    void setDataRedactionFrames(const std::vector<QuorvanePlatform::Rect>& frames);

    CoBrowseStatus coBrowseStatus() const { return coBrowseStatus_.value(); }
    void setCoBrowseStatus(CoBrowseStatus status) { coBrowseStatus_.set(status); }
    // The observer hears each new status before it is stored.
    [[nodiscard]] QuorvanePlatform::Cancellable observeCoBrowseStatus(
        std::function<void(const CoBrowseStatus&)> observer) {
        return coBrowseStatus_.subscribe(std::move(observer));
    }
    bool isEnabled() const { return isEnabled_.load(); }
    std::shared_ptr<QuorvaneCoreDelegate> delegate() const;
    void setDelegate(std::weak_ptr<QuorvaneCoreDelegate> delegate);
    // Called on the start-up task's thread, not on the main queue.
    std::function<void(QuorvaneError)> onError() const;
    void setOnError(std::function<void(QuorvaneError)> onError);

    const std::optional<std::string>& organisationId() const { return organisationId_; }
    const Endpoint& endpoint() const { return endpoint_; }
    std::optional<OrganizationConfig> organizationConfig() const;
    const std::shared_ptr<QuorvanePlatform::DispatchQueue>& workQueue() const { return workQueue_; }
    // Made on first use.
    std::shared_ptr<CoBrowsing> coBrowsing();
    std::shared_ptr<CaptureScheduler> screenshotScheduler();

    // Removes the blur and dismisses what the overlay presents, on the main queue.
    void dismissPresentedDialog();

private:
    // The co-browse manager's delegate: hands the manager's reports to the core while the core
    // lives. Only the core and its manager hold it.
    class ManagerReports;

    using ParticipantUpdate = std::variant<std::string, CallInputs>;
    // Where the agent's cursor is to be drawn; the name is the running session's, shared.
    struct AgentCursor {
        std::shared_ptr<const std::string> name;
        double x = 0;
        double y = 0;
    };
    enum class InvitationAnswer { accept, decline };

    static std::optional<std::string> resolveOrganisationId(const QuorvaneConfig& config, const Endpoint& endpoint);
    void configureOverlay();
    void connect(std::uint64_t ticket);
    void runStartup(std::uint64_t ticket, const QuorvaneConfig& config);
    void disconnect(std::uint64_t ticket);
    // Takes the running session's panel away; its frames are no longer sent. Main queue.
    void hideSession();
    // True when no later start() or stop() has been applied on the work queue; the ticket is
    // then applied. Work queue only.
    bool applyTicket(std::uint64_t ticket);
    void reportRegistrationFailure();
    void performRequest(bool cancel, RequestCompletion completion);
    void answerInvitation(const CoBrowsingInvitation& invitation, InvitationAnswer answer);
    // The co-browse manager's reports, on the work queue.
    void displayInvitationDialog(const CoBrowsingInvitation& invitation);
    void coBrowseRequestPositionUpdated(std::optional<std::int64_t> position);
    void coBrowseRequestCancelledByAgent();
    void agentCursorMoved(const std::shared_ptr<const std::string>& name, double x, double y);
    void agentHighlightUpdated(const std::shared_ptr<Highlight>& highlight);
    void agentHighlightsCleared();
    void agentClicked(double x, double y);
    void snapshotRequired();
    void coBrowseSessionStarted(const CoBrowseSession& session);
    void coBrowseSessionEnded();
    void withAgentDrawing(std::function<void(AgentDrawing&)> draw);
    // `sessionNumber` is the session the capture belongs to; its frame is dropped once that
    // session has ended.
    void captureAndSendFrame(bool isFullScreenshot, std::uint64_t sessionNumber, CaptureScheduler::Captured captured);
    // Main queue.
    std::optional<Screenshot> captureFrame(std::uint64_t sessionNumber);
    // Work queue.
    void sendFrame(Screenshot screenshot, bool isFullScreenshot, std::uint64_t sessionNumber);
    // Sends the update after every earlier one; a failure is logged.
    void enqueueParticipantUpdate(ParticipantUpdate update);
    void sendParticipantUpdate(const ParticipantUpdate& update);
    // Starts (with the capture callback) or stops the scheduler, after every earlier start or
    // stop.
    void startScheduler(CaptureScheduler::Capture onScreenshot);
    void stopScheduler();

    const Endpoint endpoint_ = Endpoint::productionEU1;
    std::optional<std::string> organisationId_;
    QuorvanePlatform::Published<CoBrowseStatus> coBrowseStatus_{CoBrowseStatus::idle()};
    std::shared_ptr<QuorvanePlatform::DispatchQueue> workQueue_;
    std::atomic<bool> isEnabled_ = false;
    const QuorvaneConfig userConfig_;
    Components components_;
    QuorvaneAPI api_;
    // Frames are captured on the main queue and sent from the work queue.
    const std::unique_ptr<FrameHandOff> frameHandOff_;
    // The agent's cursor moves, drawn one at a time on the main queue: the latest waits.
    const std::unique_ptr<LatestValue<AgentCursor>> agentCursor_;
    // Whether a full frame the service asked for is still being captured; further requests wait
    // for none of their own. Shared with the scheduler's report of the capture's end.
    const std::shared_ptr<std::atomic<bool>> fullFramePending_ = std::make_shared<std::atomic<bool>>(false);

    mutable std::mutex mutex_;  // guards the fields below
    std::weak_ptr<QuorvaneCoreDelegate> delegate_;
    std::function<void(QuorvaneError)> onError_;
    std::optional<OrganizationConfig> organizationConfig_;
    std::shared_ptr<CaptureScheduler> screenshotScheduler_;
    std::shared_ptr<CoBrowsing> coBrowsing_;
    std::shared_ptr<ManagerReports> managerReports_;  // made with the manager

    const std::unique_ptr<OrderedCommandQueue> participantUpdates_;
    // The scheduler's starts and stops: a session's end and the next session's start arrive on
    // different paths and must not overtake each other.
    const std::unique_ptr<OrderedCommandQueue> schedulerCommands_;

    // Each start() and stop() takes the next ticket; the work queue applies a ticket only when it
    // is newer than the last one applied, so a late stop cannot tear down a newer start's
    // connection and a late start cannot connect after a newer stop.
    std::atomic<std::uint64_t> nextTicket_ = 0;
    std::uint64_t lastAppliedTicket_ = 0;  // work queue only

    // Counts session starts and ends, and the stops that hid a session.
    std::atomic<std::uint64_t> sessionNumber_ = 0;
    // Whether the overlay shows a running session's panel in its window; set on the main queue
    // from what the overlay did.
    std::atomic<bool> sessionShown_ = false;
};

}  // namespace QuorvaneSDK
