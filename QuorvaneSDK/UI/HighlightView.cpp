#include "QuorvaneSDK/UI/HighlightView.h"

#include <cairo.h>

#include <algorithm>

#include "platform/ui/BezierPath.h"

namespace QuorvaneSDK {
namespace {

// The line segments of one piece of a drawn stroke.
constexpr std::size_t pieceSegments = 64;

}  // namespace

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
    if (!context || points_.size() < 2) return;
    cairo_set_antialias(context, CAIRO_ANTIALIAS_DEFAULT);
    // Cairo's cost for one path grows faster than its length where the path crosses itself, as a
    // long stroke does, so the stroke goes down in short pieces. They are drawn opaque into a
    // group laid on with the colour's alpha: overlapping pieces then look as the one stroke with
    // round joins, with no darker spot where they meet.
    auto opaque = highlightColor_;
    opaque.alpha = 1;
    cairo_push_group(context);
    for (std::size_t first = 0; first + 1 < points_.size(); first += pieceSegments) {
        QuorvanePlatform::BezierPath piece;
        piece.lineWidth = lineWidth_;
        piece.lineJoinStyle = QuorvanePlatform::LineJoin::round;
        piece.lineCapStyle = QuorvanePlatform::LineCap::round;
        piece.move(points_[first]);
        std::size_t end = std::min(first + pieceSegments, points_.size() - 1);
        for (std::size_t index = first + 1; index <= end; ++index) piece.addLine(points_[index]);
        piece.stroke(context, opaque);
    }
    cairo_pop_group_to_source(context);
    cairo_paint_with_alpha(context, highlightColor_.alpha);
}

}  // namespace QuorvaneSDK
