#include "QuorvaneSDK/UI/HighlightView.h"

#include <cairo.h>

#include "platform/BezierPath.h"

namespace QuorvaneSDK {

HighlightView::HighlightView(QuorvanePlatform::Rect frame) : View(frame) {
    setBackgroundColor(QuorvanePlatform::ViewColor::clearColor());
}

void HighlightView::setLineWidth(double width) {
    lineWidth_ = width;
    setNeedsDisplay();
}

void HighlightView::setHighlightColor(QuorvanePlatform::ViewColor color) {
    highlightColor_ = color;
    setNeedsDisplay();
}

void HighlightView::setPoints(std::vector<QuorvanePlatform::Point> points) {
    points_ = std::move(points);
    setNeedsDisplay();
}

std::shared_ptr<QuorvanePlatform::View> HighlightView::hitTest(QuorvanePlatform::Point) { return nullptr; }

void HighlightView::draw(cairo_t* context) const {
    if (!context || points_.empty()) return;
    cairo_set_antialias(context, CAIRO_ANTIALIAS_DEFAULT);
    QuorvanePlatform::BezierPath path;
    path.lineWidth = lineWidth_;
    path.lineJoinStyle = QuorvanePlatform::LineJoin::round;
    path.lineCapStyle = QuorvanePlatform::LineCap::round;
    path.move(points_.front());
    for (std::size_t index = 1; index < points_.size(); ++index) path.addLine(points_[index]);
    path.stroke(context, highlightColor_);
}

}  // namespace QuorvaneSDK
