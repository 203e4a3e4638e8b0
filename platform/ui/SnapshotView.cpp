/*
 * Draws the held image into the view's bounds, or nothing when the view holds no image.
 */
#include "platform/ui/SnapshotView.h"

#include "platform/ui/Image.h"

namespace QuorvanePlatform {

void SnapshotView::draw(cairo_t* context) const {
    if (image_) image_->draw(context, bounds());
}

}  // namespace QuorvanePlatform
