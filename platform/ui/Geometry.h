#pragma once

#include <algorithm>

namespace QuorvanePlatform {

// A position in points.
struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

// An extent in points.
struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(const Size&, const Size&) = default;
};

// Distances inwards from each edge of a rectangle.
struct EdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

// An axis-aligned rectangle: its origin is the corner with the smallest coordinates.
struct Rect {
    Point origin;
    Size size;

    double minX() const { return origin.x; }
    double minY() const { return origin.y; }
    double midX() const { return origin.x + size.width / 2; }
    double midY() const { return origin.y + size.height / 2; }
    double maxX() const { return origin.x + size.width; }
    double maxY() const { return origin.y + size.height; }
    double width() const { return size.width; }
    double height() const { return size.height; }

    // Points on the minimum edges are inside, points on the maximum edges are not.
    bool contains(Point point) const {
        return point.x >= minX() && point.x < maxX() && point.y >= minY() && point.y < maxY();
    }
    // The rectangle shrunk by `insets`; a side that would become negative becomes 0.
    Rect inset(const EdgeInsets& insets) const {
        return {{origin.x + insets.left, origin.y + insets.top},
                {std::max(0.0, size.width - insets.left - insets.right),
                 std::max(0.0, size.height - insets.top - insets.bottom)}};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

// An affine transform of a view's drawing about its centre: x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static AffineTransform identity() { return {}; }
    static AffineTransform scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static AffineTransform translation(double tx, double ty) { return {1, 0, 0, 1, tx, ty}; }
    bool isIdentity() const { return *this == identity(); }

    friend bool operator==(const AffineTransform&, const AffineTransform&) = default;
};

}  // namespace QuorvanePlatform
