/*
 * Draws the agent's pointer arrow with a shape layer that the constructor adds to the view's
 * layer. Each colour setter stores its colour and copies both colours onto the layer, then asks
 * for layout. Layout rebuilds the arrow's path from the current bounds.
 */
#include "QuorvaneSDK/UI/CursorView.h"

namespace QuorvaneSDK {

CursorView::CursorView(QuorvanePlatform::Rect frame) : View(frame) {
    layer().addSublayer(shapeLayer_);
    applyColors();
}

void CursorView::setCursorColor(QuorvanePlatform::ViewColor color) {
    cursorColor_ = color;
    applyColors();
}

void CursorView::setCursorBorderColor(QuorvanePlatform::ViewColor color) {
    cursorBorderColor_ = color;
    applyColors();
}

void CursorView::applyColors() {
    shapeLayer_->fillColor = cursorColor_;
    shapeLayer_->strokeColor = cursorBorderColor_;
    shapeLayer_->lineWidth = 1;
    setNeedsLayout();
}

QuorvanePlatform::BezierPath CursorView::cursorPath() const {
    auto area = bounds();
    double minX = area.minX(), minY = area.minY(), maxX = area.maxX(), maxY = area.maxY();
    QuorvanePlatform::BezierPath path;
    path.move({minX, minY});
    // The first edge runs from the tip at the top-left corner to 6 above the bottom-right corner.
    // With 20 by 30 bounds at the origin, it ends at (20, 24).
    path.addLine({maxX, maxY - 6});
    path.addQuadCurve({maxX - 2, maxY - 4}, {maxX, maxY - 4});
    path.addLine({minX + 4, maxY});
    path.addQuadCurve({minX + 2, maxY - 2}, {minX + 2, maxY});
    path.addLine({minX, minY});
    path.close();
    return path;
}

std::shared_ptr<QuorvanePlatform::View> CursorView::hitTest(QuorvanePlatform::Point) { return nullptr; }

void CursorView::layoutSubviews() { shapeLayer_->path = cursorPath(); }

}  // namespace QuorvaneSDK
