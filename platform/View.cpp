/*
 * Keeps the view tree and its coordinate spaces: each view stores its frame origin in its
 * superview's space plus its own bounds, holding its subviews strongly and its superview weakly.
 * Conversion walks up to the top ancestor, adding each frame origin and subtracting each bounds
 * origin. Drawing applies the same shifts on the way down, drawing each view's background, then
 * its own content, then its subviews in order, each inside a saved Cairo state.
 */
#include "platform/View.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <limits>

#include "platform/Image.h"
#include "platform/Window.h"

namespace platform {

// The bounds start at 0,0 with the frame's size.
View::View(Rect frame) : origin_(frame.origin), bounds_{{0, 0}, frame.size} {}

void View::setFrame(const Rect& frame) {
    origin_ = frame.origin;
    bounds_.size = frame.size;
}

void View::addSubview(const std::shared_ptr<View>& view) {
    if (!view || view.get() == this) return;
    // Held while it moves: its previous superview may hold the only other reference.
    auto keep = view;
    keep->removeFromSuperview();
    // The link holds only when this view is owned by a shared_ptr; otherwise weak_from_this is
    // empty.
    keep->superview_ = weak_from_this();
    subviews_.push_back(std::move(keep));
}

void View::removeFromSuperview() {
    auto parent = superview_.lock();
    // The link is cleared before the erase, which may destroy this view when the parent held its
    // last reference.
    superview_.reset();
    if (!parent) return;
    auto& siblings = parent->subviews_;
    siblings.erase(std::remove_if(siblings.begin(), siblings.end(), [this](const auto& view) { return view.get() == this; }),
                   siblings.end());
}

std::shared_ptr<Window> View::window() const {
    const View* top = this;
    std::shared_ptr<View> parent;
    while ((parent = top->superview())) top = parent.get();
    // Empty when the top view is not a Window or is not owned by a shared_ptr.
    return std::dynamic_pointer_cast<Window>(std::const_pointer_cast<View>(top->weak_from_this().lock()));
}

std::pair<Point, const View*> View::pointInTopAncestor(Point point) const {
    const View* view = this;
    while (auto parent = view->superview()) {
        // E.g. a view with frame origin (10, 20) and bounds origin (0, 5) maps point (1, 1) to
        // (11, 16) in its parent.
        point = {point.x - view->bounds_.origin.x + view->origin_.x, point.y - view->bounds_.origin.y + view->origin_.y};
        view = parent.get();
    }
    return {point, view};
}

std::optional<Rect> View::convert(const Rect& rect, const View& other) const {
    auto [fromTop, top] = pointInTopAncestor(rect.origin);
    auto [otherOriginInTop, otherTop] = other.pointInTopAncestor({0, 0});
    if (top != otherTop) return std::nullopt;
    // Only the origin is mapped; no view scales, so the size carries over unchanged.
    return Rect{{fromTop.x - otherOriginInTop.x, fromTop.y - otherOriginInTop.y}, rect.size};
}

std::shared_ptr<const Image> View::renderImage(double scale) const {
    // Rejects NaN, infinities, zero and negative scales.
    if (!(std::isfinite(scale) && scale > 0)) return nullptr;
    // E.g. bounds of 100.5 by 40 at scale 2 give 201 by 80 pixels; ceil covers the partial pixel.
    double width = std::ceil(bounds_.width() * scale);
    double height = std::ceil(bounds_.height() * scale);
    // The negated test also rejects a NaN size.
    if (!(width >= 1 && height >= 1) || width > std::numeric_limits<int>::max() ||
        height > std::numeric_limits<int>::max()) {
        return nullptr;
    }
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height));
    cairo_t* context = cairo_create(surface);
    cairo_scale(context, scale, scale);
    drawHierarchy(context);
    cairo_destroy(context);
    // The surface passes to the image; this function does not destroy it.
    return Image::adopting(surface, scale);
}

void View::drawHierarchy(cairo_t* context) const {
    cairo_save(context);
    // The point at the bounds origin lands at the view's top-left corner, so the bounds origin
    // scrolls the content.
    cairo_translate(context, -bounds_.origin.x, -bounds_.origin.y);
    if (backgroundColor_) {
        cairo_set_source_rgba(context, backgroundColor_->red, backgroundColor_->green, backgroundColor_->blue,
                              backgroundColor_->alpha);
        cairo_rectangle(context, bounds_.minX(), bounds_.minY(), bounds_.width(), bounds_.height());
        cairo_fill(context);
    }
    // The inner save keeps draw's state changes, such as a clip, away from the subviews.
    cairo_save(context);
    draw(context);
    cairo_restore(context);
    for (const auto& subview : subviews_) {
        cairo_save(context);
        // Each frame origin lies in this view's bounds space, which the translation above has
        // already set up.
        cairo_translate(context, subview->origin_.x, subview->origin_.y);
        subview->drawHierarchy(context);
        cairo_restore(context);
    }
    cairo_restore(context);
}

void View::draw(cairo_t*) const {}

}  // namespace platform
