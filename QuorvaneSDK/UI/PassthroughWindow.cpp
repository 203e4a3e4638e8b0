/*
 * Hit testing that returns no view wherever the window itself was hit.
 */
#include "QuorvaneSDK/UI/PassthroughWindow.h"

namespace QuorvaneSDK {

std::shared_ptr<QuorvanePlatform::View> PassthroughWindow::hitTest(QuorvanePlatform::Point point) {
    auto hit = Window::hitTest(point);
    return hit.get() == this ? nullptr : hit;
}

}  // namespace QuorvaneSDK
