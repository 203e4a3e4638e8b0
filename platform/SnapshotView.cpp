/*
 * Draws the image, when one is set, into the bounds; with none it draws nothing.
 */
#include "platform/SnapshotView.h"

#include "platform/Image.h"

namespace QuorvanePlatform {

void SnapshotView::draw(cairo_t* context) const {
    if (image_) image_->draw(context, bounds());
}

}  // namespace QuorvanePlatform
