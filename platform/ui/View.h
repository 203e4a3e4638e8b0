#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/Geometry.h"
#include "platform/ui/Layer.h"
#include "platform/ui/ViewColor.h"

typedef struct _cairo cairo_t;

namespace QuorvanePlatform {

class Event;
class GestureRecognizer;
class Image;
class LayoutConstraint;
class Touch;
class ViewController;
class Window;

// Which parts of a view's frame follow a change of its superview's size.
enum class AutoresizingMask : unsigned {
    none = 0,
    flexibleLeftMargin = 1 << 0,
    flexibleWidth = 1 << 1,
    flexibleRightMargin = 1 << 2,
    flexibleTopMargin = 1 << 3,
    flexibleHeight = 1 << 4,
    flexibleBottomMargin = 1 << 5,
};
constexpr AutoresizingMask operator|(AutoresizingMask a, AutoresizingMask b) {
    return static_cast<AutoresizingMask>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool contains(AutoresizingMask mask, AutoresizingMask part) {
    return (static_cast<unsigned>(mask) & static_cast<unsigned>(part)) != 0;
}

// How an animation runs. Recorded with the animation; values change at once (see View::animate).
struct AnimationOptions {
    enum class Curve { easeInOut, easeIn, easeOut, linear };
    Curve curve = Curve::easeInOut;
    bool allowUserInteraction = false;
    bool beginFromCurrentState = false;

    friend bool operator==(const AnimationOptions&, const AnimationOptions&) = default;
};

// How a view with an image places it in its bounds.
enum class ContentMode { scaleToFill, scaleAspectFit, scaleAspectFill, center };

// A rectangle of the screen with its own coordinate space and ordered subviews. `frame` places
// the view in its superview's space; `bounds` is the view's own space, whose origin is the
// scroll offset of what it shows. Views are main-thread objects, like the windows holding them;
// make them with std::make_shared. A view takes subviews only once a shared pointer owns it, so
// a view that builds its subviews does so in a step after construction (a `make` function).
class View : public std::enable_shared_from_this<View> {
public:
    explicit View(Rect frame = {});
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // Geometry. A change of size resizes the subviews by their autoresizing masks and asks for
    // a layout. Inside View::animate these count as animated changes.
    Rect frame() const { return {origin_, bounds_.size}; }
    // Keeps the bounds origin; the bounds take the new size.
    void setFrame(const Rect& frame);
    Rect bounds() const { return bounds_; }
    // Moving the origin scrolls the content; the frame takes the new size.
    void setBounds(const Rect& bounds);
    // The frame's middle, in the superview's space.
    Point center() const { return {frame().midX(), frame().midY()}; }
    void setCenter(Point center);
    // Applied to the drawing about the view's centre; frame, hit testing and layout ignore it.
    const AffineTransform& transform() const { return transform_; }
    void setTransform(const AffineTransform& transform);

    // Appearance.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::optional<ViewColor>& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<ViewColor> color);
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }
    Layer& layer() { return *layer_; }
    const Layer& layer() const { return *layer_; }
    bool clipsToBounds() const { return layer_->masksToBounds(); }
    void setClipsToBounds(bool clips) { layer_->setMasksToBounds(clips); }
    ContentMode contentMode() const { return contentMode_; }
    void setContentMode(ContentMode mode) { contentMode_ = mode; }
    // The view's own tint, or its nearest ancestor's, or the system blue.
    ViewColor tintColor() const;
    // Runs tintColorDidChange() here and in every subview that inherits the tint, unless the value
    // is the one the view already has.
    void setTintColor(std::optional<ViewColor> color);
    // Rendering is done on demand, so there is nothing to schedule; kept for the callers' intent.
    void setNeedsDisplay() {}

    // Touches. The default hit test skips hidden views, views with alpha below 0.01 and views
    // without user interaction, asks the subviews from the topmost down, and answers this view
    // when none answers and the point lies in its bounds. `point` is in this view's space.
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
    virtual std::shared_ptr<View> hitTest(Point point);
    virtual bool pointInside(Point point) const;
    // Delivered by the window to the view a touch began on, unless a gesture recogniser took it.
    virtual void touchesBegan(const std::vector<std::shared_ptr<Touch>>& touches, const Event& event);
    virtual void touchesMoved(const std::vector<std::shared_ptr<Touch>>& touches, const Event& event);
    virtual void touchesEnded(const std::vector<std::shared_ptr<Touch>>& touches, const Event& event);
    virtual void touchesCancelled(const std::vector<std::shared_ptr<Touch>>& touches, const Event& event);
    // Recognisers see the touches of this view and of its subviews.
    void addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
    void removeGestureRecognizer(const GestureRecognizer& recognizer);
    const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return gestureRecognizers_; }

    // Hierarchy.
    const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    std::shared_ptr<View> superview() const { return superview_.lock(); }
    // Appends `view` on top of the others, taking it from its previous superview.
    void addSubview(const std::shared_ptr<View>& view);
    // Puts `view` at `index` of the subviews (the end when beyond it). Refused, with an error
    // line, while no shared pointer owns this view.
    void insertSubview(const std::shared_ptr<View>& view, std::size_t index);
    // Ends the view's running animations (their completions report not finished).
    void removeFromSuperview();
    bool isDescendant(const View& ancestor) const;
    // The window at the top of this view's hierarchy, or nothing when it is in none.
    std::shared_ptr<Window> window() const;
    // Told before and after the view changes superview (`newSuperview` is null on removal).
    virtual void willMoveToSuperview(View* newSuperview);
    virtual void didMoveToSuperview();

    // Layout. Subviews follow a size change by their masks when `autoresizesSubviews` is on.
    AutoresizingMask autoresizingMask() const { return autoresizingMask_; }
    void setAutoresizingMask(AutoresizingMask mask) { autoresizingMask_ = mask; }
    bool autoresizesSubviews() const { return autoresizesSubviews_; }
    void setAutoresizesSubviews(bool resizes) { autoresizesSubviews_ = resizes; }
    // Marks the view; the windows of the application's scenes are laid out on the next pass of
    // the main run loop, and layoutIfNeeded() lays out at once.
    void setNeedsLayout();
    bool needsLayout() const { return needsLayout_; }
    // Runs layoutSubviews() here and below where a layout was asked for.
    void layoutIfNeeded();
    // The size that fits the view's content; the current size by default.
    virtual Size sizeThatFits(Size size) const;
    // Sets the frame's size to sizeThatFits(current size), keeping the origin.
    void sizeToFit();
    // How far the window's safe area reaches into this view from each edge.
    EdgeInsets safeAreaInsets() const;
    // Constraints are kept as records, never solved: a view laid out by constraints still has
    // its frame set by whoever lays it out.
    bool translatesAutoresizingMaskIntoConstraints() const { return translatesAutoresizingMask_; }
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates) { translatesAutoresizingMask_ = translates; }
    // The active constraints whose first item is this view.
    std::vector<std::shared_ptr<LayoutConstraint>> constraints() const;

    // `rect` from this view's space into `other`'s, through their common top ancestor; nothing
    // when they belong to different hierarchies.
    std::optional<Rect> convert(const Rect& rect, const View& other) const;
    std::optional<Point> convert(Point point, const View& other) const;

    // This view and its subviews drawn into an image of the bounds' size, at `scale` pixels per
    // point; nothing when the bounds are empty or too large. A hidden or transparent view
    // renders its own background and subviews all the same: the caller asked for it.
    std::shared_ptr<const Image> renderImage(double scale) const;
    // The same drawing kept as commands (Image::recording), to become pixels only where it is
    // drawn, at that target's resolution; nothing when the bounds are empty.
    std::shared_ptr<const Image> recordImage() const;
    // A view of the same size that shows this view as it looks now, at the screen's scale.
    std::shared_ptr<View> snapshotView() const;

    // Runs `animations` at once, and `completion` on the main run loop when `delay` + `duration`
    // seconds have passed on its clock: with true, or with false when a view changed in
    // `animations` was removed from its superview, had its animations removed or went away
    // meanwhile. The values set take effect at once (what a frame captures is the end state).
    // Main thread only.
    static void animate(double duration, std::function<void()> animations,
                        std::function<void(bool finished)> completion = {});
    static void animate(double duration, double delay, AnimationOptions options, std::function<void()> animations,
                        std::function<void(bool finished)> completion = {});

protected:
    // Draws this view's own content, in its bounds' space, after its background and before its
    // layer's sublayers and its subviews. Draws nothing by default.
    virtual void draw(cairo_t* context) const;
    // Lays out the subviews; the default does nothing.
    virtual void layoutSubviews();
    // Told when the tint this view shows may have changed.
    virtual void tintColorDidChange();

private:
    friend class Layer;
    friend class ViewController;
    friend class Animator;
    friend class LayoutConstraint;

    void drawHierarchy(cairo_t* context) const;
    // `point` of this view's space in the top ancestor's space, and that ancestor.
    std::pair<Point, const View*> pointInTopAncestor(Point point) const;
    void sizeChanged(Size oldSize);
    void resizeSubviews(Size oldSize);
    void noteAnimatedChange();
    void propagateTintChange();
    void detachFromSuperview();

    Point origin_;
    Rect bounds_;
    AffineTransform transform_;
    int tag_ = 0;
    std::optional<ViewColor> backgroundColor_;
    double alpha_ = 1;
    bool hidden_ = false;
    bool userInteractionEnabled_ = true;
    ContentMode contentMode_ = ContentMode::scaleToFill;
    std::optional<ViewColor> tintColor_;
    AutoresizingMask autoresizingMask_ = AutoresizingMask::none;
    bool autoresizesSubviews_ = true;
    bool needsLayout_ = true;
    bool translatesAutoresizingMask_ = true;
    std::uint64_t interruptions_ = 0;  // counts what ends running animations
    std::shared_ptr<Layer> layer_;
    std::vector<std::shared_ptr<View>> subviews_;
    std::weak_ptr<View> superview_;
    std::vector<std::shared_ptr<GestureRecognizer>> gestureRecognizers_;
    std::vector<std::shared_ptr<LayoutConstraint>> constraints_;
    std::weak_ptr<ViewController> viewController_;
};

}  // namespace QuorvanePlatform
