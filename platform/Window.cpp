/*
 * Gives each window a fresh identifier and swaps its root view, which is sized to the window's
 * bounds.
 */
#include "platform/Window.h"

#include "platform/UUID.h"

namespace platform {

Window::Window(Rect frame) : View(frame), identifier_(makeUUIDString()) {}

void Window::setRootView(std::shared_ptr<View> view) {
    // The old root is detached only while it is still this window's subview, so a view that has
    // since moved elsewhere stays put.
    if (rootView_ && rootView_->superview().get() == this) rootView_->removeFromSuperview();
    rootView_ = std::move(view);
    if (!rootView_) return;
    rootView_->setFrame(bounds());
    addSubview(rootView_);
}

}  // namespace platform
