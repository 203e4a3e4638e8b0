#pragma once

#include <memory>

#include "platform/ui/Window.h"

namespace QuorvaneSDK {

// A window that catches touches only on its subviews' content: where it would answer itself, it
// answers no view, and the application routes the touch to the windows below.
class PassthroughWindow : public QuorvanePlatform::Window {
public:
    using Window::Window;

    std::shared_ptr<QuorvanePlatform::View> hitTest(QuorvanePlatform::Point point) override;
};

}  // namespace QuorvaneSDK
