/*
 * Delivers a window's touch events and keeps its root view, its scene and the process-wide event
 * monitor. deliver stores the hit-tested view on each touch as it begins, then hands every phase
 * to the recognisers that recognizersFor collects and to that view. Once a recogniser takes the
 * touches, the view gets a cancellation instead. sendEvent runs the monitor afterwards.
 */
#include "platform/ui/Window.h"

#include <mutex>

#include "platform/foundation/UUID.h"
#include "platform/ui/Application.h"
#include "platform/ui/Control.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/ViewController.h"

namespace QuorvanePlatform {
namespace {

// Guards the monitor below; sendEvent only copies it while holding the lock.
std::mutex monitorMutex;
Window::EventMonitor& eventMonitor() {
    static Window::EventMonitor monitor;
    return monitor;
}

// The recognisers that see a touch on `view`: its own and its ancestors'. A tap on a control is
// the control's: tap recognisers of its ancestors leave it alone.
std::vector<std::shared_ptr<GestureRecognizer>> recognizersFor(const std::shared_ptr<View>& view) {
    bool onControl = dynamic_cast<Control*>(view.get()) != nullptr;
    std::vector<std::shared_ptr<GestureRecognizer>> found;
    for (auto current = view; current; current = current->superview()) {
        for (const auto& recognizer : current->gestureRecognizers()) {
            if (!recognizer->isEnabled()) continue;
            bool isTap = dynamic_cast<TapGestureRecognizer*>(recognizer.get()) != nullptr;
            // For a touch on a control, tap recognisers of its ancestors are skipped, while its
            // own recognisers and every non-tap recogniser stay; they are listed from the view
            // outward.
            if (onControl && isTap && current != view) continue;
            found.push_back(recognizer);
        }
    }
    return found;
}

void deliverToRecognizer(GestureRecognizer& recognizer, const Touch& touch) {
    switch (touch.phase()) {
    case TouchPhase::began: recognizer.touchesBegan(touch); break;
    case TouchPhase::moved: recognizer.touchesMoved(touch); break;
    case TouchPhase::ended: recognizer.touchesEnded(touch); break;
    case TouchPhase::cancelled: recognizer.touchesCancelled(touch); break;
    case TouchPhase::stationary: break;
    }
}

void deliverToView(View& view, const std::shared_ptr<Touch>& touch, const Event& event) {
    std::vector<std::shared_ptr<Touch>> touches{touch};
    switch (touch->phase()) {
    case TouchPhase::began: view.touchesBegan(touches, event); break;
    case TouchPhase::moved: view.touchesMoved(touches, event); break;
    case TouchPhase::ended: view.touchesEnded(touches, event); break;
    case TouchPhase::cancelled: view.touchesCancelled(touches, event); break;
    case TouchPhase::stationary: break;
    }
}

}  // namespace

Window::Window(Rect frame) : View(frame), identifier_(makeUUIDString()) {}

Window::~Window() = default;

void Window::setRootView(std::shared_ptr<View> view) {
    // The old root is detached only while this window is still its parent, so a root already moved
    // elsewhere stays there.
    if (rootView_ && rootView_->superview().get() == this) rootView_->removeFromSuperview();
    rootView_ = std::move(view);
    if (!rootView_) return;
    rootView_->setFrame(bounds());
    rootView_->setAutoresizingMask(AutoresizingMask::flexibleWidth | AutoresizingMask::flexibleHeight);
    addSubview(rootView_);
}

void Window::setRootViewController(std::shared_ptr<ViewController> controller) {
    rootViewController_ = std::move(controller);
    setRootView(rootViewController_ ? rootViewController_->view() : nullptr);
}

void Window::setWindowScene(const std::shared_ptr<WindowScene>& scene) {
    // Requires the window to be held by a shared pointer already.
    auto self = std::static_pointer_cast<Window>(shared_from_this());
    // The previous scene is left first, so setting the same scene again removes the window and
    // then adds it back.
    if (auto previous = scene_.lock()) previous->removeWindow(*this);
    scene_ = scene;
    if (scene) scene->addWindow(self);
}

void Window::setFillsScreen(bool fills) {
    fillsScreen_ = fills;
    if (auto scene = windowScene()) scene->screen()->windowsChanged();
}

void Window::layoutSubviews() {
    View::layoutSubviews();
    if (auto scene = windowScene()) scene->screen()->windowsChanged();
}

void Window::setWindowSafeAreaInsets(const EdgeInsets& insets) {
    safeAreaInsets_ = insets;
    setNeedsLayout();
    if (rootView_) rootView_->setNeedsLayout();
}

void Window::sendEvent(const Event& event) {
    deliver(event);
    // The monitor is copied under the lock and called after the lock is released, so a monitor
    // that installs or removes a monitor does not block on the mutex.
    EventMonitor monitor;
    {
        std::lock_guard lock(monitorMutex);
        monitor = eventMonitor();
    }
    if (monitor) monitor(*this, event);
}

void Window::deliver(const Event& event) {
    auto self = std::static_pointer_cast<Window>(shared_from_this());
    for (const auto& touch : event.allTouches()) {
        // Only a beginning touch without a view is hit-tested; later phases reuse the stored view,
        // so a touch stays with the view it began on. A touch whose hit test finds nothing is
        // skipped.
        if (touch->phase() == TouchPhase::began && !touch->view()) {
            touch->setWindow(self);
            touch->setView(hitTest(touch->locationInWindow()));
        }
        auto view = touch->view();
        if (!view) continue;
        auto recognizers = recognizersFor(view);
        bool taken = false;
        for (const auto& recognizer : recognizers) {
            deliverToRecognizer(*recognizer, *touch);
            // Every recogniser still gets the phase after one of them has taken the touches.
            taken = taken || recognizer->hasTakenTouches();
        }
        if (!touch->isCancelledForView()) {
            // A take seen on the began phase does not cancel, so the view still gets touchesBegan;
            // from a later phase the view gets one touchesCancelled, and the mark withholds the
            // rest of that touch.
            if (taken && touch->phase() != TouchPhase::began) {
                touch->setCancelledForView();
                view->touchesCancelled({touch}, event);
            } else {
                deliverToView(*view, touch, event);
            }
        }
        // Recognisers reset when each touch ends, so the next touch finds them fresh.
        if (touch->phase() == TouchPhase::ended || touch->phase() == TouchPhase::cancelled) {
            for (const auto& recognizer : recognizers) recognizer->reset();
        }
    }
}

void Window::setEventMonitor(EventMonitor monitor) {
    std::lock_guard lock(monitorMutex);
    eventMonitor() = std::move(monitor);
}

bool Window::hasEventMonitor() {
    std::lock_guard lock(monitorMutex);
    return static_cast<bool>(eventMonitor());
}

}  // namespace QuorvanePlatform
