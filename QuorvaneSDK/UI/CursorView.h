#pragma once

#include <memory>

#include "platform/ui/BezierPath.h"
#include "platform/ui/ShapeLayer.h"
#include "platform/ui/View.h"

namespace QuorvaneSDK {

// The agent's pointer: an arrow whose tip is the view's top-left corner, filled with
// `cursorColor` and outlined with `cursorBorderColor`. It never catches a touch.
class CursorView : public QuorvanePlatform::View {
public:
    explicit CursorView(QuorvanePlatform::Rect frame = {});

    QuorvanePlatform::ViewColor cursorColor() const { return cursorColor_; }
    void setCursorColor(QuorvanePlatform::ViewColor color);
    QuorvanePlatform::ViewColor cursorBorderColor() const { return cursorBorderColor_; }
    void setCursorBorderColor(QuorvanePlatform::ViewColor color);
    const QuorvanePlatform::ShapeLayer& shapeLayer() const { return *shapeLayer_; }

    // The arrow's outline for the current bounds.
    QuorvanePlatform::BezierPath cursorPath() const;

    std::shared_ptr<QuorvanePlatform::View> hitTest(QuorvanePlatform::Point point) override;

protected:
    void layoutSubviews() override;

private:
    void applyColors();

    QuorvanePlatform::ViewColor cursorColor_ = QuorvanePlatform::ViewColor::greenColor();
    QuorvanePlatform::ViewColor cursorBorderColor_ = QuorvanePlatform::ViewColor::whiteColor();
    std::shared_ptr<QuorvanePlatform::ShapeLayer> shapeLayer_ = std::make_shared<QuorvanePlatform::ShapeLayer>();
};

}  // namespace QuorvaneSDK
