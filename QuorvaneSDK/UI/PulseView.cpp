#include "QuorvaneSDK/UI/PulseView.h"

#include <algorithm>

namespace QuorvaneSDK {

std::shared_ptr<platform::View> PulseView::hitTest(platform::Point) { return nullptr; }

void PulseView::layoutSubviews() {
    layer().setCornerRadius(std::min(bounds().width(), bounds().height()) / 2);
    setClipsToBounds(true);
}

}  // namespace QuorvaneSDK
