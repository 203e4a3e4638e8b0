#include "QuorvaneSDK/UI/PassthroughWindow.h"

namespace QuorvaneSDK {

std::shared_ptr<platform::View> PassthroughWindow::hitTest(platform::Point point) {
    auto hit = Window::hitTest(point);
    return hit.get() == this ? nullptr : hit;
}

}  // namespace QuorvaneSDK
