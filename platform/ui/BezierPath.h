#pragma once

#include <variant>
#include <vector>

#include "platform/ui/Geometry.h"
#include "platform/ui/ViewColor.h"

typedef struct _cairo cairo_t;

namespace QuorvanePlatform {

enum class LineCap { butt, round, square };
enum class LineJoin { miter, round, bevel };

// A path recorded element by element, with the stroke settings it is drawn with.
class BezierPath {
public:
    struct MoveTo {
        Point point;
        friend bool operator==(const MoveTo&, const MoveTo&) = default;
    };
    struct LineTo {
        Point point;
        friend bool operator==(const LineTo&, const LineTo&) = default;
    };
    struct QuadCurveTo {
        Point point;
        Point control;
        friend bool operator==(const QuadCurveTo&, const QuadCurveTo&) = default;
    };
    struct Close {
        friend bool operator==(const Close&, const Close&) = default;
    };
    using Element = std::variant<MoveTo, LineTo, QuadCurveTo, Close>;

    void move(Point to) { elements_.push_back(MoveTo{to}); }
    void addLine(Point to) { elements_.push_back(LineTo{to}); }
    void addQuadCurve(Point to, Point control) { elements_.push_back(QuadCurveTo{to, control}); }
    void close() { elements_.push_back(Close{}); }

    const std::vector<Element>& elements() const { return elements_; }
    bool isEmpty() const { return elements_.empty(); }

    double lineWidth = 1;
    LineCap lineCapStyle = LineCap::butt;
    LineJoin lineJoinStyle = LineJoin::miter;

    // Draws the path in the context's current space.
    void fill(cairo_t* context, const ViewColor& color) const;
    void stroke(cairo_t* context, const ViewColor& color) const;
    // Adds the path to the context's current path (the caller fills or strokes it).
    void append(cairo_t* context) const;

    friend bool operator==(const BezierPath&, const BezierPath&) = default;

private:
    std::vector<Element> elements_;
};

}  // namespace QuorvanePlatform
