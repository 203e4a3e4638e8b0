/*
 * A clear view that answers a hit on itself with no view, so the touch passes on while its
 * subviews still get theirs.
 */
#include "QuorvaneSDK/UI/PassthroughView.h"

namespace QuorvaneSDK {

PassthroughView::PassthroughView(QuorvanePlatform::Rect frame) : View(frame) {
    setBackgroundColor(QuorvanePlatform::ViewColor::clearColor());
}

std::shared_ptr<QuorvanePlatform::View> PassthroughView::hitTest(QuorvanePlatform::Point point) {
    auto hit = View::hitTest(point);
    return hit.get() == this ? nullptr : hit;
}

}  // namespace QuorvaneSDK
