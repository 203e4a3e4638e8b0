/*
 * Implements the overlay: a full-screen pass-through window whose root controller holds the
 * session panel, the agent's drawing layer, and full-screen presentations over a blur. The window
 * is opened on demand, and present reopens it when the root view has lost its window. The session
 * views are held only weakly; removing them from the root view ends them. fadingControlView_ lets
 * a session that starts during a fade-out replace the old panel. The panel's callbacks capture a
 * weak self, so a panel that outlives the controller calls nothing.
 */
#include "QuorvaneSDK/UI/OverlayViewController.h"

#include <algorithm>

#include "QuorvaneSDK/UI/AgentDrawingView.h"
#include "QuorvaneSDK/UI/CameraView.h"
#include "QuorvaneSDK/UI/CoBrowseControlView.h"
#include "QuorvaneSDK/UI/IncomingCoBrowseDialog.h"
#include "platform/ui/Application.h"

namespace QuorvaneSDK {
namespace {

// The smallest rectangle holding both: {0,0,10,10} and {5,5,10,10} give origin 0,0 with width
// max(10,15)-0 = 15 and height 15.
QuorvanePlatform::Rect united(const QuorvanePlatform::Rect& a, const QuorvanePlatform::Rect& b) {
    double minX = std::min(a.minX(), b.minX());
    double minY = std::min(a.minY(), b.minY());
    return {{minX, minY}, {std::max(a.maxX(), b.maxX()) - minX, std::max(a.maxY(), b.maxY()) - minY}};
}

}  // namespace

// A function-local static: it is built once, on the first call, and every caller gets the same
// object.
const QuorvanePlatform::EdgeInsets& OverlayViewController::controlInsets() {
    static const QuorvanePlatform::EdgeInsets insets{80, 20, 50, 20};
    return insets;
}

OverlayViewController::OverlayViewController(QuorvanePlatform::CallClientFactory callClients)
    : callClients_(std::move(callClients)) {}

// shared_from_this needs the controller to be owned by a shared_ptr already. The static cast holds
// because the object is an OverlayViewController.
std::weak_ptr<OverlayViewController> OverlayViewController::weakSelf() {
    return std::static_pointer_cast<OverlayViewController>(shared_from_this());
}

// Kept here only weakly; the strong reference is the view returned.
std::shared_ptr<QuorvanePlatform::View> OverlayViewController::loadView() {
    auto root = std::make_shared<PassthroughView>();
    passThroughView_ = root;
    return root;
}

// --- the window ----------------------------------------------------------------------------

void OverlayViewController::setupOverlayWindow() {
    // A second call does nothing while a window is held, even if that window no longer shows the
    // root view; present handles that case by closing first.
    if (overlayWindow_) return;
    auto scenes = QuorvanePlatform::Application::shared().connectedScenes();
    // Only the first connected scene is tried. With no scene, or one that is not a window scene,
    // no window is made, and a later call tries again.
    auto scene = scenes.empty() ? nullptr : std::dynamic_pointer_cast<QuorvanePlatform::WindowScene>(scenes.front());
    if (!scene) return;
    // As large as the scene's screen, and following it when the screen changes size (or, on a
    // screen the host gave no size, when the host's windows appear or change size).
    auto window = std::make_shared<PassthroughWindow>(scene->screen()->bounds());
    window->setFillsScreen(true);
    // The window holds this controller; closeOverlayWindow breaks that link by clearing the root
    // controller.
    window->setRootViewController(shared_from_this());
    window->setWindowLevel(QuorvanePlatform::WindowLevel::alert + 2000);
    window->setHidden(false);
    window->setWindowScene(scene);
    overlayWindow_ = std::move(window);
}

void OverlayViewController::closeOverlayWindow() {
    // What is presented leaves with the window: kept, it would bar every later presentation.
    if (presentedViewController()) {
        setBlurVisible(false);
        // Not animated, since the window is hidden just after.
        dismiss(false);
    }
    // Reached even with no window, so a presentation is cleared either way.
    if (!overlayWindow_) return;
    overlayWindow_->setHidden(true);
    // The window lets go of the root view too, so that the view is in no window even while
    // someone else still holds the old one, and the two no longer hold each other.
    overlayWindow_->setRootViewController(nullptr);
    overlayWindow_.reset();
}

std::optional<std::string> OverlayViewController::windowId() const {
    // Empty while the window is closed or was never made, as when there is no window scene.
    if (!overlayWindow_) return std::nullopt;
    return overlayWindow_->identifier();
}

// --- presenting ------------------------------------------------------------------------------

bool OverlayViewController::isPresenting() const { return presentedViewController() != nullptr; }

void OverlayViewController::present(IncomingCoBrowseInfo info) {
    present(makeIncomingCoBrowseDialogController(std::move(info)));
}

void OverlayViewController::present(std::shared_ptr<QuorvanePlatform::ViewController> controller) {
    // Closing before setting up matters: setupOverlayWindow alone returns early while
    // overlayWindow_ is still set, even though that window no longer holds the root view.
    if (!view()->window()) {
        closeOverlayWindow();
        setupOverlayWindow();
    }
    // Over full screen keeps the root view, with its panel and blur, beneath the presented
    // content; the clear background lets the blur show through.
    controller->setModalPresentationStyle(QuorvanePlatform::ModalPresentationStyle::overFullScreen);
    controller->view()->setBackgroundColor(QuorvanePlatform::ViewColor::clearColor());
    // This replaces any existing blur, so repeated presents leave a single blur.
    setBlurVisible(true);
    ViewController::present(std::move(controller), true);
}

void OverlayViewController::dismissPresented() {
    // The blur goes at once, not after the animated dismissal.
    setBlurVisible(false);
    dismiss(true);
}

void OverlayViewController::setBlurVisible(bool visible) {
    // The current blur is always dropped first, so two calls with true leave exactly one blur,
    // sized to the root's present bounds.
    if (auto blur = blurredView()) blur->removeFromSuperview();
    blurredView_.reset();
    if (!visible) return;
    auto root = view();
    auto blur = std::make_shared<QuorvanePlatform::VisualEffectView>(
        QuorvanePlatform::BlurEffect{QuorvanePlatform::BlurEffect::Style::dark}, root->bounds());
    // Flexible width and height keep the blur covering the root view as it resizes.
    blur->setAutoresizingMask(QuorvanePlatform::AutoresizingMask::flexibleWidth |
                              QuorvanePlatform::AutoresizingMask::flexibleHeight);
    root->addSubview(blur);
    blurredView_ = blur;
}

// --- the session's panel and drawing layer --------------------------------------------------

void OverlayViewController::setCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }

void OverlayViewController::setCoBrowseControlState(const CoBrowseControlState& state) {
    // Stored before acting, so coBrowseControlState() reflects the latest state, hidden ones
    // included.
    coBrowseControlState_ = state;
    if (state.kind == CoBrowseControlState::Kind::hidden) {
        hideCoBrowseControl();
        return;
    }
    // A visible state with no config still gets a panel, built from a default config.
    auto config = state.config.value_or(CoBrowseConfig{});
    showCoBrowseControl(config);
    // The title is set on every visible state, including when showCoBrowseControl kept the
    // existing panel. This is how the title follows the latest agent name; with no name it reads
    // "Cobrowsing".
    if (auto panel = controlView()) { panel->setTitle(config.agentName.value_or("Cobrowsing")); }
}

// Computed from the current bounds on each call, so it follows the root view's size.
QuorvanePlatform::Rect OverlayViewController::controlArea() { return view()->bounds().inset(controlInsets()); }

void OverlayViewController::showCoBrowseControl(const CoBrowseConfig& config) {
    if (auto panel = controlView()) {
        // A live panel that is not fading is kept as it is, which leaves one panel per session.
        if (panel != fadingControlView_.lock()) return;
        // A session that starts while the last one's panel fades out gets a panel of its own:
        // the fading one would be removed under it, leaving the session without a visible sign.
        removeSessionViews(panel, agentDrawingView());
    }
    auto root = view();
    auto panel = CoBrowseControlView::make(config, controlArea(), callClients_);
    auto weak = weakSelf();
    // The callbacks are read when the user acts, so a setCallbacks made after the panel exists
    // still takes effect.
    panel->onCloseClicked = [weak] {
        auto self = weak.lock();
        if (self && self->callbacks_.onCoBrowseControlClicked) self->callbacks_.onCoBrowseControlClicked();
    };
    panel->onCoBrowseParticipantUUIDUpdated = [weak](const std::string& uuid) {
        auto self = weak.lock();
        if (self && self->callbacks_.onCoBrowseUserParticipantUUIDUpdated) {
            self->callbacks_.onCoBrowseUserParticipantUUIDUpdated(uuid);
        }
    };
    panel->onCoBrowseControlsUpdated = [weak](const CallInputs& inputs) {
        auto self = weak.lock();
        if (self && self->callbacks_.onCoBrowseControlsUpdated) self->callbacks_.onCoBrowseControlsUpdated(inputs);
    };
    root->addSubview(panel);
    controlView_ = panel;

    // The drawing layer covers the whole root view and resizes with it; it is not confined to the
    // control area.
    auto drawing = std::make_shared<AgentDrawingView>(root->bounds());
    drawing->setAutoresizingMask(QuorvanePlatform::AutoresizingMask::flexibleWidth |
                                 QuorvanePlatform::AutoresizingMask::flexibleHeight);
    root->addSubview(drawing);
    agentDrawingView_ = drawing;
}

void OverlayViewController::hideCoBrowseControl() {
    auto panel = controlView();
    // Marked as fading, so a session that starts before the fade ends replaces this panel instead
    // of reusing it. With no panel, the completion still removes the drawing layer.
    fadingControlView_ = panel;
    QuorvanePlatform::View::animate(
        hideDuration,
        [panel] {
        if (panel) panel->setAlpha(0);
        },
        [weak = weakSelf(), weakPanel = std::weak_ptr(panel), weakDrawing = std::weak_ptr(agentDrawingView())](bool) {
        if (auto self = weak.lock()) self->removeSessionViews(weakPanel.lock(), weakDrawing.lock());
    });
}

void OverlayViewController::removeSessionViews(const std::shared_ptr<CoBrowseControlView>& panel,
                                               const std::shared_ptr<AgentDrawingView>& drawing) {
    if (panel) panel->removeFromSuperview();
    if (drawing) drawing->removeFromSuperview();
    // Each field is cleared only while it still names the view being removed, so removing an old
    // panel never forgets a newer one.
    if (controlView() == panel) controlView_.reset();
    if (agentDrawingView() == drawing) agentDrawingView_.reset();
}

// Empty while no session is shown.
std::shared_ptr<AgentDrawing> OverlayViewController::agentDrawing() const { return agentDrawingView(); }

std::optional<QuorvanePlatform::Rect> OverlayViewController::hudFrame() const {
    auto panel = controlView();
    if (!panel) return std::nullopt;
    auto frame = panel->frame();
    if (auto root = passThroughView()) {
        // Only CameraViews that are direct subviews of the root view are united; tiles still
        // inside the panel are not looked at.
        for (const auto& subview : root->subviews()) {
            if (dynamic_cast<const CameraView*>(subview.get())) frame = united(subview->frame(), frame);
        }
    }
    return frame;
}

void OverlayViewController::viewDidLayoutSubviews() {
    auto area = controlArea();
    auto panel = controlView();
    // Nothing happens without a panel, or when the area is unchanged since the last layout, so
    // repeated layout passes do not move the panel again.
    if (!panel || panel->parentBounds() == area) return;
    panel->setParentBounds(area);
    // The panel's centre pulled back inside the new area; the panel moves, animated, only if that
    // changes it.
    auto center = panel->clampedCenter();
    if (center != panel->center()) {
        QuorvanePlatform::View::animate(panel->animationSpeed(), [panel, center] { panel->setCenter(center); });
    }
    auto strip = panel->callHUDView();
    for (const auto& tile : {strip->userVideoView(), strip->agentVideoView()}) {
        // Tiles out of fullscreen mode that sit outside the strip go back into it without
        // animation; a fullscreen tile stays where it is.
        if (!tile->videoViewFullscreenMode() && tile->superview() != strip) strip->bringBack(tile, false);
    }
}

}  // namespace QuorvaneSDK
