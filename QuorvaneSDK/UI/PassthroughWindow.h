#pragma once

#include <memory>

#include "platform/Window.h"

namespace QuorvaneSDK {

// A window that catches touches only on its subviews' content: where it would answer itself, it
// answers no view, and the application routes the touch to the windows below.
class PassthroughWindow : public platform::Window {
public:
    using Window::Window;

    std::shared_ptr<platform::View> hitTest(platform::Point point) override;
};

}  // namespace QuorvaneSDK
