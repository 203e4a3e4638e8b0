/*
 * Runs one video call for a co-browse session, using a call client made by the stored factory.
 * connect checks the address and queues a join on the main queue. join leaves and drops any
 * earlier client, then joins with the camera and microphone set from the config. Callbacks from
 * the client move onto the main queue and reach the weakly held delegate with input changes,
 * camera tracks of the user and the agent, the agent leaving, and join errors. Screen video is
 * switched on and off as the system broadcast starts and ends.
 */
#include "QuorvaneSDK/UI/DailyCallManager.h"

#include <algorithm>
#include <cctype>

#include "platform/Bundle.h"
#include "platform/DispatchQueue.h"
#include "platform/Log.h"
#include "platform/Task.h"
#include "runtime/URLParts.h"

namespace QuorvaneSDK {

namespace {

// Any whitespace rejects the text before it is parsed, even a single trailing blank.
bool isCallAddress(const std::string& text) {
    bool hasBlank = std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    return !hasBlank && runtime::URLParts::parse(text).has_value();
}

// Leaves the call on a task thread, which keeps the client until it has left.
void disconnect(std::shared_ptr<platform::CallClient> client) {
    // A failed leave is only logged; nothing reaches the delegate.
    platform::Task::detached([client = std::move(client)] {
        if (auto left = client->leave(); !left) {
            platform::Log::write(spdlog::level::err, __FILE__, "disconnect", __LINE__, "Error while disconnecting {}",
                                 left.error().description);
        }
    });
}

// Only the given track settings go into the update; the other camera field is left empty.
void updateCamera(platform::CallClient& client, const platform::VideoMediaTrackSettingsUpdate& settings) {
    platform::InputSettingsUpdate update;
    update.camera = platform::CameraInputSettingsUpdate{std::nullopt, settings};
    client.updateInputs(update);
}

}  // namespace

// The manager is owned by a shared_ptr from the start, because every queued callback and the
// client's delegate use weak_from_this.
std::shared_ptr<DailyCallManager> DailyCallManager::make(platform::CallClientFactory factory) {
    return std::shared_ptr<DailyCallManager>(new DailyCallManager(std::move(factory)));
}

std::optional<std::string> DailyCallManager::screenCaptureExtensionBundleIdentifier() {
    return platform::Bundle::main().stringForInfoDictionaryKey(screenCaptureExtensionKey);
}

void DailyCallManager::connect(const CoBrowseConfig& config) {
    // An address that fails the check is dropped silently: config_ keeps its old value and no join
    // runs.
    if (!isCallAddress(config.webRTCURL)) return;
    config_ = config;
    // The join runs later on the main queue with a copy of config. If the manager is gone by then,
    // nothing happens.
    platform::DispatchQueue::main()->async([weak = weak_from_this(), config] {
        if (auto self = weak.lock()) self->join(config);
    });
}

void DailyCallManager::join(const CoBrowseConfig& config) {
    if (callClient_) {
        // Released unleft, the earlier client would keep the camera and microphone sending with
        // nothing left to stop them. Its participants belong to the call it leaves.
        callClient_->setDelegate({});
        QuorvaneSDK::disconnect(callClient_);
        // The IDs are cleared so that the first remote participant seen in the new call becomes
        // the agent.
        agentParticipantID_.reset();
        userParticipantID_.reset();
    }
    // The new client is stored before joining, so its callbacks and joinFailed can compare against
    // it.
    auto client = factory_();
    callClient_ = client;
    client->setDelegate(weak_from_this());

    platform::InputSettingsUpdate inputs;
    inputs.camera = platform::CameraInputSettingsUpdate::enabled(!config.startWithCameraOff);
    inputs.microphone = platform::MicrophoneInputSettingsUpdate::enabled(!config.startWithMicrophoneOff);
    // The completion holds the manager and the new client weakly. It passes a failure on only
    // while both still exist.
    client->join(config.webRTCURL, std::nullopt, platform::ClientSettingsUpdate{inputs},
                 [weak = weak_from_this(), joining = std::weak_ptr(client)](auto joined) {
                     auto self = weak.lock();
                     auto client = joining.lock();
                     if (!joined && self && client) self->joinFailed(*client, joined.error());
                 });
}

void DailyCallManager::joinFailed(const platform::CallClient& client, const platform::CallClientError& error) {
    // A failure from a client that a later join has replaced is ignored, so only the current
    // attempt reaches the delegate.
    if (&client != callClient_.get()) return;
    QLOG_ERROR("Error while joining the call: {}", error.description);
    if (auto delegate = delegate_.lock()) delegate->joinFailed();
}

void DailyCallManager::disconnect() {
    if (callClient_) QuorvaneSDK::disconnect(callClient_);
}

void DailyCallManager::showBroadcastPicker(const std::string& extensionIdentifier) {
    // The picker is made once and kept until the broadcast ends. The extension identifier is set
    // only when the picker is made, so a different identifier passed while it lives has no effect.
    if (!broadcastPicker_) {
        broadcastPicker_ = std::make_shared<platform::SystemBroadcastPickerView>(platform::Rect{});
        broadcastPicker_->setPreferredExtension(extensionIdentifier);
        broadcastPicker_->setShowsMicrophoneButton(false);
    }
    broadcastPicker_->sendTouchUpInsideToButton();
}

void DailyCallManager::reportInputs(platform::CallClient& callClient) {
    auto delegate = delegate_.lock();
    if (!delegate) return;
    auto inputs = callClient.inputs();
    delegate->inputsUpdated(inputs.microphone.isEnabled, inputs.camera.isEnabled, inputs.screenVideo.isEnabled);
}

void DailyCallManager::callClientInputsUpdated(platform::CallClient&, const platform::InputSettings&) {
    // The report reads the stored client's inputs as they are then, not the ones carried here.
    platform::DispatchQueue::main()->async([weak = weak_from_this()] {
        auto self = weak.lock();
        if (self && self->callClient_) self->reportInputs(*self->callClient_);
    });
}

// Joining alone reports nothing; a participant's tracks arrive through updates.
void DailyCallManager::callClientParticipantJoined(platform::CallClient&, const platform::Participant&) {}

void DailyCallManager::callClientParticipantUpdated(platform::CallClient&, const platform::Participant& participant) {
    onMainQueue([participant](DailyCallManager& self) { self.participantUpdated(participant); });
}

void DailyCallManager::participantUpdated(const platform::Participant& participant) {
    std::optional<platform::VideoTrack> camera;
    if (participant.media) {
        // An update of a participant who shares a screen is about that screen.
        if (participant.media->screenVideo.track) return;
        // Without media, camera stays empty and the delegate receives no track.
        camera = participant.media->camera.track;
    }
    auto delegate = delegate_.lock();
    if (participant.info.isLocal) {
        // The local user is reported on every update that gets this far and never becomes the
        // agent.
        userParticipantID_ = participant.id;
        if (delegate) delegate->userParticipantUpdated(participant.id.uuidString(), camera);
        return;
    }
    // The first remote participant to get here is taken as the agent. Updates from other remote
    // participants are dropped until that agent leaves.
    if (!agentParticipantID_) agentParticipantID_ = participant.id;
    if (*agentParticipantID_ == participant.id && delegate) delegate->updateAgentVideo(camera);
}

void DailyCallManager::callClientParticipantLeft(platform::CallClient&, const platform::Participant& participant,
                                                 platform::ParticipantLeftReason) {
    onMainQueue([participant](DailyCallManager& self) { self.participantLeft(participant); });
}

void DailyCallManager::participantLeft(const platform::Participant& participant) {
    // Only the agent leaving counts. After it, the next remote participant's update picks a new
    // agent.
    if (!agentParticipantID_ || *agentParticipantID_ != participant.id) return;
    if (auto delegate = delegate_.lock()) delegate->agentLeft();
    agentParticipantID_.reset();
    userParticipantID_.reset();
}

void DailyCallManager::callClientDidDetectStartOfSystemBroadcast(platform::CallClient&) {
    QLOG_DEBUG("System broadcast started");
    platform::DispatchQueue::main()->async([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->setScreenVideoEnabled(true);
    });
}

void DailyCallManager::callClientDidDetectEndOfSystemBroadcast(platform::CallClient&) {
    QLOG_DEBUG("System broadcast ended");
    platform::DispatchQueue::main()->async([weak = weak_from_this()] {
        auto self = weak.lock();
        if (!self) return;
        self->setScreenVideoEnabled(false);
        // The next opening makes a new picker.
        self->broadcastPicker_.reset();
    });
}

void DailyCallManager::setScreenVideoEnabled(bool enabled) {
    // This does nothing before the first join.
    if (!callClient_) return;
    platform::InputSettingsUpdate update;
    update.screenVideo = platform::ScreenVideoInputSettingsUpdate{enabled};
    callClient_->updateInputs(update);
}

void DailyCallManager::onMainQueue(std::function<void(DailyCallManager&)> work) {
    auto main = platform::DispatchQueue::main();
    // On the main queue, the work runs at once, before onMainQueue returns. Elsewhere it is queued
    // and skipped if the manager is gone.
    if (main->isCurrent()) {
        work(*this);
        return;
    }
    main->async([weak = weak_from_this(), work = std::move(work)] {
        if (auto self = weak.lock()) work(*self);
    });
}

void toggleCameraFacingMode(const std::shared_ptr<platform::CallClient>& client) {
    if (!client) return;
    platform::DispatchQueue::main()->async([client] {
        using platform::MediaTrackFacingMode;
        // Any mode other than user, including an unset one, switches the camera to user.
        bool facesUser = client->inputs().camera.settings.facingMode.rawValue == MediaTrackFacingMode::user().rawValue;
        platform::VideoMediaTrackSettingsUpdate settings;
        settings.facingMode = facesUser ? MediaTrackFacingMode::environment() : MediaTrackFacingMode::user();
        updateCamera(*client, settings);
    });
}

void toggleTorch(const std::shared_ptr<platform::CallClient>& client, std::optional<bool> on) {
    if (!client) return;
    platform::DispatchQueue::main()->async([client, on] {
        platform::VideoMediaTrackSettingsUpdate settings;
        // With on empty, the torch flips from its current state. A given value is set as it is.
        settings.torch = on.value_or(!client->inputs().camera.settings.torch);
        updateCamera(*client, settings);
    });
}

}  // namespace QuorvaneSDK
