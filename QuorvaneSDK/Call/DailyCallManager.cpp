/*
 * Runs one call client at a time. connect checks the address and posts the join to the main queue,
 * where an earlier client is detached and left on a task thread before a new client from the
 * factory joins with the start-off switches applied. Client callbacks run on the main queue,
 * through weak references when posted, so a destroyed manager just drops them. There, participant
 * updates tell the local user from the agent, and broadcast start and end switch screen video. Two
 * free functions flip a given client's camera facing mode or torch.
 */
#include "QuorvaneSDK/Call/DailyCallManager.h"

#include <algorithm>
#include <cctype>

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/Task.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"
#include "runtime/URLParts.h"

namespace QuorvaneSDK {

namespace {

// Any whitespace, even a trailing newline, rejects the text before parsing; otherwise
// URLParts::parse decides.
bool isCallAddress(const std::string& text) {
    bool hasBlank = std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    return !hasBlank && QuorvaneRuntime::URLParts::parse(text).has_value();
}

// Leaves the call on a task thread, which keeps the client until it has left.
void disconnect(std::shared_ptr<QuorvanePlatform::CallClient> client) {
    // leave runs on the detached task, so a slow leave never holds the caller's thread; its error
    // is only logged.
    QuorvanePlatform::Task::detached([client = std::move(client)] {
        if (auto left = client->leave(); !left) {
            QuorvanePlatform::Log::write(spdlog::level::err, __FILE__, "disconnect", __LINE__,
                                         "Error while disconnecting {}", left.error().description);
        }
    });
}

void updateCamera(QuorvanePlatform::CallClient& client,
                  const QuorvanePlatform::VideoMediaTrackSettingsUpdate& settings) {
    QuorvanePlatform::InputSettingsUpdate update;
    update.camera = QuorvanePlatform::CameraInputSettingsUpdate{std::nullopt, settings};
    client.updateInputs(update);
}

}  // namespace

std::shared_ptr<DailyCallManager> DailyCallManager::make(QuorvanePlatform::CallClientFactory factory) {
    // new is used directly because the constructor is protected and std::make_shared cannot reach
    // it. Owning through shared_ptr is what weak_from_this needs later.
    return std::shared_ptr<DailyCallManager>(new DailyCallManager(std::move(factory)));
}

std::optional<std::string> DailyCallManager::screenCaptureExtensionBundleIdentifier() {
    return QuorvanePlatform::Bundle::main().stringForInfoDictionaryKey(screenCaptureExtensionKey);
}

void DailyCallManager::connect(const CoBrowseConfig& config) {
    // A refused address returns before config_ is touched, so the previous configuration stays.
    if (!isCallAddress(config.webRTCURL)) return;
    config_ = config;
    // config is captured by value, so the posted join uses this one even if connect is called
    // again before it runs.
    QuorvanePlatform::DispatchQueue::main()->async([weak = weak_from_this(), config] {
        if (auto self = weak.lock()) self->join(config);
    });
}

void DailyCallManager::join(const CoBrowseConfig& config) {
    if (callClient_) {
        // Released unleft, the earlier client would keep the camera and microphone sending with
        // nothing left to stop them. Its participants belong to the call it leaves.
        callClient_->setDelegate({});
        QuorvaneSDK::disconnect(callClient_);
        agentParticipantID_.reset();
        userParticipantID_.reset();
    }
    auto client = factory_();
    // Stored before join is called so that joinFailed can compare a reporting client against it.
    callClient_ = client;
    client->setDelegate(weak_from_this());

    QuorvanePlatform::InputSettingsUpdate inputs;
    // The switches say what starts off, so each is negated: startWithCameraOff true gives
    // enabled(false).
    inputs.camera = QuorvanePlatform::CameraInputSettingsUpdate::enabled(!config.startWithCameraOff);
    inputs.microphone = QuorvanePlatform::MicrophoneInputSettingsUpdate::enabled(!config.startWithMicrophoneOff);
    client->join(config.webRTCURL, std::nullopt, QuorvanePlatform::ClientSettingsUpdate{inputs},
                 [weak = weak_from_this(), joining = std::weak_ptr(client)](auto joined) {
        auto self = weak.lock();
        auto client = joining.lock();
        if (!joined && self && client) self->joinFailed(*client, joined.error());
    });
}

void DailyCallManager::joinFailed(const QuorvanePlatform::CallClient& client,
                                  const QuorvanePlatform::CallClientError& error) {
    // A failure from a client that has since been replaced is stale and is ignored, e.g. the first
    // join failing after a second connect.
    if (&client != callClient_.get()) return;
    QLOG_ERROR("Error while joining the call: {}", error.description);
    if (auto delegate = delegate_.lock()) delegate->joinFailed();
}

void DailyCallManager::disconnect() {
    // callClient_ is kept, so a later connect finds it and leaves it again before joining anew.
    if (callClient_) QuorvaneSDK::disconnect(callClient_);
}

void DailyCallManager::showBroadcastPicker(const std::string& extensionIdentifier) {
    if (!broadcastPicker_) {
        broadcastPicker_ = std::make_shared<QuorvanePlatform::SystemBroadcastPickerView>(QuorvanePlatform::Rect{});
        broadcastPicker_->setPreferredExtension(extensionIdentifier);
        broadcastPicker_->setShowsMicrophoneButton(false);
    }
    broadcastPicker_->sendTouchUpInsideToButton();
}

void DailyCallManager::reportInputs(QuorvanePlatform::CallClient& callClient) {
    auto delegate = delegate_.lock();
    if (!delegate) return;
    auto inputs = callClient.inputs();
    delegate->inputsUpdated({.video = inputs.camera.isEnabled,
                             .audio = inputs.microphone.isEnabled,
                             .screen = inputs.screenVideo.isEnabled});
}

void DailyCallManager::callClientInputsUpdated(QuorvanePlatform::CallClient&, const QuorvanePlatform::InputSettings&) {
    // The report reads the stored client's inputs as they are then, not the ones carried here.
    QuorvanePlatform::DispatchQueue::main()->async([weak = weak_from_this()] {
        auto self = weak.lock();
        // Reports for whichever client is current when the block runs, so an update from a
        // replaced client still yields the new client's state.
        if (self && self->callClient_) self->reportInputs(*self->callClient_);
    });
}

void DailyCallManager::callClientParticipantJoined(QuorvanePlatform::CallClient&,
                                                   const QuorvanePlatform::Participant&) {}

void DailyCallManager::callClientParticipantUpdated(QuorvanePlatform::CallClient&,
                                                    const QuorvanePlatform::Participant& participant) {
    // The participant is copied into the closure so it stays valid after the callback returns.
    onMainQueue([participant](DailyCallManager& self) { self.participantUpdated(participant); });
}

void DailyCallManager::participantUpdated(const QuorvanePlatform::Participant& participant) {
    std::optional<QuorvanePlatform::VideoTrack> camera;
    if (participant.media) {
        // An update of a participant who shares a screen is about that screen.
        if (participant.media->screenVideo.track) return;
        // With no media info the camera stays none, and the delegate is still told of the
        // participant.
        camera = participant.media->camera.track;
    }
    auto delegate = delegate_.lock();
    if (participant.info.isLocal) {
        userParticipantID_ = participant.id;
        if (delegate) delegate->userParticipantUpdated(participant.id.uuidString(), camera);
        return;
    }
    // The first remote participant wins. For remotes A then B, A becomes the agent, and B's
    // updates are dropped until A leaves.
    if (!agentParticipantID_) agentParticipantID_ = participant.id;
    if (*agentParticipantID_ == participant.id && delegate) delegate->updateAgentVideo(camera);
}

void DailyCallManager::callClientParticipantLeft(QuorvanePlatform::CallClient&,
                                                 const QuorvanePlatform::Participant& participant,
                                                 QuorvanePlatform::ParticipantLeftReason) {
    onMainQueue([participant](DailyCallManager& self) { self.participantLeft(participant); });
}

void DailyCallManager::participantLeft(const QuorvanePlatform::Participant& participant) {
    if (!agentParticipantID_ || *agentParticipantID_ != participant.id) return;
    if (auto delegate = delegate_.lock()) delegate->agentLeft();
    agentParticipantID_.reset();
    // Clearing both ids lets the next remote participant that is updated become the new agent.
    userParticipantID_.reset();
}

void DailyCallManager::callClientDidDetectStartOfSystemBroadcast(QuorvanePlatform::CallClient&) {
    QLOG_DEBUG("System broadcast started");
    QuorvanePlatform::DispatchQueue::main()->async([weak = weak_from_this()] {
        // Posted so that callClient_ is only touched on the main queue.
        if (auto self = weak.lock()) self->setScreenVideoEnabled(true);
    });
}

void DailyCallManager::callClientDidDetectEndOfSystemBroadcast(QuorvanePlatform::CallClient&) {
    QLOG_DEBUG("System broadcast ended");
    QuorvanePlatform::DispatchQueue::main()->async([weak = weak_from_this()] {
        auto self = weak.lock();
        if (!self) return;
        self->setScreenVideoEnabled(false);
        // The next opening makes a new picker.
        self->broadcastPicker_.reset();
    });
}

void DailyCallManager::setScreenVideoEnabled(bool enabled) {
    if (!callClient_) return;
    QuorvanePlatform::InputSettingsUpdate update;
    update.screenVideo = QuorvanePlatform::ScreenVideoInputSettingsUpdate{enabled};
    callClient_->updateInputs(update);
}

void DailyCallManager::onMainQueue(std::function<void(DailyCallManager&)> work) {
    auto main = QuorvanePlatform::DispatchQueue::main();
    // On the main queue, work runs synchronously on this. From elsewhere it is posted with a weak
    // reference and dropped if the manager is gone by then.
    if (main->isCurrent()) {
        work(*this);
        return;
    }
    main->async([weak = weak_from_this(), work = std::move(work)] {
        if (auto self = weak.lock()) work(*self);
    });
}

void toggleCameraFacingMode(const std::shared_ptr<QuorvanePlatform::CallClient>& client) {
    if (!client) return;
    // The client is captured strongly, so it stays alive until the update runs even if the manager
    // drops it.
    QuorvanePlatform::DispatchQueue::main()->async([client] {
        using QuorvanePlatform::MediaTrackFacingMode;
        bool facesUser = client->inputs().camera.settings.facingMode.rawValue == MediaTrackFacingMode::user().rawValue;
        QuorvanePlatform::VideoMediaTrackSettingsUpdate settings;
        settings.facingMode = facesUser ? MediaTrackFacingMode::environment() : MediaTrackFacingMode::user();
        updateCamera(*client, settings);
    });
}

void toggleTorch(const std::shared_ptr<QuorvanePlatform::CallClient>& client, std::optional<bool> on) {
    if (!client) return;
    QuorvanePlatform::DispatchQueue::main()->async([client, on] {
        QuorvanePlatform::VideoMediaTrackSettingsUpdate settings;
        // With no on, the torch state is read when the block runs on the main queue, not when
        // toggleTorch is called; off then becomes on.
        settings.torch = on.value_or(!client->inputs().camera.settings.torch);
        updateCamera(*client, settings);
    });
}

}  // namespace QuorvaneSDK
