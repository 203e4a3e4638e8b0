/*
 * Replays a recorded BezierPath into a cairo context. Appender visits the elements in order and
 * tracks the current point and subpath start, because converting a quadratic curve to cairo's
 * cubic needs the point the curve starts from. fill and stroke clear the context's path first and
 * wrap the replay in save and restore, so their colour and stroke settings do not leak to the
 * caller.
 */
#include "platform/ui/BezierPath.h"

#include <cairo.h>

namespace QuorvanePlatform {
namespace {

struct Appender {
    cairo_t* context;
    Point current;
    Point subpathStart;

    void operator()(const BezierPath::MoveTo& element) {
        cairo_move_to(context, element.point.x, element.point.y);
        current = subpathStart = element.point;
    }
    void operator()(const BezierPath::LineTo& element) {
        cairo_line_to(context, element.point.x, element.point.y);
        current = element.point;
    }
    void operator()(const BezierPath::QuadCurveTo& element) {
        // A quadratic curve is the cubic whose control points lie two thirds of the way from
        // each end towards the quadratic control point.
        const Point& q = element.control;
        const Point& end = element.point;
        // From (0,0) with control (3,3) to (6,0), the cubic control points are (2,2) and (4,2).
        cairo_curve_to(context, current.x + 2.0 / 3 * (q.x - current.x), current.y + 2.0 / 3 * (q.y - current.y),
                       end.x + 2.0 / 3 * (q.x - end.x), end.y + 2.0 / 3 * (q.y - end.y), end.x, end.y);
        current = end;
    }
    void operator()(const BezierPath::Close&) {
        cairo_close_path(context);
        // After a close the pen is back at the subpath start, which a following curve converts
        // from.
        current = subpathStart;
    }
};

cairo_line_cap_t cairoCap(LineCap cap) {
    switch (cap) {
    case LineCap::round: return CAIRO_LINE_CAP_ROUND;
    case LineCap::square: return CAIRO_LINE_CAP_SQUARE;
    // butt falls through to the return below, which also covers any out-of-range value.
    case LineCap::butt: break;
    }
    return CAIRO_LINE_CAP_BUTT;
}

cairo_line_join_t cairoJoin(LineJoin join) {
    switch (join) {
    case LineJoin::round: return CAIRO_LINE_JOIN_ROUND;
    case LineJoin::bevel: return CAIRO_LINE_JOIN_BEVEL;
    case LineJoin::miter: break;
    }
    return CAIRO_LINE_JOIN_MITER;
}

}  // namespace

void BezierPath::append(cairo_t* context) const {
    // A curve before any move converts its control points as if starting at (0,0).
    Appender appender{context, {}, {}};
    for (const auto& element : elements_) std::visit(appender, element);
}

void BezierPath::fill(cairo_t* context, const ViewColor& color) const {
    cairo_save(context);
    cairo_new_path(context);
    append(context);
    cairo_set_source_rgba(context, color.red, color.green, color.blue, color.alpha);
    cairo_fill(context);
    cairo_restore(context);
}

void BezierPath::stroke(cairo_t* context, const ViewColor& color) const {
    // A zero, negative or NaN width draws nothing.
    if (!(lineWidth > 0)) return;
    cairo_save(context);
    cairo_new_path(context);
    append(context);
    cairo_set_line_width(context, lineWidth);
    cairo_set_line_cap(context, cairoCap(lineCapStyle));
    cairo_set_line_join(context, cairoJoin(lineJoinStyle));
    cairo_set_source_rgba(context, color.red, color.green, color.blue, color.alpha);
    cairo_stroke(context);
    cairo_restore(context);
}

}  // namespace QuorvanePlatform
