/*
 * Draws the view as a solid dark grey rectangle over its bounds, whatever its track or scale mode.
 */
#include "platform/call/VideoView.h"

#include <cairo.h>

namespace QuorvanePlatform {

void VideoView::draw(cairo_t* context) const {
    auto area = bounds();
    cairo_set_source_rgb(context, 32 / 255.0, 32 / 255.0, 32 / 255.0);
    cairo_rectangle(context, area.minX(), area.minY(), area.width(), area.height());
    cairo_fill(context);
}

}  // namespace QuorvanePlatform
