#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/call/CallClient.h"

namespace QuorvanePlatform {

// A call client that runs the call inside this process: there is no media and no network, and
// the other participants and the host application's screen broadcast are whatever a test (or a
// demo) scripts. It keeps the effects the SDK relies on: a join applies the inputs it is given
// and keeps the defaults for the rest; after an input change `inputs()` shows it and the inputs
// callback follows; every media change of a participant (the local one included) is followed by
// a participant update and every departure by a participant-left callback; a broadcast's start
// and end are told as such. Every callback is delivered on the main queue; all members are safe
// from any thread.
class InProcessCallClient final : public CallClient, public std::enable_shared_from_this<InProcessCallClient> {
public:
    enum class CallState { initialized, joining, joined, left };

    static std::shared_ptr<InProcessCallClient> make();
    // A factory that makes a fresh in-process client for every call.
    static CallClientFactory factory();

    void setDelegate(std::weak_ptr<CallClientDelegate> delegate) override;
    void join(const std::string& url, const std::optional<MeetingToken>& token, const ClientSettingsUpdate& settings,
              JoinCompletion completion) override;
    // Leaving a call that is not joined succeeds and changes nothing.
    std::expected<void, CallClientError> leave() override;
    InputSettings inputs() const override;
    void updateInputs(const InputSettingsUpdate& update, UpdateInputsCompletion completion = {}) override;
    std::expected<void, CallClientError> setInputEnabled(OutboundMediaType type, bool enabled) override;

    // Scripted failures: while set, every join, leave or input switch fails with the error.
    void setJoinFailure(std::optional<CallClientError> error);
    void setLeaveFailure(std::optional<CallClientError> error);
    void setInputEnabledFailure(std::optional<CallClientError> error);

    // Scripted remote participants. A new one sends nothing yet; changing a track of one that is
    // not in the call does nothing.
    ParticipantID addRemoteParticipant();
    void setRemoteCameraTrack(const ParticipantID& id, std::optional<VideoTrack> track);
    void setRemoteScreenVideoTrack(const ParticipantID& id, std::optional<VideoTrack> track);
    void removeRemoteParticipant(const ParticipantID& id,
                                 ParticipantLeftReason reason = ParticipantLeftReason::leftCall);

    // The host application's broadcast upload extension starting and ending. The local
    // participant sends its screen while a broadcast runs and the screen-video input is enabled.
    void startSystemBroadcast();
    void endSystemBroadcast();

    // What happened, for tests.
    CallState callState() const;
    std::optional<std::string> joinedURL() const;
    std::vector<ClientSettingsUpdate> joinSettings() const;
    std::vector<InputSettingsUpdate> inputUpdates() const;
    int leaveCount() const;
    // Waits until leave() has been called `count` times in all; false if that takes minutes.
    bool waitForLeaveCount(int count) const;
    // The local participant while joined.
    std::optional<Participant> localParticipant() const;
    std::vector<Participant> remoteParticipants() const;

private:
    using Callback = std::function<void(CallClientDelegate&, CallClient&)>;

    InProcessCallClient();

    void finishJoin(const ClientSettingsUpdate& settings, const JoinCompletion& completion);
    // Applies `update` with the lock held; true when the local participant's media changed.
    bool applyLocked(const InputSettingsUpdate& update);
    Participant localParticipantLocked() const;
    // Reports the inputs and, when its media changed, the local participant.
    void reportInputChange(bool localMediaChanged);
    void reportLocalParticipant();
    void updateRemote(const ParticipantID& id, const std::function<void(ParticipantMedia&)>& change);
    // Starts or ends the broadcast: tells `notice`, then the local participant if its media changed.
    void setBroadcasting(bool broadcasting, Callback notice);
    void deliver(Callback callback);
    std::shared_ptr<CallClientDelegate> currentDelegate() const;

    mutable std::mutex mutex_;
    mutable std::condition_variable leaveCalled_;
    std::weak_ptr<CallClientDelegate> delegate_;
    InputSettings inputs_;
    CallState state_ = CallState::initialized;
    std::optional<std::string> joinedURL_;
    std::vector<ClientSettingsUpdate> joinSettings_;
    std::vector<InputSettingsUpdate> inputUpdates_;
    int leaveCount_ = 0;
    std::optional<CallClientError> joinFailure_;
    std::optional<CallClientError> leaveFailure_;
    std::optional<CallClientError> inputEnabledFailure_;
    const ParticipantID localID_;
    const VideoTrack localCameraTrack_;
    const VideoTrack localScreenTrack_;
    std::vector<Participant> remotes_;
    bool broadcasting_ = false;
};

// Makes in-process clients and keeps every one it made, so that a test can script the client
// the code under test made. Copies share what they made.
class InProcessCallClientFactory {
public:
    InProcessCallClientFactory();

    // The factory to hand to the code under test.
    CallClientFactory factory() const;
    // Runs on each new client before it is handed out (to script a join failure, say).
    void setClientSetup(std::function<void(InProcessCallClient&)> setup);

    std::vector<std::shared_ptr<InProcessCallClient>> clients() const;
    // The latest client made, or nothing.
    std::shared_ptr<InProcessCallClient> lastClient() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace QuorvanePlatform
