/*
 * Sizes the view to its image and draws the image within the bounds, placed by the content mode
 * and tinted; with no image it has zero size and draws nothing.
 */
#include "platform/ui/ImageView.h"

#include <cairo.h>

namespace QuorvanePlatform {

ImageView::ImageView(std::optional<ViewImage> image)
    : View(Rect{{0, 0}, image ? image->size() : Size{}}), image_(std::move(image)) {}

Size ImageView::sizeThatFits(Size) const { return image_ ? image_->size() : Size{}; }

void ImageView::draw(cairo_t* context) const {
    if (!image_) return;
    Rect area = bounds();
    cairo_rectangle(context, area.minX(), area.minY(), area.width(), area.height());
    // The clip stops any part of the placed image that falls outside the bounds from drawing.
    cairo_clip(context);
    image_->draw(context, placeContent(image_->size(), area, contentMode()), tintColor());
}

}  // namespace QuorvanePlatform
