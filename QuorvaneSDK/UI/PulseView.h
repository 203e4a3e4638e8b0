#pragma once

#include <memory>

#include "platform/View.h"

namespace QuorvaneSDK {

// The marker of an agent's click: a disc of its background colour. It never catches a touch.
class PulseView : public platform::View {
public:
    using View::View;

    std::shared_ptr<platform::View> hitTest(platform::Point point) override;

protected:
    void layoutSubviews() override;
};

}  // namespace QuorvaneSDK
