/*
 * Runs a call client with no network. All state sits under one mutex, and every callback and
 * completion is posted to the main queue through a weak reference, so a destroyed client delivers
 * nothing. A join is split in two: join records the URL and settings and marks the call as
 * joining, then finishJoin runs later on the main queue and picks success, the scripted failure,
 * or failure because of a leave in between. Input changes go through applyLocked, which compares
 * the local participant before and after the change to decide whether a participant update follows
 * the inputs callback. The factory keeps every client it makes in state that its copies share.
 */
#include "platform/call/InProcessCallClient.h"

#include <algorithm>
#include <chrono>

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/UUID.h"

namespace QuorvanePlatform {

namespace {

// The camera track is present only while the camera input is enabled. The screen track needs both
// the screen input enabled and a broadcast running, so an enabled screen input with no broadcast
// adds nothing. The microphone does not affect the media.
ParticipantMedia cameraAndScreen(const InputSettings& inputs, bool broadcasting, const VideoTrack& camera,
                                 const VideoTrack& screen) {
    ParticipantMedia media;
    if (inputs.camera.isEnabled) media.camera.track = camera;
    if (inputs.screenVideo.isEnabled && broadcasting) media.screenVideo.track = screen;
    return media;
}

// Only the fields set in the update overwrite, and the rest keep their values.
void apply(const VideoMediaTrackSettingsUpdate& update, VideoMediaTrackSettings& settings) {
    // The in-process camera has no devices, sizes, rates or zoom to choose from.
    if (update.facingMode) settings.facingMode = *update.facingMode;
    if (update.torch) settings.torch = *update.torch;
}

// Each part the update leaves unset keeps the current inputs. The microphone and screen parts
// carry only isEnabled.
void apply(const InputSettingsUpdate& update, InputSettings& inputs) {
    if (update.camera) {
        if (update.camera->isEnabled) inputs.camera.isEnabled = *update.camera->isEnabled;
        if (update.camera->settings) apply(*update.camera->settings, inputs.camera.settings);
    }
    if (update.microphone && update.microphone->isEnabled) inputs.microphone.isEnabled = *update.microphone->isEnabled;
    if (update.screenVideo && update.screenVideo->isEnabled)
        inputs.screenVideo.isEnabled = *update.screenVideo->isEnabled;
}

}  // namespace

// Each client's local track IDs are made unique with a fresh UUID.
InProcessCallClient::InProcessCallClient()
    : localID_(ParticipantID::make()),
      localCameraTrack_{"camera-" + makeUUIDString()},
      localScreenTrack_{"screen-" + makeUUIDString()} {}

std::shared_ptr<InProcessCallClient> InProcessCallClient::make() {
    // The constructor is private, so std::make_shared cannot reach it. Being owned by a shared_ptr
    // is what lets weak_from_this work in join and deliver.
    return std::shared_ptr<InProcessCallClient>(new InProcessCallClient());
}

CallClientFactory InProcessCallClient::factory() {
    // Each call of the returned function makes a fresh client.
    return [] { return std::shared_ptr<CallClient>(make()); };
}

void InProcessCallClient::setDelegate(std::weak_ptr<CallClientDelegate> delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = std::move(delegate);
}

void InProcessCallClient::join(const std::string& url, const std::optional<MeetingToken>&,
                               const ClientSettingsUpdate& settings, JoinCompletion completion) {
    {
        std::lock_guard lock(mutex_);
        state_ = CallState::joining;
        joinedURL_ = url;
        // Each join's settings are appended, repeated joins included.
        joinSettings_.push_back(settings);
    }
    // If the client is destroyed before this task runs, the join never finishes and the completion
    // is never called.
    DispatchQueue::main()->async([weak = weak_from_this(), settings, completion = std::move(completion)] {
        if (auto self = weak.lock()) self->finishJoin(settings, completion);
    });
}

void InProcessCallClient::finishJoin(const ClientSettingsUpdate& settings, const JoinCompletion& completion) {
    std::optional<CallClientError> failure;
    {
        std::lock_guard lock(mutex_);
        // A leave between join and finish has already set the state to left, and the state stays
        // left here.
        if (state_ != CallState::joining) {
            failure = CallClientError{"The call was left before the join finished"};
        } else if (joinFailure_) {
            failure = joinFailure_;
            // A scripted failure returns the state to initialized, so a later join can succeed.
            state_ = CallState::initialized;
        } else {
            // Settings without inputs keep the current inputs.
            if (settings.inputs) apply(*settings.inputs, inputs_);
            state_ = CallState::joined;
        }
    }
    // A successful join always reports the inputs and the local participant, and these are posted
    // before the completion.
    if (!failure) reportInputChange(true);
    if (!completion) return;
    DispatchQueue::main()->async([completion, failure] {
        if (failure) {
            completion(std::unexpected(*failure));
        } else {
            completion({});
        }
    });
}

std::expected<void, CallClientError> InProcessCallClient::leave() {
    std::lock_guard lock(mutex_);
    // The count goes up and waiters wake even when the leave fails, so waitForLeaveCount counts
    // attempts.
    ++leaveCount_;
    leaveCalled_.notify_all();
    if (leaveFailure_) return std::unexpected(*leaveFailure_);
    // From initialized or left nothing changes. From joining, the pending finishJoin then fails.
    if (state_ == CallState::joining || state_ == CallState::joined) {
        state_ = CallState::left;
        // Remote participants are dropped without participant-left callbacks.
        remotes_.clear();
    }
    return {};
}

InputSettings InProcessCallClient::inputs() const {
    std::lock_guard lock(mutex_);
    return inputs_;
}

void InProcessCallClient::updateInputs(const InputSettingsUpdate& update, UpdateInputsCompletion completion) {
    bool localMediaChanged;
    InputSettings after;
    {
        std::lock_guard lock(mutex_);
        // Every update is recorded, and the inputs callback follows even when nothing changed.
        inputUpdates_.push_back(update);
        localMediaChanged = applyLocked(update);
        after = inputs_;
    }
    reportInputChange(localMediaChanged);
    // The completion gets the inputs as they stood right after this update was applied.
    if (completion) DispatchQueue::main()->async([completion = std::move(completion), after] { completion(after); });
}

std::expected<void, CallClientError> InProcessCallClient::setInputEnabled(OutboundMediaType type, bool enabled) {
    // Any type other than camera is treated as the microphone.
    InputSettingsUpdate update;
    if (type == OutboundMediaType::camera) {
        update.camera = CameraInputSettingsUpdate::enabled(enabled);
    } else {
        update.microphone = MicrophoneInputSettingsUpdate::enabled(enabled);
    }
    bool localMediaChanged;
    {
        std::lock_guard lock(mutex_);
        // A scripted failure returns before applying, so the inputs stay the same and no callback
        // follows.
        if (inputEnabledFailure_) return std::unexpected(*inputEnabledFailure_);
        localMediaChanged = applyLocked(update);
    }
    reportInputChange(localMediaChanged);
    return {};
}

bool InProcessCallClient::applyLocked(const InputSettingsUpdate& update) {
    auto before = localParticipantLocked();
    apply(update, inputs_);
    // Before the join, inputs change silently. While joined, disabling the camera drops its track
    // and returns true. Switching the microphone or the facing mode leaves the media equal and
    // returns false.
    return state_ == CallState::joined && localParticipantLocked() != before;
}

Participant InProcessCallClient::localParticipantLocked() const {
    return {localID_, {true}, cameraAndScreen(inputs_, broadcasting_, localCameraTrack_, localScreenTrack_)};
}

void InProcessCallClient::reportInputChange(bool localMediaChanged) {
    // Reads the inputs again at reporting time, so a change made meanwhile on another thread is
    // included.
    InputSettings after = inputs();
    deliver(
        [after](CallClientDelegate& delegate, CallClient& client) { delegate.callClientInputsUpdated(client, after); });
    if (localMediaChanged) reportLocalParticipant();
}

void InProcessCallClient::reportLocalParticipant() {
    std::optional<Participant> local;
    {
        std::lock_guard lock(mutex_);
        local = localParticipantLocked();
    }
    deliver([local = *local](CallClientDelegate& delegate, CallClient& client) {
        delegate.callClientParticipantUpdated(client, local);
    });
}

void InProcessCallClient::setJoinFailure(std::optional<CallClientError> error) {
    std::lock_guard lock(mutex_);
    joinFailure_ = std::move(error);
}

void InProcessCallClient::setLeaveFailure(std::optional<CallClientError> error) {
    std::lock_guard lock(mutex_);
    leaveFailure_ = std::move(error);
}

void InProcessCallClient::setInputEnabledFailure(std::optional<CallClientError> error) {
    std::lock_guard lock(mutex_);
    inputEnabledFailure_ = std::move(error);
}

ParticipantID InProcessCallClient::addRemoteParticipant() {
    // A new remote starts with empty media.
    Participant joined{ParticipantID::make(), {false}, ParticipantMedia{}};
    {
        std::lock_guard lock(mutex_);
        // It is added whatever the call state.
        remotes_.push_back(joined);
    }
    deliver([joined](CallClientDelegate& delegate, CallClient& client) {
        delegate.callClientParticipantJoined(client, joined);
    });
    return joined.id;
}

void InProcessCallClient::setRemoteCameraTrack(const ParticipantID& id, std::optional<VideoTrack> track) {
    updateRemote(id, [&](ParticipantMedia& media) { media.camera.track = std::move(track); });
}

void InProcessCallClient::setRemoteScreenVideoTrack(const ParticipantID& id, std::optional<VideoTrack> track) {
    updateRemote(id, [&](ParticipantMedia& media) { media.screenVideo.track = std::move(track); });
}

void InProcessCallClient::updateRemote(const ParticipantID& id, const std::function<void(ParticipantMedia&)>& change) {
    // This placeholder is overwritten from the matching entry. When there is no match, the method
    // returns with no callback.
    Participant updated{id, {}, std::nullopt};
    {
        std::lock_guard lock(mutex_);
        auto found =
            std::find_if(remotes_.begin(), remotes_.end(), [&](const auto& remote) { return remote.id == id; });
        if (found == remotes_.end()) return;
        // A remote with no media gets empty media before the change is applied.
        if (!found->media) found->media.emplace();
        change(*found->media);
        updated = *found;
    }
    deliver([updated](CallClientDelegate& delegate, CallClient& client) {
        delegate.callClientParticipantUpdated(client, updated);
    });
}

void InProcessCallClient::removeRemoteParticipant(const ParticipantID& id, ParticipantLeftReason reason) {
    std::optional<Participant> left;
    {
        std::lock_guard lock(mutex_);
        auto found =
            std::find_if(remotes_.begin(), remotes_.end(), [&](const auto& remote) { return remote.id == id; });
        if (found == remotes_.end()) return;
        left = *found;
        // The entry is erased before the callback is posted, so remoteParticipants() no longer
        // lists it when the delegate hears.
        remotes_.erase(found);
    }
    deliver([left = *left, reason](CallClientDelegate& delegate, CallClient& client) {
        delegate.callClientParticipantLeft(client, left, reason);
    });
}

void InProcessCallClient::startSystemBroadcast() {
    setBroadcasting(true, [](CallClientDelegate& delegate, CallClient& client) {
        delegate.callClientDidDetectStartOfSystemBroadcast(client);
    });
}

void InProcessCallClient::endSystemBroadcast() {
    setBroadcasting(false, [](CallClientDelegate& delegate, CallClient& client) {
        delegate.callClientDidDetectEndOfSystemBroadcast(client);
    });
}

void InProcessCallClient::setBroadcasting(bool broadcasting, Callback notice) {
    bool localMediaChanged;
    {
        std::lock_guard lock(mutex_);
        auto before = localParticipantLocked();
        broadcasting_ = broadcasting;
        // For example, with the screen input enabled while joined, starting a broadcast adds the
        // screen track, and an update follows the notice. With it disabled, only the notice is
        // sent.
        localMediaChanged = state_ == CallState::joined && localParticipantLocked() != before;
    }
    deliver(std::move(notice));
    if (localMediaChanged) reportLocalParticipant();
}

InProcessCallClient::CallState InProcessCallClient::callState() const {
    std::lock_guard lock(mutex_);
    return state_;
}

std::optional<std::string> InProcessCallClient::joinedURL() const {
    std::lock_guard lock(mutex_);
    return joinedURL_;
}

std::vector<ClientSettingsUpdate> InProcessCallClient::joinSettings() const {
    std::lock_guard lock(mutex_);
    return joinSettings_;
}

std::vector<InputSettingsUpdate> InProcessCallClient::inputUpdates() const {
    std::lock_guard lock(mutex_);
    return inputUpdates_;
}

int InProcessCallClient::leaveCount() const {
    std::lock_guard lock(mutex_);
    return leaveCount_;
}

bool InProcessCallClient::waitForLeaveCount(int count) const {
    std::unique_lock lock(mutex_);
    // The predicate, checked under the lock, covers leaves counted before waiting and spurious
    // wakeups. The wait gives up after two minutes.
    return leaveCalled_.wait_for(lock, std::chrono::minutes(2), [&] { return leaveCount_ >= count; });
}

std::optional<Participant> InProcessCallClient::localParticipant() const {
    std::lock_guard lock(mutex_);
    // Gives nullopt while joining, too.
    if (state_ != CallState::joined) return std::nullopt;
    return localParticipantLocked();
}

std::vector<Participant> InProcessCallClient::remoteParticipants() const {
    std::lock_guard lock(mutex_);
    return remotes_;
}

void InProcessCallClient::deliver(Callback callback) {
    // The delegate is looked up when the task runs, not when it is posted, so a delegate set
    // meanwhile receives it. A destroyed client or an expired delegate drops the callback.
    DispatchQueue::main()->async([weak = weak_from_this(), callback = std::move(callback)] {
        auto self = weak.lock();
        if (!self) return;
        if (auto delegate = self->currentDelegate()) callback(*delegate, *self);
    });
}

std::shared_ptr<CallClientDelegate> InProcessCallClient::currentDelegate() const {
    std::lock_guard lock(mutex_);
    return delegate_.lock();
}

// Held through a shared_ptr, so copies of the factory and the functions it hands out share one
// list and one setup.
struct InProcessCallClientFactory::State {
    std::mutex mutex;
    std::vector<std::shared_ptr<InProcessCallClient>> clients;
    std::function<void(InProcessCallClient&)> setup;
};

InProcessCallClientFactory::InProcessCallClientFactory() : state_(std::make_shared<State>()) {}

CallClientFactory InProcessCallClientFactory::factory() const {
    // Capturing the state keeps the returned function working after the factory object is gone.
    return [state = state_]() -> std::shared_ptr<CallClient> {
        auto client = InProcessCallClient::make();
        std::function<void(InProcessCallClient&)> setup;
        {
            std::lock_guard lock(state->mutex);
            state->clients.push_back(client);
            // The setup is copied under the lock and run outside it, so it can call back into the
            // factory without deadlocking on the non-recursive mutex. The client is already
            // recorded when setup runs.
            setup = state->setup;
        }
        if (setup) setup(*client);
        return client;
    };
}

void InProcessCallClientFactory::setClientSetup(std::function<void(InProcessCallClient&)> setup) {
    std::lock_guard lock(state_->mutex);
    state_->setup = std::move(setup);
}

std::vector<std::shared_ptr<InProcessCallClient>> InProcessCallClientFactory::clients() const {
    std::lock_guard lock(state_->mutex);
    return state_->clients;
}

std::shared_ptr<InProcessCallClient> InProcessCallClientFactory::lastClient() const {
    std::lock_guard lock(state_->mutex);
    // Gives nullptr before any client has been made.
    return state_->clients.empty() ? nullptr : state_->clients.back();
}

}  // namespace QuorvanePlatform
