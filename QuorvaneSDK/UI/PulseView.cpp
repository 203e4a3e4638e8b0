/*
 * Rounds the view's corners to half its shorter side, a disc when square, and lets every touch
 * through.
 */
#include "QuorvaneSDK/UI/PulseView.h"

#include <algorithm>

namespace QuorvaneSDK {

std::shared_ptr<QuorvanePlatform::View> PulseView::hitTest(QuorvanePlatform::Point) { return nullptr; }

void PulseView::layoutSubviews() {
    layer().setCornerRadius(std::min(bounds().width(), bounds().height()) / 2);
    setClipsToBounds(true);
}

}  // namespace QuorvaneSDK
