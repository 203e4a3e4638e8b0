#pragma once

#include <memory>
#include <string>

#include "platform/View.h"

namespace platform {

// The view at the top of a hierarchy shown on the screen, stacked with the other windows of its
// scene by `windowLevel`. Its content is its root view, when it has one.
class Window : public View {
public:
    explicit Window(Rect frame = {});

    // Made once per window, so that a window can be named without holding it.
    const std::string& identifier() const { return identifier_; }

    double windowLevel() const { return windowLevel_; }
    void setWindowLevel(double level) { windowLevel_ = level; }

    std::shared_ptr<View> rootView() const { return rootView_; }
    // Replaces the previous root view, which leaves the window; the new one fills the window.
    void setRootView(std::shared_ptr<View> view);

private:
    const std::string identifier_;
    double windowLevel_ = 0;
    std::shared_ptr<View> rootView_;
};

}  // namespace platform
