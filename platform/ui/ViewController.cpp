/*
 * Creates a controller's view lazily and attaches it, replaces that view where it sits, and
 * presents or dismisses other controllers over the window. Each controller keeps a strong pointer
 * to its presented controller and a weak pointer back to its presenter, so presentations form a
 * chain that dismissal takes down from the innermost end. Transitions are not animated: views come
 * and go at once, and only completions wait on View::animate.
 */
#include "platform/ui/ViewController.h"

#include "platform/foundation/Log.h"
#include "platform/ui/Window.h"

namespace QuorvanePlatform {
namespace {

constexpr double transitionDuration = 0.3;

void runCompletion(bool animated, std::function<void()> completion) {
    // No animations are passed; the completion waits 0.3 s, or 0 s, on the main run loop, so it
    // never runs inside this call. The finished flag is ignored.
    View::animate(animated ? transitionDuration : 0, nullptr, [completion = std::move(completion)](bool) {
        if (completion) completion();
    });
}

}  // namespace

ViewController::~ViewController() {
    if (view_) view_->viewController_.reset();
}

std::shared_ptr<View> ViewController::view() {
    // adoptView runs before viewDidLoad, so a viewDidLoad that calls view() gets the stored view
    // instead of loading again.
    if (!view_) {
        adoptView(loadView());
        viewDidLoad();
    }
    return view_;
}

void ViewController::setView(std::shared_ptr<View> view) {
    auto previous = view_;
    adoptView(view ? view : loadView());
    // Nothing to move when no view was loaded or the same view was passed. A view given here does
    // not get viewDidLoad.
    if (!previous || previous == view_) return;
    previous->viewController_.reset();
    auto parent = previous->superview();
    auto* window = dynamic_cast<Window*>(parent.get());
    if (window && window->rootView() == previous) {
        window->setRootView(view_);
    } else if (parent) {
        // The new view takes the old frame but is appended on top of its siblings, not at the old
        // one's index.
        view_->setFrame(previous->frame());
        previous->removeFromSuperview();
        parent->addSubview(view_);
    }
}

void ViewController::adoptView(const std::shared_ptr<View>& view) {
    view_ = view;
    // Needs this controller to be owned by a shared pointer; otherwise the weak link is empty.
    view_->viewController_ = weak_from_this();
    view_->setNeedsLayout();
}

std::shared_ptr<View> ViewController::loadView() { return std::make_shared<View>(); }

void ViewController::present(std::shared_ptr<ViewController> controller, bool animated,
                             std::function<void()> completion) {
    if (!controller || controller.get() == this) return;
    if (presented_) {
        QLOG_WARNING("Refused to present: a view controller is already presented");
        return;
    }
    if (controller->presentingViewController()) {
        QLOG_WARNING("Refused to present: the view controller is already presented elsewhere");
        return;
    }
    auto window = view()->window();
    if (!window) {
        QLOG_WARNING("Refused to present: the presenting view is in no window");
        return;
    }
    // The links are set before controller->view(), so its viewDidLoad already sees its presenter.
    presented_ = controller;
    controller->presenting_ = weak_from_this();
    auto shown = controller->view();
    shown->setFrame(window->bounds());
    // With these masks the shown view keeps filling the window when the window's size changes.
    shown->setAutoresizingMask(AutoresizingMask::flexibleWidth | AutoresizingMask::flexibleHeight);
    window->addSubview(shown);
    runCompletion(animated, std::move(completion));
}

void ViewController::dismiss(bool animated, std::function<void()> completion) {
    if (presented_) {
        removePresentedChain();
    } else if (auto presenter = presentingViewController()) {
        presenter->removePresentedChain();
    } else {
        // With nothing to dismiss, the completion is dropped.
        return;
    }
    runCompletion(animated, std::move(completion));
}

void ViewController::removePresentedChain() {
    auto presented = std::move(presented_);
    presented_.reset();
    if (!presented) return;
    // Recursion empties the chain from the innermost end. Clearing presenting_ lets present()
    // accept that controller again.
    presented->removePresentedChain();
    presented->presenting_.reset();
    if (presented->view_) presented->view_->removeFromSuperview();
}

}  // namespace QuorvanePlatform
