/*
 * Draws a fixed set of system symbol glyphs on a 24-unit grid with plain Cairo path calls and
 * looks them up by name. Small helpers build rounded rectangles, closed polygons and open
 * polylines, and strokeRounded strokes whatever path has built up. Each glyph saves the context,
 * builds and paints its parts, and restores, so its fill rule and line settings stay inside it.
 * slashed wraps a glyph in a clip that cuts a band along the diagonal, then strokes the slash.
 */
#include "platform/ui/SymbolGlyphs.h"

#include <cairo.h>
#include <array>
#include <cmath>
#include <utility>

namespace QuorvanePlatform {
namespace {

// Each glyph paints every point at most once (one fill or stroke per part, parts apart), so a
// translucent tint stays even across the glyph.

constexpr double lineWidth = 2;

// A new sub-path, so the first arc has no line from an earlier current point; the corners run
// clockwise from the top right in Cairo's y-down space.
void roundedRectangle(cairo_t* context, double x, double y, double width, double height, double radius) {
    cairo_new_sub_path(context);
    cairo_arc(context, x + width - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(context, x + width - radius, y + height - radius, radius, 0, M_PI / 2);
    cairo_arc(context, x + radius, y + height - radius, radius, M_PI / 2, M_PI);
    cairo_arc(context, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(context);
}

// A line_to with no current point acts as a move, so the outline starts at the first point.
void polygon(cairo_t* context, std::initializer_list<std::pair<double, double>> points) {
    cairo_new_sub_path(context);
    for (auto [x, y] : points) cairo_line_to(context, x, y);
    cairo_close_path(context);
}

// Left open, so a stroke ends in caps rather than closing back to the start.
void polyline(cairo_t* context, std::initializer_list<std::pair<double, double>> points) {
    bool first = true;
    for (auto [x, y] : points) {
        if (first)
            cairo_move_to(context, x, y);
        else
            cairo_line_to(context, x, y);
        first = false;
    }
}

// Strokes and clears the whole current path, so every sub-path built since the last paint shares
// one width.
void strokeRounded(cairo_t* context, double width = lineWidth) {
    cairo_set_line_width(context, width);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(context);
}

// An open arrowhead whose tip is at (x, y), pointing along the angle `direction`.
void arrowHead(cairo_t* context, double x, double y, double direction, double length) {
    // Each barb is `length` long and sits 0.75 radians to either side of the reversed direction.
    constexpr double spread = 0.75;
    cairo_move_to(context, x - length * std::cos(direction - spread), y - length * std::sin(direction - spread));
    cairo_line_to(context, x, y);
    cairo_line_to(context, x - length * std::cos(direction + spread), y - length * std::sin(direction + spread));
}

void microphone(cairo_t* context) {
    cairo_save(context);
    roundedRectangle(context, 8.5, 1.5, 7, 13, 3.5);
    cairo_fill(context);
    // The cradle, the stem and the foot.
    polyline(context, {{18.5, 9}, {18.5, 10.5}});
    // The arc starts at angle 0, at (18.5, 10.5), which is where the polyline ended, so the arms
    // and the bowl stroke as one line ending at (5.5, 9).
    cairo_arc(context, 12, 10.5, 6.5, 0, M_PI);
    cairo_line_to(context, 5.5, 9);
    polyline(context, {{12, 17}, {12, 21.5}});
    polyline(context, {{8, 21.5}, {16, 21.5}});
    strokeRounded(context);
    cairo_restore(context);
}

void videoCamera(cairo_t* context) {
    cairo_save(context);
    roundedRectangle(context, 1.5, 6, 14, 12, 3);
    polygon(context, {{17, 10.5}, {22.5, 7}, {22.5, 17}, {17, 13.5}});
    // The body and the lens do not overlap, so one fill paints each point once.
    cairo_fill(context);
    cairo_restore(context);
}

void handsetDown(cairo_t* context) {
    cairo_save(context);
    // An arched handset lying on its back, its two ends turned down.
    constexpr double centreX = 12, centreY = 18, outer = 10.5, inner = 6.5, end = 0.5;
    cairo_new_sub_path(context);
    // In y-down space, angles from π to 2π run above the centre: the outer arc goes over the top,
    // and the inner arc comes back, closing a band.
    cairo_arc(context, centreX, centreY, outer, M_PI + end, 2 * M_PI - end);
    cairo_arc_negative(context, centreX, centreY, inner, 2 * M_PI - end, M_PI + end);
    cairo_close_path(context);
    roundedRectangle(context, 1, 12.5, 7, 5.5, 2);
    roundedRectangle(context, 16, 12.5, 7, 5.5, 2);
    // The band's ends run into the earpieces, and all three wind the same way, so the winding rule
    // fills the overlap once instead of cutting it out.
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_WINDING);
    cairo_fill(context);
    cairo_restore(context);
}

void arrowsOutward(cairo_t* context) {
    cairo_save(context);
    // Each corner gets a shaft and an L-shaped head; all four polylines stroke together.
    polyline(context, {{10, 10}, {3.5, 3.5}});
    polyline(context, {{3.5, 10}, {3.5, 3.5}, {10, 3.5}});
    polyline(context, {{14, 14}, {20.5, 20.5}});
    polyline(context, {{20.5, 14}, {20.5, 20.5}, {14, 20.5}});
    strokeRounded(context);
    cairo_restore(context);
}

void arrowsInward(cairo_t* context) {
    cairo_save(context);
    polyline(context, {{3, 3}, {10, 10}});
    polyline(context, {{10, 3.5}, {10, 10}, {3.5, 10}});
    polyline(context, {{21, 21}, {14, 14}});
    polyline(context, {{14, 20.5}, {14, 14}, {20.5, 14}});
    strokeRounded(context);
    cairo_restore(context);
}

void cameraRotate(cairo_t* context) {
    cairo_save(context);
    roundedRectangle(context, 2, 7, 20, 14, 2.5);
    polyline(context, {{8, 7}, {9.5, 4}, {14.5, 4}, {16, 7}});
    // Two arrows chasing each other round the lens.
    constexpr double centreX = 12, centreY = 14, radius = 3.8, gap = 0.45, head = 2;
    cairo_new_sub_path(context);
    // The upper arc runs left to right over the top. Its head sits at the arc's end angle and
    // points along the tangent there (that angle plus a quarter turn), which is the arc's
    // direction of travel.
    cairo_arc(context, centreX, centreY, radius, M_PI + gap, 2 * M_PI - gap);
    double tip = 2 * M_PI - gap;
    arrowHead(context, centreX + radius * std::cos(tip), centreY + radius * std::sin(tip), tip + M_PI / 2, head);
    cairo_new_sub_path(context);
    cairo_arc(context, centreX, centreY, radius, gap, M_PI - gap);
    tip = M_PI - gap;
    arrowHead(context, centreX + radius * std::cos(tip), centreY + radius * std::sin(tip), tip + M_PI / 2, head);
    strokeRounded(context, 1.6);
    cairo_restore(context);
}

void flashlight(cairo_t* context) {
    cairo_save(context);
    polygon(context, {{6, 1.5}, {18, 1.5}, {18, 5.5}, {15, 9.5}, {9, 9.5}, {6, 5.5}});
    roundedRectangle(context, 9, 10.5, 6, 12, 1.5);
    // The switch, cut out of the handle.
    cairo_new_sub_path(context);
    cairo_arc(context, 12, 14.5, 1.4, 0, 2 * M_PI);
    cairo_close_path(context);
    // Even-odd cuts the circle out of the handle; the head ends at y 9.5 and the handle starts at
    // 10.5, so neither is cut.
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(context);
    cairo_restore(context);
}

void eye(cairo_t* context) {
    cairo_save(context);
    cairo_move_to(context, 1.5, 12);
    cairo_curve_to(context, 6, 4, 18, 4, 22.5, 12);
    cairo_curve_to(context, 18, 20, 6, 20, 1.5, 12);
    cairo_close_path(context);
    // The stroke clears the path, so the pupil's arc starts a fresh one.
    strokeRounded(context, 1.8);
    cairo_arc(context, 12, 12, 3.5, 0, 2 * M_PI);
    cairo_fill(context);
    cairo_restore(context);
}

// `glyph` with a diagonal stroke through it, set off by a gap cut out of the glyph.
template <SymbolGlyph glyph>
void slashed(cairo_t* context) {
    // The slash runs nearly corner to corner. The cut band is 2.6 units to either side of it and
    // reaches 4 units past each end.
    constexpr double fromX = 2.5, fromY = 2, toX = 21.5, toY = 22, gapHalfWidth = 2.6;
    double length = std::hypot(toX - fromX, toY - fromY);
    double normalX = -(toY - fromY) / length * gapHalfWidth, normalY = (toX - fromX) / length * gapHalfWidth;
    double alongX = (toX - fromX) / length * 4, alongY = (toY - fromY) / length * 4;
    cairo_save(context);
    cairo_new_path(context);
    // The square, grown by one unit, together with the band gives an even-odd clip of everything
    // except the band.
    cairo_rectangle(context, -1, -1, symbolGlyphSide + 2, symbolGlyphSide + 2);
    polygon(context, {{fromX - alongX + normalX, fromY - alongY + normalY},
                      {toX + alongX + normalX, toY + alongY + normalY},
                      {toX + alongX - normalX, toY + alongY - normalY},
                      {fromX - alongX - normalX, fromY - alongY - normalY}});
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(context);
    glyph(context);
    cairo_restore(context);
    cairo_save(context);
    // The slash is stroked after the clip is restored, so its own band does not cut it.
    polyline(context, {{fromX, fromY}, {toX, toY}});
    strokeRounded(context);
    cairo_restore(context);
}

// The names are distinct, so the first match in symbolGlyph's linear search is the only one.
constexpr std::array<std::pair<std::string_view, SymbolGlyph>, 10> glyphs{{
    {"mic.fill", microphone},
    {"mic.slash.fill", slashed<microphone>},
    {"video.fill", videoCamera},
    {"video.slash.fill", slashed<videoCamera>},
    {"phone.down.fill", handsetDown},
    {"arrow.up.left.and.arrow.down.right", arrowsOutward},
    {"arrow.down.right.and.arrow.up.left", arrowsInward},
    {"camera.rotate", cameraRotate},
    {"flashlight.off.fill", flashlight},
    {"eye", eye},
}};

}  // namespace

SymbolGlyph symbolGlyph(std::string_view name) {
    for (const auto& [known, glyph] : glyphs) {
        if (known == name) return glyph;
    }
    return nullptr;
}

void drawSymbolPlaceholder(cairo_t* context) {
    cairo_save(context);
    roundedRectangle(context, 4, 4, 16, 16, 3);
    strokeRounded(context, 1.5);
    cairo_restore(context);
}

}  // namespace QuorvanePlatform
