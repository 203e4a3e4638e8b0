/*
 * Draws a visual effect as a flat translucent wash over the view's bounds, its colour chosen by
 * the effect's style, and creates the content subview on first request; with no effect nothing is
 * drawn.
 */
#include "platform/ui/VisualEffectView.h"

#include <cairo.h>

namespace QuorvanePlatform {

VisualEffectView::VisualEffectView(std::optional<BlurEffect> effect, Rect frame) : View(frame), effect_(effect) {}

const std::shared_ptr<View>& VisualEffectView::contentView() {
    if (!contentView_) {
        // Sized to the bounds at first request; the mask then keeps it following later resizes.
        contentView_ = std::make_shared<View>(Rect{{0, 0}, bounds().size});
        contentView_->setAutoresizingMask(AutoresizingMask::flexibleWidth | AutoresizingMask::flexibleHeight);
        addSubview(contentView_);
    }
    return contentView_;
}

void VisualEffectView::draw(cairo_t* context) const {
    if (!effect_) return;
    ViewColor wash = ViewColor::withWhite(1, 0.4);
    if (effect_->style == BlurEffect::Style::dark) wash = ViewColor::withWhite(0, 0.6);
    if (effect_->style == BlurEffect::Style::light) wash = ViewColor::withWhite(1, 0.6);
    Rect area = bounds();
    cairo_rectangle(context, area.minX(), area.minY(), area.width(), area.height());
    cairo_set_source_rgba(context, wash.red, wash.green, wash.blue, wash.alpha);
    cairo_fill(context);
}

}  // namespace QuorvanePlatform
