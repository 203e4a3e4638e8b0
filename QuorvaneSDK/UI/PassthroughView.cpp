#include "QuorvaneSDK/UI/PassthroughView.h"

namespace QuorvaneSDK {

PassthroughView::PassthroughView(platform::Rect frame) : View(frame) {
    setBackgroundColor(platform::ViewColor::clearColor());
}

std::shared_ptr<platform::View> PassthroughView::hitTest(platform::Point point) {
    auto hit = View::hitTest(point);
    return hit.get() == this ? nullptr : hit;
}

}  // namespace QuorvaneSDK
