#pragma once

#include <memory>
#include <optional>
#include <string>

#include "QuorvaneSDK/Models/CallInputs.h"
#include "QuorvaneSDK/Models/CoBrowseConfig.h"
#include "platform/call/CallClient.h"
#include "platform/call/Participant.h"
#include "platform/call/SystemBroadcastPickerView.h"
#include "platform/call/VideoTrack.h"

namespace QuorvaneSDK {

// What the call manager reports to the call strip that owns it; called on the main queue.
class DailyCallManagerDelegate {
public:
    virtual ~DailyCallManagerDelegate() = default;

    // The call's camera, microphone and screen-video inputs as they now are.
    virtual void inputsUpdated(const CallInputs& inputs) = 0;
    // On every update of the local participant: its id and its camera track (none while the
    // camera sends nothing).
    virtual void userParticipantUpdated(const std::string& uuid,
                                        const std::optional<QuorvanePlatform::VideoTrack>& track) = 0;
    // The agent's camera track, none while the agent's camera sends nothing.
    virtual void updateAgentVideo(const std::optional<QuorvanePlatform::VideoTrack>& track) = 0;
    virtual void agentLeft() = 0;
    // The join of the current call failed (the manager has logged why), so there is no call
    // behind the strip's controls. Does nothing unless overridden.
    virtual void joinFailed() {}
};

// The one audio and video call between the user and the agent while the session's control
// panel is shown: joins it with the organisation's start-off switches, leaves it, shares the
// screen through the system broadcast sheet, and tells the local user and the agent apart among
// the call's participants. The agent is the first remote participant heard of; other remote
// participants are ignored. Used on the main queue, like the strip that owns it.
class DailyCallManager : public QuorvanePlatform::CallClientDelegate,
                         public std::enable_shared_from_this<DailyCallManager> {
public:
    static constexpr const char* screenCaptureExtensionKey = "DailyScreenCaptureExtensionBundleIdentifier";

    // Each call gets a new client from `factory`.
    static std::shared_ptr<DailyCallManager> make(QuorvanePlatform::CallClientFactory factory);
    ~DailyCallManager() override = default;

    // The host application's broadcast upload extension, named in its information dictionary (Bundle::main()); none
    // when the key is missing or its value is not text.
    static std::optional<std::string> screenCaptureExtensionBundleIdentifier();

    // Starts joining the call at `config.webRTCURL`, with the camera and microphone switched as
    // the configuration's start-off switches say, and returns; the join goes on on the main queue.
    // An address that is not an absolute URL with a scheme and a host (blanks included) is
    // refused: nothing is stored or made. A client of an earlier call is left and replaced.
    virtual void connect(const CoBrowseConfig& config);
    // Leaves the call on a task thread; a failure is logged. The client, configuration and
    // participants stay as they are.
    virtual void disconnect();

    // Opens the system broadcast sheet for `extensionIdentifier`. The picker is made once and
    // reused (with the extension it was made for) until a broadcast ends.
    void showBroadcastPicker(const std::string& extensionIdentifier);
    // Hands `callClient`'s current inputs to the delegate.
    void reportInputs(QuorvanePlatform::CallClient& callClient);

    void setDelegate(std::weak_ptr<DailyCallManagerDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<DailyCallManagerDelegate> delegate() const { return delegate_.lock(); }
    // The client of the latest call; none before the first accepted connect.
    const std::shared_ptr<QuorvanePlatform::CallClient>& callClient() const { return callClient_; }
    const CoBrowseConfig& config() const { return config_; }
    const std::optional<QuorvanePlatform::ParticipantID>& agentParticipantID() const { return agentParticipantID_; }
    const std::optional<QuorvanePlatform::ParticipantID>& userParticipantID() const { return userParticipantID_; }
    const std::shared_ptr<QuorvanePlatform::SystemBroadcastPickerView>& broadcastPicker() const {
        return broadcastPicker_;
    }

    void callClientInputsUpdated(QuorvanePlatform::CallClient& client,
                                 const QuorvanePlatform::InputSettings& inputs) override;
    void callClientParticipantJoined(QuorvanePlatform::CallClient& client,
                                     const QuorvanePlatform::Participant& participant) override;
    void callClientParticipantUpdated(QuorvanePlatform::CallClient& client,
                                      const QuorvanePlatform::Participant& participant) override;
    void callClientParticipantLeft(QuorvanePlatform::CallClient& client,
                                   const QuorvanePlatform::Participant& participant,
                                   QuorvanePlatform::ParticipantLeftReason reason) override;
    void callClientDidDetectStartOfSystemBroadcast(QuorvanePlatform::CallClient& client) override;
    void callClientDidDetectEndOfSystemBroadcast(QuorvanePlatform::CallClient& client) override;

protected:
    explicit DailyCallManager(QuorvanePlatform::CallClientFactory factory) : factory_(std::move(factory)) {}

private:
    void join(const CoBrowseConfig& config);
    void joinFailed(const QuorvanePlatform::CallClient& client, const QuorvanePlatform::CallClientError& error);
    void participantUpdated(const QuorvanePlatform::Participant& participant);
    void participantLeft(const QuorvanePlatform::Participant& participant);
    void setScreenVideoEnabled(bool enabled);
    // Runs `work` now on the main queue, or posts it there from elsewhere.
    void onMainQueue(std::function<void(DailyCallManager&)> work);

    QuorvanePlatform::CallClientFactory factory_;
    std::optional<QuorvanePlatform::ParticipantID> agentParticipantID_;
    std::optional<QuorvanePlatform::ParticipantID> userParticipantID_;
    std::shared_ptr<QuorvanePlatform::CallClient> callClient_;
    CoBrowseConfig config_;
    std::weak_ptr<DailyCallManagerDelegate> delegate_;
    std::shared_ptr<QuorvanePlatform::SystemBroadcastPickerView> broadcastPicker_;
};

// Turns `client`'s camera to the other side: the user's side becomes the environment, anything
// else the user's side. Callable from any thread; the camera is read and updated on the main
// queue.
void toggleCameraFacingMode(const std::shared_ptr<QuorvanePlatform::CallClient>& client);
// Sets `client`'s torch to `on`, or with none flips it. Callable from any thread; the torch is
// read and updated on the main queue.
void toggleTorch(const std::shared_ptr<QuorvanePlatform::CallClient>& client, std::optional<bool> on);

}  // namespace QuorvaneSDK
