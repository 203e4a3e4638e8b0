#pragma once

#include <memory>

#include "platform/ui/View.h"

namespace QuorvaneSDK {

// The marker of an agent's click: a disc of its background colour. It never catches a touch.
class PulseView : public QuorvanePlatform::View {
public:
    using View::View;

    std::shared_ptr<QuorvanePlatform::View> hitTest(QuorvanePlatform::Point point) override;

protected:
    void layoutSubviews() override;
};

}  // namespace QuorvaneSDK
