/*
 * Runs the SDK's lifecycle: the constructor fills in default components and resolves the
 * organisation id, start() wires the overlay and queues a registration that connects the co-browse
 * manager, and stop() closes the overlay and queues a disconnect. Starts and stops take increasing
 * tickets that the work queue applies only when newer, so the latest call wins. ManagerReports
 * forwards the manager's reports to the core while it lives, and most hop to the main queue to
 * update the overlay, status and delegate. Frames are captured on the main queue and sent from the
 * work queue only while their session number is current.
 */
#include "QuorvaneSDK/QuorvaneCore.h"

#include <curl/curl.h>

#include "BuildSettings.h"
#include "QuorvaneSDK/Capture/DataRedactionEditor.h"
#include "QuorvaneSDK/Capture/FrameHandOff.h"
#include "QuorvaneSDK/Capture/Screen.h"
#include "QuorvaneSDK/Capture/ScreenshotHashChecker.h"
#include "QuorvaneSDK/Capture/ScreenshotProcessor.h"
#include "QuorvaneSDK/Capture/ScreenshotScheduler.h"
#include "QuorvaneSDK/Managers/CoBrowsing.h"
#include "QuorvaneSDK/Network/RealtimeSession.h"
#include "QuorvaneSDK/Tools/LatestValue.h"
#include "QuorvaneSDK/Tools/OrderedCommandQueue.h"
#include "QuorvaneSDK/UI/OverlayViewController.h"
#include "platform/dispatch/Task.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"

namespace QuorvaneSDK {
namespace {

// Each empty member gets the SDK's default and each supplied one is kept as given; the three
// factories are stored, not called, so the scheduler, processor and duplicate check are made only
// on first use.
QuorvaneCore::Components completed(QuorvaneCore::Components components) {
    if (!components.overlay) components.overlay = std::make_shared<OverlayViewController>();
    if (!components.screen) components.screen = std::make_shared<Screen>();
    if (!components.makeScheduler) {
        components.makeScheduler = []() -> std::shared_ptr<CaptureScheduler> { return ScreenshotScheduler::make(); };
    }
    if (!components.makeProcessor) components.makeProcessor = [] { return std::make_shared<ScreenshotProcessor>(0.6); };
    if (!components.makeHashChecker)
        components.makeHashChecker = [] { return std::make_shared<ScreenshotHashChecker>(); };
    return components;
}

// Used only when the configuration asks to override the bundle's id; mobile and dev share the dev
// id.
std::string builtInOrganisationId(const Endpoint& endpoint) {
    switch (endpoint.endpointCase()) {
    case Endpoint::mobile:
    case Endpoint::dev: return BuildSettings::devOrganisationId;
    case Endpoint::stage: return BuildSettings::stageOrganisationId;
    case Endpoint::productionEU1: return BuildSettings::productionEU1OrganisationId;
    }
    // Reached only for an endpoint value no case names; it falls back to the production EU1 id.
    return BuildSettings::productionEU1OrganisationId;
}

// An absolute address that parses, or nothing.
std::optional<std::string> parsedAddress(const std::optional<std::string>& text) {
    // An absent text yields nothing without touching libcurl.
    if (!text) return std::nullopt;
    CURLU* url = curl_url();
    // The text comes back unchanged only when a URL handle was made and libcurl parses the text as
    // a whole URL; any failure yields nothing.
    bool parsed = url && curl_url_set(url, CURLUPART_URL, text->c_str(), 0) == CURLUE_OK;
    // The handle is released before returning, whether or not parsing succeeded.
    curl_url_cleanup(url);
    return parsed ? text : std::nullopt;
}

std::string describe(const CoBrowsingInvitation& invitation) {
    return "CoBrowsingInvitation(id: \"" + invitation.id + "\", fullname: \"" + invitation.fullname + "\")";
}

}  // namespace

// Holds only a weak pointer, so the manager keeping its delegate does not keep the core alive;
// once the core is gone every report is dropped.
class QuorvaneCore::ManagerReports final : public CoBrowsingDelegate {
public:
    explicit ManagerReports(std::weak_ptr<QuorvaneCore> core) : core_(std::move(core)) {}

    void displayInvitationDialog(const CoBrowsingInvitation& invitation) override {
        if (auto core = core_.lock()) core->displayInvitationDialog(invitation);
    }
    void coBrowseRequestPositionUpdated(std::optional<std::int64_t> position) override {
        if (auto core = core_.lock()) core->coBrowseRequestPositionUpdated(position);
    }
    void coBrowseRequestCancelledByAgent() override {
        if (auto core = core_.lock()) core->coBrowseRequestCancelledByAgent();
    }
    void agentCursorMoved(const std::shared_ptr<const std::string>& name, double x, double y) override {
        if (auto core = core_.lock()) core->agentCursorMoved(name, x, y);
    }
    void agentHighlightUpdated(const std::shared_ptr<Highlight>& highlight) override {
        if (auto core = core_.lock()) core->agentHighlightUpdated(highlight);
    }
    void agentHighlightsCleared() override {
        if (auto core = core_.lock()) core->agentHighlightsCleared();
    }
    void agentClicked(double x, double y) override {
        if (auto core = core_.lock()) core->agentClicked(x, y);
    }
    void snapshotRequired() override {
        if (auto core = core_.lock()) core->snapshotRequired();
    }
    void coBrowseSessionStarted(CoBrowsing&, const CoBrowseSession& session) override {
        // The manager reference is not passed on; the core reaches its manager through
        // coBrowsing().
        if (auto core = core_.lock()) core->coBrowseSessionStarted(session);
    }
    void coBrowseSessionEnded() override {
        if (auto core = core_.lock()) core->coBrowseSessionEnded();
    }

private:
    const std::weak_ptr<QuorvaneCore> core_;
};

// Makes the core with empty components, so every member is the SDK's default.
std::shared_ptr<QuorvaneCore> QuorvaneCore::make(QuorvaneConfig config) { return make(std::move(config), {}); }

std::shared_ptr<QuorvaneCore> QuorvaneCore::make(QuorvaneConfig config, Components components) {
    return std::make_shared<QuorvaneCore>(std::move(config), std::move(components));
}

// workQueue_ reads components.clock from the parameter while components_ moves that same
// parameter; this holds only because workQueue_ is declared before components_ and so is
// initialised first.
QuorvaneCore::QuorvaneCore(QuorvaneConfig config, Components components)
    : workQueue_(QuorvanePlatform::DispatchQueue::makeSerial(
          std::string(BuildSettings::queueLabelPrefix) + ".mobile.QuorvaneSDK.operationsQueue", components.clock)),
      userConfig_(std::move(config)),
      components_(completed(std::move(components))),
      frameHandOff_(std::make_unique<FrameHandOff>(QuorvanePlatform::DispatchQueue::main(), workQueue_)),
      agentCursor_(std::make_unique<LatestValue<AgentCursor>>()),
      participantUpdates_(std::make_unique<OrderedCommandQueue>()),
      schedulerCommands_(std::make_unique<OrderedCommandQueue>()) {
    // Service clients are configured with the endpoint and work queue before anything else in the
    // core can issue a request.
    QuorvaneAPI::configureServiceClients(endpoint_, workQueue_);
    // Resolved once here: a missing id is only logged now and turns each later start() into a
    // registration failure reported through onError.
    auto organisationId = resolveOrganisationId(userConfig_, endpoint_);
    if (organisationId) {
        QLOG_INFO("QuorvaneCore initialized with org id: {}. Backend: {}", *organisationId, endpoint_.rawValue());
    }
    organisationId_ = std::move(organisationId);
}

QuorvaneCore::~QuorvaneCore() = default;

std::optional<std::string> QuorvaneCore::resolveOrganisationId(const QuorvaneConfig& config, const Endpoint& endpoint) {
    // With the override set, the id comes from the build settings for the endpoint and is never
    // empty, whatever the bundle holds.
    if (config.overridePlistOrganisationIdWithConfig()) return builtInOrganisationId(endpoint);
    auto id = QuorvanePlatform::Bundle::main().stringForInfoDictionaryKey("QuorvaneSDKOrganisationId");
    if (!id) {
        QLOG_ERROR(
            "Error: QuorvaneSDKOrganisationId not found: the host's main bundle has no text under that key "
            "in its information dictionary; set it with QuorvanePlatform::Bundle::main().setInfoDictionary(...) "
            "before making the core");
    }
    return id;
}

std::shared_ptr<QuorvaneCoreDelegate> QuorvaneCore::delegate() const {
    std::lock_guard lock(mutex_);
    // Empty once the host has released its delegate; callers check before calling.
    return delegate_.lock();
}

void QuorvaneCore::setDelegate(std::weak_ptr<QuorvaneCoreDelegate> delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = std::move(delegate);
}

std::function<void(QuorvaneError)> QuorvaneCore::onError() const {
    std::lock_guard lock(mutex_);
    return onError_;
}

void QuorvaneCore::setOnError(std::function<void(QuorvaneError)> onError) {
    std::lock_guard lock(mutex_);
    onError_ = std::move(onError);
}

std::optional<OrganizationConfig> QuorvaneCore::organizationConfig() const {
    std::lock_guard lock(mutex_);
    return organizationConfig_;
}

std::shared_ptr<CoBrowsing> QuorvaneCore::coBrowsing() {
    std::lock_guard lock(mutex_);
    // Made lazily under mutex_, so concurrent first calls from the work queue and the main queue
    // share one manager.
    if (!coBrowsing_) {
        // A realtimeBasePath given in the components replaces the endpoint's own.
        auto realtimeBase = components_.realtimeBasePath.value_or(endpoint_.realtimeBasePath());
        coBrowsing_ = CoBrowsing::make(RealtimeSession::make(realtimeBase, workQueue_), components_.makeHashChecker(),
                                       components_.makeProcessor());
        // Set before anyone else sees the manager, which reports only once connected.
        managerReports_ = std::make_shared<ManagerReports>(weak_from_this());
        coBrowsing_->setDelegate(managerReports_);
    }
    return coBrowsing_;
}

std::shared_ptr<CaptureScheduler> QuorvaneCore::screenshotScheduler() {
    std::lock_guard lock(mutex_);
    // Lazily made under the same lock, so the scheduler commands and snapshot requests see one
    // scheduler.
    if (!screenshotScheduler_) screenshotScheduler_ = components_.makeScheduler();
    return screenshotScheduler_;
}

// --- start and stop -----------------------------------------------------------------------

void QuorvaneCore::start() {
    // Set before anything else: a session start reported on the main queue checks it before
    // showing its panel.
    isEnabled_ = true;
    configureOverlay();
    // Each start and stop takes the next ticket, e.g. start 1, stop 2, start 3; only the newest
    // one reaching the work queue acts.
    connect(++nextTicket_);
}

void QuorvaneCore::configureOverlay() {
    auto& overlay = *components_.overlay;
    // A start() while a co-browse runs leaves its window and panel as they are: hiding the panel
    // would leave the capture running with no sign of it.
    if (!sessionShown_) {
        overlay.setupOverlayWindow();
        overlay.setCoBrowseControlState(CoBrowseControlState::hidden());
    }
    std::weak_ptr<QuorvaneCore> weakSelf = weak_from_this();
    Overlay::Callbacks callbacks;
    // A click on the panel closes the co-browse on the work queue, where the manager's other calls
    // run; both hops hold the core only weakly.
    callbacks.onCoBrowseControlClicked = [weakSelf] {
        if (auto self = weakSelf.lock()) {
            self->workQueue_->async([weakSelf] {
                if (auto self = weakSelf.lock()) self->coBrowsing()->closeCoBrowsing();
            });
        }
    };
    callbacks.onCoBrowseUserParticipantUUIDUpdated = [weakSelf](const std::string& participantId) {
        if (auto self = weakSelf.lock()) self->enqueueParticipantUpdate(participantId);
    };
    callbacks.onCoBrowseControlsUpdated = [weakSelf](const CallInputs& inputs) {
        if (auto self = weakSelf.lock()) self->enqueueParticipantUpdate(inputs);
    };
    overlay.setCallbacks(std::move(callbacks));
    // The overlay's own window is left out of every capture.
    components_.screen->setWindowToSkip(overlay.windowId());
}

void QuorvaneCore::connect(std::uint64_t ticket) {
    QuorvaneConfig config = userConfig_;
    auto self = shared_from_this();
    // The configuration is copied so the start-up owns it; queueing on the work queue first orders
    // it behind any earlier stop's disconnect, and the detached task keeps the blocking
    // registration off that queue.
    workQueue_->async([self, ticket, config] {
        QuorvanePlatform::Task::detached([self, ticket, config] { self->runStartup(ticket, config); });
    });
}

void QuorvaneCore::runStartup(std::uint64_t ticket, const QuorvaneConfig& config) {
    // Runs on the detached task's thread; a missing organisation id fails at once without a
    // network call.
    if (!organisationId_) {
        reportRegistrationFailure();
        return;
    }
    // Registration comes first and the org configuration is fetched only after it succeeds; any
    // failure is logged and reported, and nothing connects.
    auto realtimeConfig = api_.registerCustomer(*organisationId_, config);
    if (!realtimeConfig) {
        QLOG_ERROR("Failed to connect: {}", realtimeConfig.error().description());
        reportRegistrationFailure();
        return;
    }
    auto orgConfig = api_.fetchOrgConfig(*organisationId_);
    if (!orgConfig) {
        QLOG_ERROR("Failed to connect: {}", orgConfig.error().description());
        reportRegistrationFailure();
        return;
    }
    QLOG_INFO("Connecting with silo id: {}", realtimeConfig->siloId);
    // The connect runs on the work queue like every later one, so no callback of the new
    // connection can overtake it.
    auto self = shared_from_this();
    workQueue_->async([self, ticket, realtimeConfig = *realtimeConfig, orgConfig = *orgConfig] {
        // A stop or start made while the registration was in flight has a newer ticket; this
        // start-up then leaves the connection alone.
        if (!self->applyTicket(ticket)) {
            QLOG_INFO("Start-up overtaken by a later start or stop; not connecting");
            return;
        }
        QuorvaneAPI::setAuthorizationHeader(realtimeConfig.accessToken);
        // Stored before the connect: a session start reported right after it needs it.
        {
            std::lock_guard lock(self->mutex_);
            self->organizationConfig_ = orgConfig;
        }
        self->coBrowsing()->connect(realtimeConfig.accessToken, realtimeConfig.siloId);
    });
}

void QuorvaneCore::reportRegistrationFailure() {
    // The callback is copied under the lock and called outside it, on the start-up task's thread.
    if (auto callback = onError()) callback(QuorvaneError::errorWhileRegistering);
}

bool QuorvaneCore::applyTicket(std::uint64_t ticket) {
    // Tickets arrive out of order when a start-up is slow: with start 1 still registering and stop
    // 2 applied, start 1 later finds 1 <= 2 and does nothing.
    if (ticket <= lastAppliedTicket_) return false;
    lastAppliedTicket_ = ticket;
    return true;
}

void QuorvaneCore::stop() {
    isEnabled_ = false;
    // The overlay closes at once on the caller's thread, before the queued disconnect runs.
    components_.overlay->closeOverlayWindow();
    // The panel left with the window: the session's capture ends here, not once the manager
    // reports the end, and a start() that comes first opens a window of its own.
    hideSession();
    // Queued behind any scheduler start still waiting, so a session starting just before the stop
    // does not leave capture running.
    stopScheduler();
    disconnect(++nextTicket_);
}

void QuorvaneCore::hideSession() {
    // Only the call that actually clears sessionShown_ bumps the session number and hides the
    // panel; a second stop, or one with no session shown, does nothing here.
    if (!sessionShown_.exchange(false)) return;
    // Bumping the number makes any capture or send still in flight for the hidden session drop its
    // frame.
    ++sessionNumber_;
    components_.overlay->setCoBrowseControlState(CoBrowseControlState::hidden());
}

void QuorvaneCore::disconnect(std::uint64_t ticket) {
    // Queued now, so that it comes before the work of any later start(): a stop and a start
    // settle in the order they were made.
    auto self = shared_from_this();
    workQueue_->async([self, ticket] {
        // A stop overtaken by a newer start does not disconnect the newer connection.
        if (!self->applyTicket(ticket)) return;
        auto manager = self->coBrowsing();
        manager->disconnect();
        // A start() that follows at once replaces the connection before its close is reported,
        // and the manager would go on believing in the session: it ends with the connection.
        if (manager->coBrowseOngoing()) manager->coBrowseEnded();
    });
}

void QuorvaneCore::setDataRedactionFrames(const std::vector<QuorvanePlatform::Rect>& frames) {
    std::vector<DataRedactionInformation> records;
    // Every rectangle is marked as developer-supplied and appended; earlier frames stay in effect.
    for (const auto& frame : frames) records.push_back({DataRedactionInformation::SourceType::Developer, frame});
    DataRedactionEditor::appendRedactions(records);
}

// --- the public requests ------------------------------------------------------------------

void QuorvaneCore::makeCoBrowseRequest(RequestCompletion completion) { performRequest(false, std::move(completion)); }

void QuorvaneCore::cancelCoBrowseRequest(RequestCompletion completion) { performRequest(true, std::move(completion)); }

void QuorvaneCore::performRequest(bool cancel, RequestCompletion completion) {
    auto self = shared_from_this();
    // The request hops to the work queue and then to a detached task, so the blocking API call
    // occupies neither queue.
    workQueue_->async([self, cancel, completion = std::move(completion)]() mutable {
        QuorvanePlatform::Task::detached([self, cancel, completion = std::move(completion)]() mutable {
            auto result = cancel ? self->api_.cancelCoBrowseRequest() : self->api_.makeCoBrowseRequest();
            std::optional<APIError> error;
            if (!result) {
                // The error is kept for the completion; a success leaves it empty.
                error = result.error();
                if (cancel) {
                    QLOG_ERROR("cancelCoBrowseRequest failed: {}", error->description());
                } else {
                    QLOG_ERROR("makeCoBrowseRequest failed: {}", error->description());
                }
            }
            std::weak_ptr<QuorvaneCore> weakSelf = self;
            // The strong reference is dropped before the hop to the main queue, so a pending
            // completion does not keep the core alive.
            self.reset();
            QuorvanePlatform::DispatchQueue::main()->async(
                [weakSelf, cancel, error, completion = std::move(completion)] {
                // Only a successful cancel sets the status, and it does so before the completion
                // runs; a failed cancel leaves the status as it was.
                if (cancel && !error) {
                    if (auto self = weakSelf.lock()) self->setCoBrowseStatus(CoBrowseStatus::canceled());
                }
                if (completion) completion(error);
            });
        });
    });
}

// --- the co-browse manager's reports ------------------------------------------------------

void QuorvaneCore::displayInvitationDialog(const CoBrowsingInvitation& invitation) {
    std::weak_ptr<QuorvaneCore> weakSelf = weak_from_this();
    QuorvanePlatform::DispatchQueue::main()->async([weakSelf, invitation] {
        auto self = weakSelf.lock();
        if (!self) return;
        auto& overlay = *self->components_.overlay;
        // An invitation arriving while something is already presented is dropped, not queued.
        if (overlay.isPresenting()) {
            QLOG_INFO("Not presenting invitation {} because overlay is already presenting.", describe(invitation));
            return;
        }
        auto orgConfig = self->organizationConfig();
        IncomingCoBrowseInfo info;
        info.fullname = invitation.fullname;
        // Without a stored org configuration the dialog shows no footer and no privacy policy
        // link; a link that does not parse is left out too.
        if (orgConfig) {
            info.footer = orgConfig->coBrowse.privacyPolicyCustomText;
            info.privacyPolicyURL = parsedAddress(orgConfig->coBrowse.privacyPolicyURL);
        }
        // Both buttons hold the core weakly, so a dialog outliving the core does nothing when
        // tapped.
        info.accept = [weakSelf, invitation] {
            if (auto self = weakSelf.lock()) self->answerInvitation(invitation, InvitationAnswer::accept);
        };
        info.cancel = [weakSelf, invitation] {
            if (auto self = weakSelf.lock()) self->answerInvitation(invitation, InvitationAnswer::decline);
        };
        overlay.present(std::move(info));
    });
}

// The answer goes to the invitation first and the dialog is dismissed after, whichever answer was
// given.
void QuorvaneCore::answerInvitation(const CoBrowsingInvitation& invitation, InvitationAnswer answer) {
    if (answer == InvitationAnswer::accept) {
        invitation.accept();
    } else {
        invitation.decline();
    }
    components_.overlay->dismissPresented();
}

void QuorvaneCore::dismissPresentedDialog() {
    auto self = shared_from_this();
    // Runs on the main queue whatever thread calls it, and keeps the core alive until it has.
    QuorvanePlatform::DispatchQueue::main()->async([self] { self->components_.overlay->dismissPresented(); });
}

void QuorvaneCore::coBrowseRequestPositionUpdated(std::optional<std::int64_t> position) {
    auto self = shared_from_this();
    QuorvanePlatform::DispatchQueue::main()->async([self, position] {
        // The delegate hears every update, an empty position included; the status changes only
        // when a position is given.
        if (auto delegate = self->delegate()) delegate->quorvaneCore(*self, position);
        if (position) self->setCoBrowseStatus(CoBrowseStatus::requested(*position));
    });
}

void QuorvaneCore::coBrowseRequestCancelledByAgent() {
    auto self = shared_from_this();
    QuorvanePlatform::DispatchQueue::main()->async([self] {
        if (auto delegate = self->delegate()) delegate->quorvaneCoreCoBrowseRequestCanceledByAgent(*self);
        // The delegate is told first, then the status becomes rejected.
        self->setCoBrowseStatus(CoBrowseStatus::rejected());
    });
}

void QuorvaneCore::withAgentDrawing(std::function<void(AgentDrawing&)> draw) {
    auto self = shared_from_this();
    QuorvanePlatform::DispatchQueue::main()->async([self, draw = std::move(draw)] {
        // Nothing is drawn when the overlay has no drawing surface.
        if (auto drawing = self->components_.overlay->agentDrawing()) draw(*drawing);
    });
}

void QuorvaneCore::agentCursorMoved(const std::shared_ptr<const std::string>& name, double x, double y) {
    // Like a highlight's points: moves that come while a drawing waits on the main queue join
    // it, and it draws the latest.
    if (!agentCursor_->offer({name, x, y})) return;
    auto self = shared_from_this();
    QuorvanePlatform::DispatchQueue::main()->async([self] {
        auto cursor = self->agentCursor_->take();
        auto drawing = self->components_.overlay->agentDrawing();
        // The queued drawing may find no cursor left to take or no drawing surface; either ends it
        // without drawing.
        if (!cursor || !drawing) return;
        std::optional<std::string_view> name;
        // An empty shared name becomes an absent name rather than an empty string.
        if (cursor->name) name = *cursor->name;
        drawing->updateCursor(name, cursor->x, cursor->y);
    });
}

void QuorvaneCore::agentHighlightUpdated(const std::shared_ptr<Highlight>& highlight) {
    // One drawing of a stroke waits on the main queue at a time and takes the stroke as it
    // stands when it runs, so points arriving one by one never each queue a copy of the stroke.
    if (!highlight->requestDrawing()) return;
    auto self = shared_from_this();
    QuorvanePlatform::DispatchQueue::main()->async([self, highlight] {
        // The snapshot is taken when the drawing runs, so all points added since the request are
        // included.
        auto snapshot = highlight->takeDrawingSnapshot();
        if (auto drawing = self->components_.overlay->agentDrawing()) drawing->drawHighlight(snapshot);
    });
}

void QuorvaneCore::agentHighlightsCleared() {
    withAgentDrawing([](AgentDrawing& drawing) { drawing.clearHighlights(); });
}

void QuorvaneCore::agentClicked(double x, double y) {
    withAgentDrawing([x, y](AgentDrawing& drawing) { drawing.showClick(x, y); });
}

void QuorvaneCore::snapshotRequired() {
    // A full frame still being captured serves the agent as well as a second one would: a burst
    // of requests yields one frame, not one each.
    if (fullFramePending_->exchange(true)) {
        QLOG_DEBUG("A full frame is already being captured; snapshot request dropped");
        return;
    }
    // The completion holds the shared flag rather than the core, so the flag is cleared even if
    // the core has gone.
    screenshotScheduler()->takeScreenshot([pending = fullFramePending_] { *pending = false; });
}

void QuorvaneCore::coBrowseSessionStarted(const CoBrowseSession& session) {
    auto orgConfig = organizationConfig();
    // The org configuration is stored before connecting, so a missing one means no connection has
    // completed and the session is ignored.
    if (!orgConfig) {
        QLOG_INFO("Ignoring the co-browse session start: no organisation configuration is stored");
        return;
    }
    CoBrowseConfig config;
    config.agentName = session.agentName;
    config.enableVideo = orgConfig->coBrowse.enableVideo;
    config.enableAudio = orgConfig->coBrowse.enableAudio;
    config.enableScreenShare = orgConfig->coBrowse.enableScreenShare;
    config.startWithCameraOff = orgConfig->coBrowse.startWithCameraOff;
    config.startWithMicrophoneOff = orgConfig->coBrowse.startWithMicrophoneOff;
    config.webRTCURL = session.webRTCURL;

    auto self = shared_from_this();
    // Taken before the hop to the main queue; a session end or a stop that bumps the number later
    // makes this session's frames drop.
    auto sessionNumber = ++sessionNumber_;
    QuorvanePlatform::DispatchQueue::main()->async([self, config, sessionNumber] {
        // After a stop() the session is not shown; the stop's disconnect ends it.
        if (!self->isEnabled_) {
            QLOG_INFO("Not showing the co-browse session: the SDK is stopped");
            return;
        }
        auto& overlay = *self->components_.overlay;
        // The window may have been closed by a stop and reopened by a start, or never set up; it
        // is set up again when missing.
        if (!overlay.windowId()) overlay.setupOverlayWindow();
        self->setCoBrowseStatus(CoBrowseStatus::connected());
        self->dismissPresentedDialog();
        overlay.setCoBrowseControlState(CoBrowseControlState::connected(config));
        // If setup still yields no window, the status and panel state are already set but
        // sessionShown_ stays false and no capture starts.
        if (!overlay.windowId()) {
            QLOG_ERROR("Not capturing the co-browse session: the overlay has no window to show its panel in");
            return;
        }
        self->sessionShown_ = true;
        std::weak_ptr<QuorvaneCore> weakSelf = self;
        self->startScheduler([weakSelf, sessionNumber](bool isFullScreenshot, CaptureScheduler::Captured captured) {
            if (auto self = weakSelf.lock()) {
                self->captureAndSendFrame(isFullScreenshot, sessionNumber, std::move(captured));
            } else if (captured) {
                captured();
            }
        });
    });
}

void QuorvaneCore::coBrowseSessionEnded() {
    // A frame of the ended session still being captured is not sent.
    ++sessionNumber_;
    auto self = shared_from_this();
    QuorvanePlatform::DispatchQueue::main()->async([self] {
        self->sessionShown_ = false;
        self->setCoBrowseStatus(CoBrowseStatus::idle());
        self->dismissPresentedDialog();
        // Queued through the scheduler command queue, so it cannot overtake the start this session
        // queued.
        self->stopScheduler();
        self->components_.overlay->setCoBrowseControlState(CoBrowseControlState::hidden());
    });
}

void QuorvaneCore::captureAndSendFrame(bool isFullScreenshot, std::uint64_t sessionNumber,
                                       CaptureScheduler::Captured captured) {
    if (sessionNumber_ != sessionNumber) {
        QLOG_INFO("Not capturing: its co-browse session has ended");
        // A dropped capture still reports completion to the scheduler.
        if (captured) captured();
        return;
    }
    std::weak_ptr<QuorvaneCore> weakSelf = weak_from_this();
    // The scheduler hears when the capture is over, not when the frame is sent.
    frameHandOff_->pass(
        [weakSelf, sessionNumber]() -> std::optional<Screenshot> {
            auto self = weakSelf.lock();
            if (!self) return std::nullopt;
            return self->captureFrame(sessionNumber);
        },
        [weakSelf, isFullScreenshot, sessionNumber](Screenshot screenshot) {
        if (auto self = weakSelf.lock()) self->sendFrame(std::move(screenshot), isFullScreenshot, sessionNumber);
        },
        std::move(captured));
}

std::optional<Screenshot> QuorvaneCore::captureFrame(std::uint64_t sessionNumber) {
    // Nothing is captured while the user sees no panel.
    if (!sessionShown_ || sessionNumber_ != sessionNumber) return std::nullopt;
    auto& overlay = *components_.overlay;
    // The overlay may have opened a new window since the last capture (present() reopens a
    // closed one): the skip names the current one.
    components_.screen->setWindowToSkip(overlay.windowId());
    // A failed capture yields no frame and nothing is sent.
    auto screenshot = components_.screen->captureScreenshot();
    if (!screenshot) return std::nullopt;
    // The overlay's HUD frame, when it has one, rides along as an extra area of the screenshot.
    if (auto hud = overlay.hudFrame()) screenshot->areas.push_back(HUDArea(*hud));
    return screenshot;
}

void QuorvaneCore::sendFrame(Screenshot screenshot, bool isFullScreenshot, std::uint64_t sessionNumber) {
    // Checked a third time on the work queue: a session that ended while the frame was being
    // captured sends nothing.
    if (sessionNumber_ != sessionNumber) {
        QLOG_INFO("Frame not sent: its co-browse session has ended");
        return;
    }
    // The frame moves on into the manager, which lets its window images go once encoded.
    auto manager = coBrowsing();
    // Full screenshots go as a new frame and the others as an update to the last one.
    if (isFullScreenshot) {
        manager->sendScreenshot(std::move(screenshot));
    } else {
        manager->updateScreenshot(std::move(screenshot));
    }
}

// --- participant updates, one after another ------------------------------------------------

void QuorvaneCore::enqueueParticipantUpdate(ParticipantUpdate update) {
    std::weak_ptr<QuorvaneCore> weakSelf = weak_from_this();
    // Updates run one after another in arrival order, and a core released in the meantime skips
    // them.
    participantUpdates_->enqueue([weakSelf, update = std::move(update)] {
        if (auto self = weakSelf.lock()) self->sendParticipantUpdate(update);
    });
}

void QuorvaneCore::sendParticipantUpdate(const ParticipantUpdate& update) {
    // The variant's alternative, a participant id string or CallInputs, picks the
    // updateParticipants overload.
    auto result = std::visit([&](const auto& change) { return api_.updateParticipants(change); }, update);
    if (!result) QLOG_ERROR("updateParticipants failed: {}", result.error().description());
}

// --- the scheduler's starts and stops, one after another ------------------------------------

void QuorvaneCore::startScheduler(CaptureScheduler::Capture onScreenshot) {
    auto self = shared_from_this();
    // The callback is set before start so the first capture of the session reaches it.
    schedulerCommands_->enqueue([self, onScreenshot = std::move(onScreenshot)]() mutable {
        auto scheduler = self->screenshotScheduler();
        scheduler->setOnScreenshot(std::move(onScreenshot));
        scheduler->start(CaptureScheduler::Reason::session);
    });
}

void QuorvaneCore::stopScheduler() {
    auto self = shared_from_this();
    // Stops only the session's reason, queued behind any start still pending.
    schedulerCommands_->enqueue([self] { self->screenshotScheduler()->stop(CaptureScheduler::Reason::session); });
}

}  // namespace QuorvaneSDK
