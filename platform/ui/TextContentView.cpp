/*
 * Sets a clip to the view's bounds and makes the text colour the source, restoring neither, so
 * text drawn afterwards gets both.
 */
#include "platform/ui/TextContentView.h"

#include <cairo.h>

namespace QuorvanePlatform {

void TextContentView::beginTextDrawing(cairo_t* context) const {
    Rect area = bounds();
    cairo_rectangle(context, area.minX(), area.minY(), area.width(), area.height());
    cairo_clip(context);
    cairo_set_source_rgba(context, textColor_.red, textColor_.green, textColor_.blue, textColor_.alpha);
}

}  // namespace QuorvanePlatform
