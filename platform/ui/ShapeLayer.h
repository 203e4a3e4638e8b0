#pragma once

#include <optional>

#include "platform/ui/BezierPath.h"
#include "platform/ui/Layer.h"

namespace QuorvanePlatform {

// A layer that fills and strokes a recorded path, in its own space.
class ShapeLayer : public Layer {
public:
    std::optional<BezierPath> path;
    // Filled black unless told otherwise; no stroke unless a colour is given.
    std::optional<ViewColor> fillColor = ViewColor::blackColor();
    std::optional<ViewColor> strokeColor;
    double lineWidth = 1;
    LineCap lineCap = LineCap::butt;
    LineJoin lineJoin = LineJoin::miter;

    void draw(cairo_t* context) const override;
};

}  // namespace QuorvanePlatform
