/*
 * Builds a rounded-rectangle path from four quarter-circle arcs, clockwise from the top-right
 * corner, after turning negative extents around and clamping the radius.
 */
#include "platform/ui/RoundedRectangle.h"

#include <cairo.h>
#include <algorithm>
#include <numbers>

namespace QuorvanePlatform {
namespace {

Rect withPositiveExtent(Rect rect) {
    // Example: origin x 10 with width -4 becomes origin x 6 with width 4.
    if (rect.size.width < 0)
        rect = {{rect.origin.x + rect.size.width, rect.origin.y}, {-rect.size.width, rect.size.height}};
    if (rect.size.height < 0)
        rect = {{rect.origin.x, rect.origin.y + rect.size.height}, {rect.size.width, -rect.size.height}};
    return rect;
}

}  // namespace

void addRoundedRectangle(cairo_t* context, Rect rect, double radius) {
    rect = withPositiveExtent(rect);
    // Example: a 20 by 10 rectangle with radius 8 gets radius 5, so its short sides become whole
    // semicircles.
    radius = std::min({radius, rect.width() / 2, rect.height() / 2});
    // A negative or NaN radius also fails this test and gives square corners.
    if (!(radius > 0)) {
        cairo_rectangle(context, rect.minX(), rect.minY(), rect.width(), rect.height());
        return;
    }
    constexpr double quarter = std::numbers::pi / 2;
    cairo_new_sub_path(context);
    cairo_arc(context, rect.maxX() - radius, rect.minY() + radius, radius, -quarter, 0);
    cairo_arc(context, rect.maxX() - radius, rect.maxY() - radius, radius, 0, quarter);
    cairo_arc(context, rect.minX() + radius, rect.maxY() - radius, radius, quarter, 2 * quarter);
    cairo_arc(context, rect.minX() + radius, rect.minY() + radius, radius, 2 * quarter, 3 * quarter);
    cairo_close_path(context);
}

}  // namespace QuorvanePlatform
