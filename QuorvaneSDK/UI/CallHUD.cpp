/*
 * Runs the call strip of a co-browse panel: it builds the logo, elapsed-time label, two video
 * tiles and a right-aligned row of call buttons, and joins or leaves the call through its call
 * manager after the input permissions are checked. The call manager reports inputs, participants
 * and video tracks back as this strip's delegate. Track events drive a five-state machine in
 * apply, and updateState renders the current state through applyLayout's alphas and x positions.
 * Tiles enlarged by VideoTilePlacement ask stripX where to land when they return. make must be
 * used: setup needs the strip already owned by a shared_ptr.
 */
#include "QuorvaneSDK/UI/CallHUD.h"

#include "QuorvaneSDK/Call/CallInputPermissions.h"
#include "QuorvaneSDK/UI/AlertType.h"
#include "QuorvaneSDK/UI/HexColor.h"
#include "platform/call/InProcessCallClient.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/Task.h"
#include "platform/foundation/Log.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/ViewImage.h"

namespace QuorvaneSDK {

namespace {

using QuorvanePlatform::LayoutAnchor;
using QuorvanePlatform::LayoutAttribute;
using QuorvanePlatform::LayoutConstraint;
using QuorvanePlatform::ViewColor;
using State = CallHUD::CallControlState;
using ButtonState = TwoStatesButton::ButtonState;

// State changes move the strip's views as fast as tiles move.
constexpr double moveDuration = VideoTilePlacement::moveDuration;

// True for the three video states; for these, updateState applies the layout in an animation
// nested inside the outer one rather than directly in it.
bool showsBothSteps(State state) {
    return state == State::userVideoOnly || state == State::agentVideoOnly || state == State::bothVideos;
}

// The frame is a value, so it is copied, edited and set back; only x changes, and y and size are
// kept.
void setX(QuorvanePlatform::View& view, double x) {
    auto frame = view.frame();
    frame.origin.x = x;
    view.setFrame(frame);
}

// Switches one input of the call on a task thread, which may block; a failure is logged.
void setInputEnabled(std::shared_ptr<QuorvanePlatform::CallClient> client, QuorvanePlatform::OutboundMediaType type,
                     bool enabled, const char* function, const char* failure) {
    // The client is moved into the task, which keeps it alive until the switch returns. `function`
    // and `failure` are stored as raw pointers, so callers pass string literals. The log line
    // carries `function` as its function name and the failure prefix followed by the error's
    // description.
    QuorvanePlatform::Task::detached([client = std::move(client), type, enabled, function, failure] {
        if (auto switched = client->setInputEnabled(type, enabled); !switched) {
            QuorvanePlatform::Log::write(spdlog::level::err, __FILE__, function, __LINE__, "{}{}", failure,
                                         switched.error().description);
        }
    });
}

}  // namespace

// The share-active background is the same hex as the on background, and the disabled background is
// the platform's light gray rather than a hex value.
ViewColor CallHUD::offTint() { return colorWithHex("#f93502"); }
ViewColor CallHUD::offBackground() { return colorWithHex("#5e1801"); }
ViewColor CallHUD::onTint() { return colorWithHex("#ffffff"); }
ViewColor CallHUD::onBackground() { return colorWithHex("#42b600"); }
ViewColor CallHUD::shareActiveBackground() { return colorWithHex("#42b600"); }
ViewColor CallHUD::shareIdleBackground() { return colorWithHex("#43ade4"); }
ViewColor CallHUD::shareActiveTint() { return colorWithHex("#ffffff"); }
ViewColor CallHUD::shareIdleTint() { return colorWithHex("#ffffff"); }
ViewColor CallHUD::disabledTint() { return colorWithHex("#ffffff"); }
ViewColor CallHUD::disabledBackground() { return ViewColor::lightGrayColor(); }

// The constructor is protected, so strips come only from here; `new` is used because make_shared
// cannot reach it. setup runs after the shared_ptr exists because it calls weakSelf, which needs
// an owner.
std::shared_ptr<CallHUD> CallHUD::make(CoBrowseConfig config, std::weak_ptr<QuorvanePlatform::View> containerReference,
                                       QuorvanePlatform::Rect frame, QuorvanePlatform::CallClientFactory callClients) {
    auto strip = std::shared_ptr<CallHUD>(
        new CallHUD(std::move(config), std::move(containerReference), frame, std::move(callClients)));
    strip->setup();
    return strip;
}

// Passes an empty configuration and an empty container reference to the full make.
std::shared_ptr<CallHUD> CallHUD::make(QuorvanePlatform::Rect frame, QuorvanePlatform::CallClientFactory callClients) {
    return make(CoBrowseConfig{}, {}, frame, std::move(callClients));
}

// An empty factory falls back to the in-process client factory. The call manager's delegate is set
// later in setup, and the timer label is made here but first started by updateState.
CallHUD::CallHUD(CoBrowseConfig config, std::weak_ptr<QuorvanePlatform::View> containerReference,
                 QuorvanePlatform::Rect frame, QuorvanePlatform::CallClientFactory callClients)
    : View(frame),
      callManager_(DailyCallManager::make(callClients ? std::move(callClients)
                                                      : QuorvanePlatform::InProcessCallClient::factory())),
      config_(std::move(config)),
      containerReference_(std::move(containerReference)),
      timerLabel_(std::make_shared<ElapsedTimeLabel>()) {}

CallHUD::~CallHUD() {
    timerLabel_->stop();
    callManager_->disconnect();
    // An enlarged tile lies outside the strip.
    if (agentVideoView_) agentVideoView_->removeFromSuperview();
    if (userVideoView_) userVideoView_->removeFromSuperview();
}

// shared_from_this yields the View's owner, which is cast down to the strip. This works only once
// make has wrapped the strip, and the weak result keeps closures from holding the strip alive.
std::weak_ptr<CallHUD> CallHUD::weakSelf() { return std::static_pointer_cast<CallHUD>(shared_from_this()); }

void CallHUD::setup() {
    callManager_->setDelegate(weakSelf());
    // The tile placement must exist before agentVideoView and userVideoView below, which make
    // their tiles through it.
    tilePlacement_ = std::make_shared<VideoTilePlacement>(weakSelf(), containerReference_, weakSelf());
    double h = height();

    buttonStack_ = std::make_shared<QuorvanePlatform::StackView>();
    buttonStack_->setAxis(QuorvanePlatform::StackView::Axis::horizontal);
    buttonStack_->setSpacing(itemSpacing);
    buttonStack_->setLayoutMargins({});
    buttonStack_->setAlignment(QuorvanePlatform::StackView::Alignment::trailing);
    buttonStack_->setDistribution(QuorvanePlatform::StackView::Distribution::fill);
    // With screen share enabled and an extension named, the order is share, mic, video; otherwise
    // only mic and video.
    std::vector<std::shared_ptr<TwoStatesButton>> buttons{micButton(), videoButton()};
    if (config_.enableScreenShare && DailyCallManager::screenCaptureExtensionBundleIdentifier()) {
        buttons.insert(buttons.begin(), screenShareButton());
    }
    for (const auto& button : buttons) {
        button->setTranslatesAutoresizingMaskIntoConstraints(false);
        // Each button is a square whose side is the strip's height.
        LayoutConstraint::activate({LayoutAnchor{button, LayoutAttribute::width}.constraint(h),
                                    LayoutAnchor{button, LayoutAttribute::height}.constraint(h)});
        buttonStack_->addArrangedSubview(button);
    }
    buttonStack_->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(buttonStack_);
    LayoutConstraint::activate(
        {LayoutAnchor{buttonStack_, LayoutAttribute::top}.constraint(LayoutAnchor{weakSelf(), LayoutAttribute::top}),
         LayoutAnchor{buttonStack_, LayoutAttribute::bottom}.constraint(
             LayoutAnchor{weakSelf(), LayoutAttribute::bottom}),
         LayoutAnchor{buttonStack_, LayoutAttribute::right}.constraint(
             LayoutAnchor{weakSelf(), LayoutAttribute::right})});
    // The anchors pin the stack, but its frame is also set directly here so it is right before the
    // first layout pass.
    placeButtonStack();

    auto logo = quorvaneLogo();
    // With a 44-point strip, the logo is 40 by 40 at the origin.
    logo->setFrame({{0, 0}, {h - logoInset, h - logoInset}});
    addSubview(logo);

    addSubview(timerLabel_);
    timerLabel_->sizeToFit();
    auto labelFrame = timerLabel_->frame();
    labelFrame.size.width += 4.0;
    timerLabel_->setFrame(labelFrame);
    // The label is widened by 4 points beyond its fitted size. With the 40-point logo and a
    // 60-point label, the center x is 40 + 8 + 30 = 78, and y is the logo's middle.
    timerLabel_->setCenter({logo->frame().maxX() + logoTimerSpacing + labelFrame.width() / 2, logo->frame().midY()});

    auto agent = agentVideoView();
    agent->setFrame({{0, 0}, {h, h}});
    addSubview(agent);
    auto user = userVideoView();
    // With a 44-point strip, the agent tile spans 0 to 44 and the user tile starts at 52.
    user->setFrame({{agent->frame().maxX() + itemSpacing, 0}, {h, h}});
    addSubview(user);

    // Renders the initial connectedNoCallControls state without animation: logo and timer only.
    updateState(false);
}

void CallHUD::layoutSubviews() {
    View::layoutSubviews();
    // The stack's width depends on which buttons are shown, so it is placed again on every layout
    // pass.
    placeButtonStack();
}

// Right-aligns the stack at full height. With bounds 300 wide and a fitted width of 140, x is 160.
void CallHUD::placeButtonStack() {
    auto size = buttonStack_->sizeThatFits(buttonStack_->bounds().size);
    auto area = bounds();
    buttonStack_->setFrame({{area.maxX() - size.width, area.minY()}, {size.width, area.height()}});
    buttonStack_->layoutIfNeeded();
}

std::shared_ptr<QuorvanePlatform::ImageView> CallHUD::quorvaneLogo() {
    // Made once; aspect-fit keeps the image undistorted inside the square frame set by setup.
    if (!quorvaneLogo_) {
        quorvaneLogo_ = std::make_shared<QuorvanePlatform::ImageView>(QuorvanePlatform::ViewImage::named("logo_white"));
        quorvaneLogo_->setContentMode(QuorvanePlatform::ContentMode::scaleAspectFit);
    }
    return quorvaneLogo_;
}

// states[0] is shown at index 0 and states[1] at index 1, which refreshButtons treats as the on
// state. The corner radius matches tiles in the strip.
std::shared_ptr<TwoStatesButton> CallHUD::makeButton(std::array<ButtonState, 2> states,
                                                     std::optional<ButtonState> disabledState) {
    double h = height();
    auto button = std::make_shared<TwoStatesButton>(std::move(states[0]), std::move(states[1]),
                                                    std::move(disabledState), QuorvanePlatform::Rect{{0, 0}, {h, h}});
    button->layer().setCornerRadius(cornerRadius);
    return button;
}

std::shared_ptr<TwoStatesButton> CallHUD::makeInputButton(const std::string& symbol, void (CallHUD::*switchInput)(bool),
                                                          std::string_view disabledLine, AlertType disabledAlert) {
    // tapped(enabled) builds one state's action: the off state's action switches the input on, and
    // the on state's switches it off. The switch is queued on the main queue, and it is dropped if
    // the strip is gone by then.
    auto tapped = [weak = weakSelf(), switchInput](bool enabled) {
        return [weak, switchInput, enabled](TwoStatesButton&) {
            QuorvanePlatform::DispatchQueue::main()->async([weak, switchInput, enabled] {
                if (auto self = weak.lock()) ((*self).*switchInput)(enabled);
            });
        };
    };
    // For "mic", the off symbol is "mic.slash.fill" and the on symbol is "mic.fill"; the disabled
    // state reuses the off symbol in the disabled colors.
    auto offSymbol = symbol + ".slash.fill";
    return makeButton({ButtonState{std::nullopt, offSymbol, offTint(), offBackground(), tapped(true)},
                       ButtonState{std::nullopt, symbol + ".fill", onTint(), onBackground(), tapped(false)}},
                      ButtonState{std::nullopt, offSymbol, disabledTint(), disabledBackground(),
                                  [disabledLine = std::string(disabledLine), disabledAlert](TwoStatesButton&) {
        // disabledLine was copied into a std::string because the caller's string_view need not
        // outlive the button.
        QLOG_INFO("{}", disabledLine);
        presentAlert(disabledAlert);
                                  }});
}

std::shared_ptr<TwoStatesButton> CallHUD::micButton() {
    if (!micButton_) {
        micButton_ = makeInputButton("mic", &CallHUD::audioButtonTapped, "Disabled audio pushed",
                                     AlertType::microphoneDisabled());
    }
    return micButton_;
}

std::shared_ptr<TwoStatesButton> CallHUD::videoButton() {
    if (!videoButton_) {
        videoButton_ =
            makeInputButton("video", &CallHUD::videoButtonTapped, "Disabled video pushed", AlertType::cameraDisabled());
    }
    return videoButton_;
}

std::shared_ptr<TwoStatesButton> CallHUD::screenShareButton() {
    if (!screenShareButton_) {
        // Both states share this action, so every tap opens the picker whatever the button shows;
        // inputsUpdated sets the shown state.
        auto tapped = [weak = weakSelf()](TwoStatesButton&) {
            QuorvanePlatform::DispatchQueue::main()->async([weak] {
                if (auto self = weak.lock()) self->screenShareTapped();
            });
        };
        auto image = QuorvanePlatform::ViewImage::named("screen_share");
        screenShareButton_ =
            makeButton({ButtonState{image, std::nullopt, shareIdleTint(), shareIdleBackground(), tapped},
                        ButtonState{image, std::nullopt, shareActiveTint(), shareActiveBackground(), tapped}},
                       std::nullopt);
        // Its look follows the call's screen-video input, not the taps.
        screenShareButton_->setToggleEnabled(false);
    }
    return screenShareButton_;
}

void CallHUD::checkUserPermissions(QuorvanePlatform::MediaType type, std::function<void(bool granted)> answer) {
    // The strip's configuration goes with the check, so a switched-off input is refused without
    // asking the system.
    CallInputPermissions::check(config_, type, std::move(answer));
}

void CallHUD::connect(std::function<void()> completion) {
    CallInputPermissions::checkBoth(
        config_, [weak = weakSelf(), completion = std::move(completion)](CallInputPermissions granted) {
            // If the strip is gone when the answers arrive, the completion still runs so the
            // caller is not left waiting.
            auto self = weak.lock();
            if (!self) {
                if (completion) completion();
                return;
            }
            self->systemAudioPermission_ = granted.audio;
            self->systemVideoPermission_ = granted.video;
            // Both answers are stored before finishConnect, whose refreshButtons reads them.
            self->finishConnect(completion);
        });
}

void CallHUD::finishConnect(std::function<void()> completion) {
    // The buttons get the new permissions before the state changes.
    refreshButtons();
    currentState_ = State::connected;
    updateState(true);
    // Both buttons stay hidden while the join starts unless a panel is attached, because
    // updateState, run again below for a panel, restores their visibility from the configuration.
    micButton()->setHidden(true);
    videoButton()->setHidden(true);
    callManager_->connect(config_);
    if (auto panel = delegate()) {
        currentState_ = State::connected;
        updateState(true);
        // The state is set and rendered again before the panel hears of the connection.
        panel->callHUDDidConnect();
    }
    if (completion) completion();
}

void CallHUD::endCall(std::function<void()> completion) {
    // The state is switched back to logo and timer before the panel is told, and the completion
    // runs last.
    timerLabel_->stop();
    callManager_->disconnect();
    currentState_ = State::connectedNoCallControls;
    updateState(true);
    if (auto panel = delegate()) panel->callHUDDidEndCall();
    if (completion) completion();
}

void CallHUD::joinFailed() {
    // Unlike endCall, this neither stops the timer nor disconnects the manager.
    currentState_ = State::connectedNoCallControls;
    updateState(true);
    // The panel sized itself for the call's controls when the join began.
    if (auto panel = delegate()) panel->callHUDDidEndCall();
}

void CallHUD::audioButtonTapped(bool enabled) {
    // Without a call client, the tap does nothing here.
    if (auto client = callManager_->callClient()) {
        setInputEnabled(client, QuorvanePlatform::OutboundMediaType::microphone, enabled, "audioButtonTapped",
                        "Error enabling microphone: ");
    }
}

void CallHUD::videoButtonTapped(bool enabled) {
    if (auto client = callManager_->callClient()) {
        setInputEnabled(client, QuorvanePlatform::OutboundMediaType::camera, enabled, "videoButtonTapped",
                        "Error enabling camera: ");
    }
}

void CallHUD::screenShareTapped() {
    // Does nothing when the host names no broadcast extension. The picker is shown on a later
    // main-queue turn, and only if the call manager still exists.
    auto extension = DailyCallManager::screenCaptureExtensionBundleIdentifier();
    if (!extension) return;
    QuorvanePlatform::DispatchQueue::main()->async([manager = std::weak_ptr(callManager_), extension = *extension] {
        if (auto held = manager.lock()) held->showBroadcastPicker(extension);
    });
}

void CallHUD::refreshButtons() {
    auto apply = [](TwoStatesButton& button, bool permitted, bool enabled) {
        // A missing permission shows the disabled state. The appearance is refreshed before the
        // index is set; index 1 is the on state. For example, with permission granted and the
        // call's audio off, the mic button is enabled at index 0, the slashed symbol.
        button.setIsDisabledState(!permitted);
        button.updateAppearance();
        button.setCurrentStateIndex(enabled ? 1 : 0);
    };
    apply(*micButton(), systemAudioPermission_, callAudioEnabled_);
    apply(*videoButton(), systemVideoPermission_, callVideoEnabled_);
}

std::string toString(CallHUD::CallControlState state) {
    switch (state) {
    case State::connectedNoCallControls: return "connectedNoCallControls";
    case State::connected: return "connected";
    case State::userVideoOnly: return "userVideoOnly";
    case State::agentVideoOnly: return "agentVideoOnly";
    case State::bothVideos: return "bothVideos";
    }
    // Reached only for a value outside the five enumerators.
    return "unknown";
}

void CallHUD::updateState(bool animated) {
    // Visibility is taken from the configuration on every call, so it undoes any earlier
    // setHidden.
    videoButton()->setHidden(!config_.enableVideo);
    micButton()->setHidden(!config_.enableAudio);
    timerLabel_->start();
    // A zero duration applies the layout at once; the blocks capture the strip weakly, so they do
    // nothing if it is gone.
    double duration = animated ? moveDuration : 0;
    QuorvanePlatform::View::animate(duration, [weak = weakSelf(), duration] {
        auto self = weak.lock();
        if (!self) return;
        if (!showsBothSteps(self->currentState_)) {
            self->applyLayout();
            return;
        }
        QuorvanePlatform::View::animate(duration, [weak] {
            if (auto self = weak.lock()) self->applyLayout();
        });
    });
}

// Maps the state to alphas of 0 or 1 and to x positions. With a 44-point strip, an 8-point spacing
// and a 40-point logo, the label sits at x = 48 in the two non-video states. In userVideoOnly the
// user tile is at 0 and the label at 52. In agentVideoOnly the label is at 52. In bothVideos the
// user tile is at 52 and the label at 104.
void CallHUD::applyLayout() {
    struct Look {
        double user, agent, logo, buttons;
    };
    Look look{};
    switch (currentState_) {
    case State::connectedNoCallControls: look = {0, 0, 1, 0}; break;
    case State::connected: look = {0, 0, 1, 1}; break;
    case State::userVideoOnly: look = {1, 0, 0, 1}; break;
    case State::agentVideoOnly: look = {0, 1, 0, 1}; break;
    case State::bothVideos: look = {1, 1, 0, 1}; break;
    }
    auto user = userVideoView();
    auto agent = agentVideoView();
    auto logo = quorvaneLogo();
    user->setAlpha(look.user);
    agent->setAlpha(look.agent);
    logo->setAlpha(look.logo);
    videoButton()->setAlpha(look.buttons);
    micButton()->setAlpha(look.buttons);

    // Positions are those in the strip: a tile enlarged over the panel keeps its place there.
    double h = height();
    bool userInStrip = user->superview().get() == this;
    // When the agent tile is enlarged elsewhere, its strip slot is taken to end at the strip's
    // height.
    double agentMaxX = agent->superview().get() == this ? agent->frame().maxX() : h;
    // Returns the slot's right edge even when the user tile is outside the strip, so the label
    // still leaves room for it.
    auto placeUser = [&](double x) {
        if (userInStrip) setX(*user, x);
        return x + h;
    };
    double labelX = logo->frame().maxX() + logoTimerSpacing;
    switch (currentState_) {
    case State::connectedNoCallControls:
    // The user tile is returned to x 0 so a later userVideoOnly starts from there.
    case State::connected: placeUser(0); break;
    case State::userVideoOnly: labelX = placeUser(0) + itemSpacing; break;
    case State::agentVideoOnly: labelX = agentMaxX + itemSpacing; break;
    case State::bothVideos: labelX = placeUser(agentMaxX + itemSpacing) + itemSpacing; break;
    }
    setX(*timerLabel_, labelX);
}

void CallHUD::apply(VideoEvent event) {
    // Events that do not fit the current state are ignored. For example, in
    // connectedNoCallControls every event is dropped, so tracks arriving after the call ends show
    // no tile. agentLeft is handled like agentTrackAbsent, and only a real change re-renders.
    std::optional<State> next;
    switch (event) {
    case VideoEvent::userTrackPresent:
        if (currentState_ == State::connected) next = State::userVideoOnly;
        if (currentState_ == State::agentVideoOnly) next = State::bothVideos;
        break;
    case VideoEvent::userTrackAbsent:
        if (currentState_ == State::userVideoOnly) next = State::connected;
        if (currentState_ == State::bothVideos) next = State::agentVideoOnly;
        break;
    case VideoEvent::agentTrackPresent:
        if (currentState_ == State::connected) next = State::agentVideoOnly;
        if (currentState_ == State::userVideoOnly) next = State::bothVideos;
        break;
    case VideoEvent::agentTrackAbsent:
    case VideoEvent::agentLeft:
        if (currentState_ == State::agentVideoOnly) next = State::connected;
        if (currentState_ == State::bothVideos) next = State::userVideoOnly;
        break;
    }
    if (!next) return;
    currentState_ = *next;
    updateState(true);
}

void CallHUD::tellShowVideo() {
    if (auto panel = delegate()) panel->callHUDDidShowVideo();
}

void CallHUD::inputsUpdated(const CallInputs& inputs) {
    callAudioEnabled_ = inputs.audio;
    callVideoEnabled_ = inputs.video;
    // The share button's look follows the call's screen input. The strip's flags are stored first
    // because refreshButtons reads them, and the panel is told last.
    screenShareButton()->setCurrentStateIndex(inputs.screen ? 1 : 0);
    refreshButtons();
    if (auto panel = delegate()) panel->callHUDControlsUpdated(inputs);
}

void CallHUD::userParticipantUpdated(const std::string& uuid,
                                     const std::optional<QuorvanePlatform::VideoTrack>& track) {
    // The panel gets the id before the track is applied.
    if (auto panel = delegate()) panel->callHUDParticipantUUIDUpdated(uuid);
    updateUserVideo(track);
}

void CallHUD::updateUserVideo(const std::optional<QuorvanePlatform::VideoTrack>& track) {
    userVideoView()->setTrack(track);
    // The panel is told only when a track is present; apply then moves the state.
    if (track) tellShowVideo();
    apply(track ? VideoEvent::userTrackPresent : VideoEvent::userTrackAbsent);
}

void CallHUD::updateAgentVideo(const std::optional<QuorvanePlatform::VideoTrack>& track) {
    agentVideoView()->setTrack(track);
    if (track) tellShowVideo();
    apply(track ? VideoEvent::agentTrackPresent : VideoEvent::agentTrackAbsent);
}

void CallHUD::agentLeft() {
    // The tile's inner video view is taken out before the state drops the agent.
    if (auto video = agentVideoView()->videoView()) video->removeFromSuperview();
    apply(VideoEvent::agentLeft);
}

std::shared_ptr<CameraView> CallHUD::agentVideoView() {
    if (!agentVideoView_) {
        // Made through tilePlacement_, so setup must have created that first; the tile buttons are
        // configured once, here.
        agentVideoView_ = tilePlacement_->makeTile();
        setUpAgentTileButtons(*agentVideoView_);
    }
    return agentVideoView_;
}

std::shared_ptr<CameraView> CallHUD::userVideoView() {
    if (!userVideoView_) {
        userVideoView_ = tilePlacement_->makeTile();
        setUpUserTileButtons(*userVideoView_);
    }
    return userVideoView_;
}

namespace {

// A tile button's state whose action, while the strip lives, logs `line` under the tile's name
// and then runs `work`.
ButtonState tileButtonState(std::weak_ptr<CallHUD> strip, const char* tileName, const char* line, std::string symbol,
                            ViewColor tint, std::optional<ViewColor> background, std::function<void(CallHUD&)> work) {
    // The action does nothing once the strip is gone. tileName and line are kept as raw pointers,
    // so callers pass literals, and tileName is logged as the function name.
    return ButtonState{std::nullopt, std::move(symbol), tint, background,
                       [strip = std::move(strip), tileName, line, work = std::move(work)](TwoStatesButton&) {
        auto held = strip.lock();
        if (!held) return;
        QuorvanePlatform::Log::write(spdlog::level::info, __FILE__, tileName, __LINE__, "{}", line);
        work(*held);
                       }};
}

}  // namespace

void CallHUD::setUpUserTileButtons(CameraView& tile) {
    const char* name = "userVideoView";
    auto weak = weakSelf();
    // Both actions do nothing when there is no call client.
    auto flipCamera = [](CallHUD& strip) {
        if (auto client = strip.callManager_->callClient()) toggleCameraFacingMode(client);
    };
    auto flipTorch = [](CallHUD& strip) {
        if (auto client = strip.callManager_->callClient()) toggleTorch(client, std::nullopt);
    };
    auto white = ViewColor::whiteColor();
    // flip builds the camera-switch button in a given background; it captures locals by reference,
    // which is sound because it is only called within this function.
    auto flip = [&](std::optional<ViewColor> background) {
        return CameraViewButton{{tileButtonState(weak, name, "User change cameras (selfie/environment)",
                                                 "camera.rotate", white, background, flipCamera)},
                                true};
    };
    // Normal row: switch camera and enter full screen.
    tile.setButtons(
        {flip(std::nullopt),
         CameraViewButton{
             {tileButtonState(
                 weak, name, "User fullscreen TRUE", "arrow.up.left.and.arrow.down.right", white, std::nullopt,
                 [](CallHUD& strip) { strip.tilePlacement_->setFullscreen(true, strip.userVideoView()); })},
             true}});
    tile.reloadButtons();
    // Full-screen row: switch camera and leave full screen, plus a torch button when the default
    // camera has one.
    std::vector<CameraViewButton> fullscreen{
        flip(ViewColor::darkGrayColor()),
        CameraViewButton{
            {tileButtonState(
                weak, name, "User fullscreen FALSE", "arrow.down.right.and.arrow.up.left", white, ViewColor::redColor(),
                [](CallHUD& strip) { strip.tilePlacement_->setFullscreen(false, strip.userVideoView()); })},
            true}};
    if (QuorvanePlatform::CaptureDevice::defaultVideoDeviceHasTorch()) {
        // Both torch states toggle the torch; tileWillLeaveFullscreen forces it off.
        fullscreen.push_back(CameraViewButton{{tileButtonState(weak, name, "User torch ON", "flashlight.off.fill",
                                                               white, ViewColor::darkGrayColor(), flipTorch),
                                               tileButtonState(weak, name, "User torch OFF", "flashlight.off.fill",
                                                               ViewColor::blackColor(), white, flipTorch)},
                                              true});
    }
    tile.setFullscreenButtons(std::move(fullscreen));
}

void CallHUD::setUpAgentTileButtons(CameraView& tile) {
    const char* name = "agentVideoView";
    auto weak = weakSelf();
    auto white = ViewColor::whiteColor();
    auto leave = [](CallHUD& strip) {
        auto agent = strip.agentVideoView();
        strip.tilePlacement_->setFullscreen(false, agent);
        // The upper row's two-state button shows "enter full screen" again.
        agent->reloadButtons();
    };
    // One two-state button: the first state enters full screen and the second leaves it.
    tile.setButtons({CameraViewButton{
        {tileButtonState(weak, name, "User fullscreen TRUE", "arrow.down.right.and.arrow.up.left", white, std::nullopt,
                         [](CallHUD& strip) { strip.tilePlacement_->setFullscreen(true, strip.agentVideoView()); }),
         tileButtonState(weak, name, "User fullscreen FALSE", "arrow.up.left.and.arrow.down.right", white, std::nullopt,
                         [](CallHUD& strip) { strip.tilePlacement_->setFullscreen(false, strip.agentVideoView()); })},
        false}});
    tile.reloadButtons();
    // In full screen the upper row is transparent and takes no taps: without a control of its own
    // below, a full-screen agent tile would cover the application with no way out.
    tile.setFullscreenButtons(
        {CameraViewButton{{tileButtonState(weak, name, "User fullscreen FALSE", "arrow.down.right.and.arrow.up.left",
                                           white, ViewColor::redColor(), leave)},
                          true}});
}

// The x where a tile lands when it returns to the strip, matching applyLayout. In single-video
// states this is 0. In bothVideos the agent lands at 0 and the user after the agent; with a
// 44-point strip and the agent enlarged elsewhere, the user lands at 44 + 8 = 52. Other states,
// and tiles that are neither, give nullopt.
std::optional<double> CallHUD::stripX(const CameraView& tile) const {
    switch (currentState_) {
    case State::agentVideoOnly:
    case State::userVideoOnly: return 0.0;
    case State::bothVideos:
        if (&tile == agentVideoView_.get()) return 0.0;
        if (&tile == userVideoView_.get()) {
            bool agentInStrip = agentVideoView_->superview().get() == this;
            return (agentInStrip ? agentVideoView_->frame().maxX() : height()) + itemSpacing;
        }
        return std::nullopt;
    default: return std::nullopt;
    }
}

void CallHUD::bringBack(const std::shared_ptr<CameraView>& tile, bool animated) {
    // The placement does the move; it reports back through the tile delegate methods below.
    tilePlacement_->bringBack(tile, animated);
}

void CallHUD::tileWillLeaveFullscreen() {
    // Passing false turns the torch off rather than toggling it, so it is not left on after
    // leaving full screen.
    if (auto client = callManager_->callClient()) toggleTorch(client, false);
}

void CallHUD::tileDidReturnToStrip() { tellShowVideo(); }

void CallHUD::tileWasResetIntoStrip() {
    // Re-renders the current state without animation, so the returned tile's alpha and position
    // match it.
    updateState(false);
    tellShowVideo();
}

}  // namespace QuorvaneSDK
