#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "QuorvaneSDK/Models/CoBrowseConfig.h"
#include "QuorvaneSDK/UI/CallHUD.h"
#include "QuorvaneSDK/UI/DraggableView.h"
#include "QuorvaneSDK/UI/TwoStatesButton.h"
#include "platform/call/CallClient.h"
#include "platform/foundation/Cancellable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace QuorvaneSDK {

// The floating card shown while a co-browse session runs: a title strip with the agent's name,
// the hang-up and minimise buttons, and the call strip below. It can be dragged, minimised to a
// 48-point square with the logo, and dims to half opacity after 5 s without a touch. It rises
// from the bottom of its superview when added, and then joins the call when the configuration
// offers one. Hanging up asks first, leaves the call, then runs `onCloseClicked`. Main thread only.
class CoBrowseControlView : public DraggableView, public CallHUDDelegate {
public:
    enum class UIState { minimized, compact, expanded };
    // The panel's size in each state.
    static QuorvanePlatform::Size size(UIState state);

    // Compact, at the origin, inside `parentBounds`. The call strip's calls get their clients
    // from `callClients` (the in-process client when empty).
    static std::shared_ptr<CoBrowseControlView> make(CoBrowseConfig config, QuorvanePlatform::Rect parentBounds,
                                                     QuorvanePlatform::CallClientFactory callClients = {});

    const CoBrowseConfig& config() const { return config_; }

    // Set by the overlay, which forwards them to the core.
    std::function<void(const std::string& uuid)> onCoBrowseParticipantUUIDUpdated;
    std::function<void(const CallInputs& inputs)> onCoBrowseControlsUpdated;
    // The user confirmed the hang-up, and the call was left.
    std::function<void()> onCloseClicked;

    UIState currentUIState() const { return currentUIState_; }
    // Takes effect with updateUIState(from).
    void setCurrentUIState(UIState state) { currentUIState_ = state; }
    // Resizes the panel to `currentUIState` over 0.3 s, coming from `previous`. A change to or
    // from minimized keeps the bottom-right corner in place; the others keep the centre. The
    // result is kept inside `parentBounds`.
    void updateUIState(UIState previous);
    // The title strip, the close button and the call strip show unless minimized.
    void applyUIStateVisibility();
    // Shows `title` upper-cased by Unicode's rules in the title strip, laid out anew.
    void setTitle(std::string_view title);
    // Fits the title to its text, at most the panel's width - 18, centred in the title strip.
    void layoutTitle();
    // Dims the panel to 0.5 after 5 s, unless a touch or the call strip wakes it first.
    void resetInactivityTimer();
    // Asks whether to end the session.
    void closeButtonTapped();

    const std::shared_ptr<QuorvanePlatform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<QuorvanePlatform::Button>& closeButton() const { return closeButton_; }
    // Made on first use.
    std::shared_ptr<QuorvanePlatform::View> darkBackground();
    std::shared_ptr<TwoStatesButton> minimizeButton();
    std::shared_ptr<CallHUD> callHUDView();

    // Any touch on the panel wakes it.
    std::shared_ptr<QuorvanePlatform::View> hitTest(QuorvanePlatform::Point point) override;
    // Added to a superview: rises from its bottom edge, then joins the call.
    void willMoveToSuperview(QuorvanePlatform::View* newSuperview) override;

    void callHUDDidConnect() override;
    void callHUDDidEndCall() override;
    void callHUDDidShowVideo() override;
    void callHUDControlsUpdated(const CallInputs& inputs) override;
    void callHUDParticipantUUIDUpdated(const std::string& uuid) override;

protected:
    CoBrowseControlView(CoBrowseConfig config, QuorvanePlatform::Rect parentBounds,
                        QuorvanePlatform::CallClientFactory callClients);

private:
    void setup();
    void appearFinished();
    // expanded while the call strip shows call controls, else compact.
    UIState restoredState();
    void moveTo(UIState state);
    std::weak_ptr<CoBrowseControlView> weakSelf();

    CoBrowseConfig config_;
    QuorvanePlatform::CallClientFactory callClients_;
    QuorvanePlatform::Cancellable inactivityTimer_;
    UIState currentUIState_ = UIState::compact;
    std::shared_ptr<QuorvanePlatform::View> darkBackground_;
    std::shared_ptr<QuorvanePlatform::Label> titleLabel_;
    std::shared_ptr<QuorvanePlatform::Button> closeButton_;
    std::shared_ptr<TwoStatesButton> minimizeButton_;
    std::shared_ptr<CallHUD> callHUDView_;
    bool callStarted_ = false;
};

std::string toString(CoBrowseControlView::UIState state);

}  // namespace QuorvaneSDK
