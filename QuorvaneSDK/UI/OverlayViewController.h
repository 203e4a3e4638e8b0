#pragma once

#include <memory>
#include <optional>
#include <string>

#include "QuorvaneSDK/Models/CoBrowseControlState.h"
#include "QuorvaneSDK/UI/Overlay.h"
#include "QuorvaneSDK/UI/PassthroughView.h"
#include "QuorvaneSDK/UI/PassthroughWindow.h"
#include "platform/call/CallClient.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/VisualEffectView.h"

namespace QuorvaneSDK {

class AgentDrawingView;
class CoBrowseControlView;

// The SDK's own window above the application's windows (2000 above the alert level) and its
// root controller. Its root view lets every touch that misses the SDK's controls through to the
// application below. It shows the session's control panel with the agent's drawing layer above
// it, and presents content (the invitation dialog) full screen over a dark blur. Main thread
// only; make it with std::make_shared.
class OverlayViewController final : public QuorvanePlatform::ViewController, public Overlay {
public:
    // The panel is placed and dragged inside the root view's bounds inset by these.
    static const QuorvanePlatform::EdgeInsets& controlInsets();
    // How long the panel fades out before it is removed.
    static constexpr double hideDuration = 0.3;

    // The panels' calls get their clients from `callClients` (the in-process client when empty).
    explicit OverlayViewController(QuorvanePlatform::CallClientFactory callClients = {});

    // Opens the window unless one is open, the size of the first window scene's screen and
    // following it; without a window scene there is none.
    void setupOverlayWindow() override;
    // Hides the window and lets it go.
    void closeOverlayWindow() override;
    void setCallbacks(Callbacks callbacks) override;
    // Shows the panel for a running session (one panel, whose title follows the latest agent
    // name) or fades it out and removes it with the drawing layer.
    void setCoBrowseControlState(const CoBrowseControlState& state) override;
    bool isPresenting() const override;
    // The invitation dialog for `info`, in its hosting controller.
    void present(IncomingCoBrowseInfo info) override;
    void dismissPresented() override;
    std::shared_ptr<AgentDrawing> agentDrawing() const override;
    // The panel's frame united with the frames of the video tiles lying over the root view.
    std::optional<QuorvanePlatform::Rect> hudFrame() const override;
    std::optional<std::string> windowId() const override;

    using ViewController::present;
    // Shows `controller` full screen over the blur, first opening a new window when the root
    // view is in none.
    void present(std::shared_ptr<QuorvanePlatform::ViewController> controller);
    // Adds a fresh dark blur over the root view's content, or removes it.
    void setBlurVisible(bool visible);

    const std::shared_ptr<PassthroughWindow>& overlayWindow() const { return overlayWindow_; }
    std::shared_ptr<PassthroughView> passThroughView() const { return passThroughView_.lock(); }
    std::shared_ptr<QuorvanePlatform::VisualEffectView> blurredView() const { return blurredView_.lock(); }
    std::shared_ptr<CoBrowseControlView> controlView() const { return controlView_.lock(); }
    std::shared_ptr<AgentDrawingView> agentDrawingView() const { return agentDrawingView_.lock(); }
    const CoBrowseControlState& coBrowseControlState() const { return coBrowseControlState_; }
    const Callbacks& callbacks() const { return callbacks_; }

    // Keeps the panel inside the new area and puts stray video tiles back into its call strip.
    void viewDidLayoutSubviews() override;

protected:
    std::shared_ptr<QuorvanePlatform::View> loadView() override;

private:
    void showCoBrowseControl(const CoBrowseConfig& config);
    void hideCoBrowseControl();
    // Takes these views from the root view, and from the fields that still name them.
    void removeSessionViews(const std::shared_ptr<CoBrowseControlView>& panel,
                            const std::shared_ptr<AgentDrawingView>& drawing);
    QuorvanePlatform::Rect controlArea();
    std::weak_ptr<OverlayViewController> weakSelf();

    QuorvanePlatform::CallClientFactory callClients_;
    std::shared_ptr<PassthroughWindow> overlayWindow_;
    std::weak_ptr<PassthroughView> passThroughView_;
    std::weak_ptr<QuorvanePlatform::VisualEffectView> blurredView_;
    std::weak_ptr<CoBrowseControlView> controlView_;
    std::weak_ptr<AgentDrawingView> agentDrawingView_;
    // The panel being faded out, until its removal.
    std::weak_ptr<CoBrowseControlView> fadingControlView_;
    Callbacks callbacks_;
    CoBrowseControlState coBrowseControlState_ = CoBrowseControlState::hidden();
};

}  // namespace QuorvaneSDK
