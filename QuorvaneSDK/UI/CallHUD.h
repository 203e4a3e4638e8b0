#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "QuorvaneSDK/Call/DailyCallManager.h"
#include "QuorvaneSDK/Models/CoBrowseConfig.h"
#include "QuorvaneSDK/UI/AlertType.h"
#include "QuorvaneSDK/UI/CameraView.h"
#include "QuorvaneSDK/UI/ElapsedTimeLabel.h"
#include "QuorvaneSDK/UI/TwoStatesButton.h"
#include "QuorvaneSDK/UI/VideoTilePlacement.h"
#include "platform/call/CallClient.h"
#include "platform/call/CaptureDevice.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/StackView.h"
#include "platform/ui/View.h"

namespace QuorvaneSDK {

// What the call strip tells the control panel that holds it; called on the main queue.
class CallHUDDelegate {
public:
    virtual ~CallHUDDelegate() = default;

    // The join of the call was started.
    virtual void callHUDDidConnect() = 0;
    // The call was left, or its join failed.
    virtual void callHUDDidEndCall() = 0;
    // A video track appeared or a tile came back into the strip.
    virtual void callHUDDidShowVideo() = 0;
    // The call's camera, microphone and screen-video inputs.
    virtual void callHUDControlsUpdated(const CallInputs& inputs) = 0;
    // The user's call participant id.
    virtual void callHUDParticipantUUIDUpdated(const std::string& uuid) = 0;
};

// The call strip of the session's control panel: the logo, the elapsed time, the agent's and the
// user's video tiles, and the screen-share, microphone and camera buttons. It owns the call
// manager of the call and is its delegate. A tapped tile is enlarged over the panel and can go
// full screen (see VideoTilePlacement). Main queue only.
class CallHUD : public QuorvanePlatform::View, public DailyCallManagerDelegate, public VideoTilePlacementDelegate {
public:
    // What the strip shows.
    enum class CallControlState {
        connectedNoCallControls,  // logo and timer only: no call offered, or it was ended
        connected,                // the call is joined or being joined; no video
        userVideoOnly,
        agentVideoOnly,
        bothVideos,  // the agent's tile first
    };

    // Layout, in points.
    static constexpr double logoTimerSpacing = 8.0;
    static constexpr double logoInset = 4.0;  // the logo's side is the strip's height minus this
    static constexpr double itemSpacing = 8.0;
    static constexpr double cornerRadius = VideoTilePlacement::stripCornerRadius;  // buttons, as tiles in the strip

    // The palette.
    static QuorvanePlatform::ViewColor offTint();
    static QuorvanePlatform::ViewColor offBackground();
    static QuorvanePlatform::ViewColor onTint();
    static QuorvanePlatform::ViewColor onBackground();
    static QuorvanePlatform::ViewColor shareActiveBackground();
    static QuorvanePlatform::ViewColor shareIdleBackground();
    static QuorvanePlatform::ViewColor shareActiveTint();
    static QuorvanePlatform::ViewColor shareIdleTint();
    static QuorvanePlatform::ViewColor disabledTint();
    static QuorvanePlatform::ViewColor disabledBackground();

    // The panel's strip: the session's configuration, the panel (whose superview is where tiles
    // are enlarged) and the strip's frame. Each call gets a client from `callClients` (the
    // in-process client when empty). The panel then makes itself the delegate.
    static std::shared_ptr<CallHUD> make(CoBrowseConfig config,
                                         std::weak_ptr<QuorvanePlatform::View> containerReference,
                                         QuorvanePlatform::Rect frame,
                                         QuorvanePlatform::CallClientFactory callClients = {});
    // A strip with an empty configuration and no panel.
    static std::shared_ptr<CallHUD> make(QuorvanePlatform::Rect frame = {},
                                         QuorvanePlatform::CallClientFactory callClients = {});
    // Stops the timer, leaves the call and takes the tiles from wherever they are.
    ~CallHUD() override;

    // Checks the microphone and camera permissions, then starts joining the call. `completion`
    // runs last, once the join has been started (or the permission answers came to a strip that
    // is gone).
    void connect(std::function<void()> completion = {});
    // Leaves the call and goes back to logo and timer (which keeps counting); `completion` runs last.
    void endCall(std::function<void()> completion = {});

    // Switch the call's microphone or camera; a failure is logged.
    void audioButtonTapped(bool enabled);
    void videoButtonTapped(bool enabled);
    // Opens the system broadcast sheet, when the host names its broadcast extension.
    void screenShareTapped();
    // The permissions and the call's input switches applied to the microphone and camera buttons.
    void refreshButtons();
    // Whether the strip may use `type`: false at once when the configuration switches it off,
    // else the system's answer, asking the user when nothing is determined yet.
    void checkUserPermissions(QuorvanePlatform::MediaType type, std::function<void(bool granted)> answer);
    // A button of the strip's height with rounded corners.
    std::shared_ptr<TwoStatesButton> makeButton(std::array<TwoStatesButton::ButtonState, 2> states,
                                                std::optional<TwoStatesButton::ButtonState> disabledState);
    // A microphone or camera button named by its symbol ("mic"): off and on switch the input by
    // `switchInput` on the main queue; disabled, a tap logs `disabledLine` and presents `disabledAlert`.
    std::shared_ptr<TwoStatesButton> makeInputButton(const std::string& symbol, void (CallHUD::*switchInput)(bool),
                                                     std::string_view disabledLine, AlertType disabledAlert);

    // Applies `currentState`: the buttons shown, the timer, and the state's alphas and positions.
    void updateState(bool animated);
    // Puts a tile that lies over the panel back into the strip.
    void bringBack(const std::shared_ptr<CameraView>& tile, bool animated);
    void updateUserVideo(const std::optional<QuorvanePlatform::VideoTrack>& track);

    void inputsUpdated(const CallInputs& inputs) override;
    void userParticipantUpdated(const std::string& uuid,
                                const std::optional<QuorvanePlatform::VideoTrack>& track) override;
    void updateAgentVideo(const std::optional<QuorvanePlatform::VideoTrack>& track) override;
    void agentLeft() override;
    // There is no call behind the controls: back to logo and timer.
    void joinFailed() override;

    const std::shared_ptr<DailyCallManager>& callManager() const { return callManager_; }
    const CoBrowseConfig& config() const { return config_; }
    bool isTimerRunning() const { return timerLabel_->isRunning(); }
    std::int64_t elapsedTime() const { return timerLabel_->elapsedSeconds(); }
    bool systemAudioPermission() const { return systemAudioPermission_; }
    bool systemVideoPermission() const { return systemVideoPermission_; }
    bool callAudioEnabled() const { return callAudioEnabled_; }
    bool callVideoEnabled() const { return callVideoEnabled_; }
    std::shared_ptr<QuorvanePlatform::View> containerReference() const { return containerReference_.lock(); }
    std::shared_ptr<CallHUDDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<CallHUDDelegate> delegate) { delegate_ = std::move(delegate); }
    CallControlState currentState() const { return currentState_; }
    // Takes effect with updateState(animated:).
    void setCurrentState(CallControlState state) { currentState_ = state; }

    // The strip's views, made on first use.
    std::shared_ptr<QuorvanePlatform::ImageView> quorvaneLogo();
    const std::shared_ptr<ElapsedTimeLabel>& timerLabel() const { return timerLabel_; }
    std::shared_ptr<TwoStatesButton> micButton();
    std::shared_ptr<TwoStatesButton> videoButton();
    std::shared_ptr<TwoStatesButton> screenShareButton();
    std::shared_ptr<CameraView> agentVideoView();
    std::shared_ptr<CameraView> userVideoView();
    // The row of call buttons at the strip's right end.
    const std::shared_ptr<QuorvanePlatform::StackView>& buttonStack() const { return buttonStack_; }

protected:
    CallHUD(CoBrowseConfig config, std::weak_ptr<QuorvanePlatform::View> containerReference,
            QuorvanePlatform::Rect frame, QuorvanePlatform::CallClientFactory callClients);
    void layoutSubviews() override;

private:
    enum class VideoEvent { userTrackPresent, userTrackAbsent, agentTrackPresent, agentTrackAbsent, agentLeft };

    void setup();
    void placeButtonStack();
    void finishConnect(std::function<void()> completion);
    void applyLayout();
    void apply(VideoEvent event);
    void tellShowVideo();
    void setUpUserTileButtons(CameraView& tile);
    void setUpAgentTileButtons(CameraView& tile);
    std::optional<double> stripX(const CameraView& tile) const override;
    // Turns the torch off.
    void tileWillLeaveFullscreen() override;
    void tileDidReturnToStrip() override;
    // The state's layout applied again.
    void tileWasResetIntoStrip() override;
    double height() const { return bounds().maxY(); }
    std::weak_ptr<CallHUD> weakSelf();

    std::shared_ptr<DailyCallManager> callManager_;
    std::shared_ptr<VideoTilePlacement> tilePlacement_;
    CoBrowseConfig config_;
    bool systemAudioPermission_ = false;
    bool systemVideoPermission_ = false;
    bool callAudioEnabled_ = false;
    bool callVideoEnabled_ = false;
    std::weak_ptr<QuorvanePlatform::View> containerReference_;
    std::weak_ptr<CallHUDDelegate> delegate_;
    CallControlState currentState_ = CallControlState::connectedNoCallControls;
    std::shared_ptr<QuorvanePlatform::ImageView> quorvaneLogo_;
    std::shared_ptr<ElapsedTimeLabel> timerLabel_;
    std::shared_ptr<TwoStatesButton> micButton_;
    std::shared_ptr<TwoStatesButton> videoButton_;
    std::shared_ptr<TwoStatesButton> screenShareButton_;
    std::shared_ptr<CameraView> agentVideoView_;
    std::shared_ptr<CameraView> userVideoView_;
    std::shared_ptr<QuorvanePlatform::StackView> buttonStack_;
};

std::string toString(CallHUD::CallControlState state);

}  // namespace QuorvaneSDK
