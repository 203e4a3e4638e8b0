#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/Geometry.h"

typedef struct _cairo cairo_t;

namespace platform {

class Image;
class Window;

// A colour with components from 0 to 1.
struct ViewColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    friend bool operator==(const ViewColor&, const ViewColor&) = default;
};

// A rectangle of the screen with its own coordinate space and ordered subviews. `frame` places
// the view in its superview's space; `bounds` is the view's own space, whose origin is the
// scroll offset of what it shows. Views are main-thread objects, like the windows holding them.
class View : public std::enable_shared_from_this<View> {
public:
    explicit View(Rect frame = {});
    virtual ~View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    Rect frame() const { return {origin_, bounds_.size}; }
    // Keeps the bounds origin; the bounds take the new size.
    void setFrame(const Rect& frame);
    Rect bounds() const { return bounds_; }
    // Moving the origin scrolls the content; the frame takes the new size.
    void setBounds(const Rect& bounds) { bounds_ = bounds; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::optional<ViewColor>& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<ViewColor> color) { backgroundColor_ = color; }

    const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    std::shared_ptr<View> superview() const { return superview_.lock(); }
    // Appends `view` on top of the others, taking it from its previous superview.
    void addSubview(const std::shared_ptr<View>& view);
    void removeFromSuperview();
    // The window at the top of this view's hierarchy, or nothing when it is in none.
    std::shared_ptr<Window> window() const;

    // `rect` from this view's space into `other`'s, through their common top ancestor; nothing
    // when they belong to different hierarchies.
    std::optional<Rect> convert(const Rect& rect, const View& other) const;

    // This view and its subviews drawn into an image of the bounds' size, at `scale` pixels per
    // point; nothing when the bounds are empty or too large.
    std::shared_ptr<const Image> renderImage(double scale) const;

protected:
    // Draws this view's own content, in its bounds' space, after its background and before its
    // subviews. Draws nothing by default.
    virtual void draw(cairo_t* context) const;

private:
    void drawHierarchy(cairo_t* context) const;
    // `point` of this view's space in the top ancestor's space, and that ancestor.
    std::pair<Point, const View*> pointInTopAncestor(Point point) const;

    Point origin_;
    Rect bounds_;
    int tag_ = 0;
    std::optional<ViewColor> backgroundColor_;
    std::vector<std::shared_ptr<View>> subviews_;
    std::weak_ptr<View> superview_;
};

}  // namespace platform
