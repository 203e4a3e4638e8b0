/*
 * Fills the path when a fill colour is set, then strokes it on top when a stroke colour is set.
 */
#include "platform/ui/ShapeLayer.h"

namespace QuorvanePlatform {

void ShapeLayer::draw(cairo_t* context) const {
    if (!path) return;
    if (fillColor) path->fill(context, *fillColor);
    if (!strokeColor) return;
    // A copy takes the line settings, so the stored path is left as it was.
    BezierPath stroked = *path;
    stroked.lineWidth = lineWidth;
    stroked.lineCapStyle = lineCap;
    stroked.lineJoinStyle = lineJoin;
    stroked.stroke(context, *strokeColor);
}

}  // namespace QuorvanePlatform
