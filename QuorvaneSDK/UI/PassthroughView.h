#pragma once

#include <memory>

#include "platform/ui/View.h"

namespace QuorvaneSDK {

// A view that catches touches only on its subviews: a touch on the view itself is answered with
// no view, so it reaches whatever lies below. Clear unless told otherwise.
class PassthroughView : public QuorvanePlatform::View {
public:
    explicit PassthroughView(QuorvanePlatform::Rect frame = {});

    std::shared_ptr<QuorvanePlatform::View> hitTest(QuorvanePlatform::Point point) override;
};

}  // namespace QuorvaneSDK
