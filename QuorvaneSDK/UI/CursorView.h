#pragma once

#include <memory>

#include "platform/BezierPath.h"
#include "platform/ShapeLayer.h"
#include "platform/View.h"

namespace QuorvaneSDK {

// The agent's pointer: an arrow whose tip is the view's top-left corner, filled with
// `cursorColor` and outlined with `cursorBorderColor`. It never catches a touch.
class CursorView : public platform::View {
public:
    explicit CursorView(platform::Rect frame = {});

    platform::ViewColor cursorColor() const { return cursorColor_; }
    void setCursorColor(platform::ViewColor color);
    platform::ViewColor cursorBorderColor() const { return cursorBorderColor_; }
    void setCursorBorderColor(platform::ViewColor color);
    const platform::ShapeLayer& shapeLayer() const { return *shapeLayer_; }

    // The arrow's outline for the current bounds.
    platform::BezierPath cursorPath() const;

    std::shared_ptr<platform::View> hitTest(platform::Point point) override;

protected:
    void layoutSubviews() override;

private:
    void applyColors();

    platform::ViewColor cursorColor_ = platform::ViewColor::greenColor();
    platform::ViewColor cursorBorderColor_ = platform::ViewColor::whiteColor();
    std::shared_ptr<platform::ShapeLayer> shapeLayer_ = std::make_shared<platform::ShapeLayer>();
};

}  // namespace QuorvaneSDK
