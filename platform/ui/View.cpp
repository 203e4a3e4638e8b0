/*
 * Keeps a tree of views in which each view holds its subviews strongly and its superview weakly,
 * with its frame split into an origin in the superview and bounds in its own space. A change of
 * size autoresizes the subviews and marks layout. Marking a view that is in a window queues a
 * single pass on the main queue, which walks every window of each connected window scene and lays
 * out the marked views top-down. drawHierarchy paints the same tree, and renderImage and
 * recordImage aim it at a bitmap or a recording.
 */
#include "platform/ui/View.h"

#include <cairo.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Application.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/RoundedRectangle.h"
#include "platform/ui/RoundedRectangleMasks.h"
#include "platform/ui/SnapshotView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

namespace QuorvanePlatform {
namespace {

// Set while a pass is queued, so any number of requests before it runs queue the pass only once.
std::atomic<bool> layoutPassPending{false};

void layOutWindows() {
    // Cleared before the walk, so layout that marks views again queues a new pass instead of being
    // lost.
    layoutPassPending = false;
    for (const auto& scene : Application::shared().connectedScenes()) {
        auto* windowScene = dynamic_cast<WindowScene*>(scene.get());
        if (!windowScene) continue;
        for (const auto& window : windowScene->windows()) window->layoutIfNeeded();
    }
}

void scheduleLayoutPass() {
    if (layoutPassPending.exchange(true)) return;
    DispatchQueue::main()->async(layOutWindows);
}

// The rounded rectangle of a view's bounds, as the current path.
void roundedRectPath(cairo_t* context, const Rect& rect, double radius) {
    cairo_new_path(context);
    addRoundedRectangle(context, rect, radius);
}

void setSource(cairo_t* context, const ViewColor& color) {
    cairo_set_source_rgba(context, color.red, color.green, color.blue, color.alpha);
}

// One axis of the autoresizing rule: the change of the superview's length is shared among the
// flexible parts (leading margin, length, trailing margin) in proportion to their sizes, or
// equally when they have none.
std::pair<double, double> resizeAxis(double position, double length, double oldTotal, double newTotal,
                                     bool flexibleLead, bool flexibleLength, bool flexibleTrail) {
    double delta = newTotal - oldTotal;
    double trail = oldTotal - position - length;
    double parts[3] = {flexibleLead ? position : 0, flexibleLength ? length : 0, flexibleTrail ? trail : 0};
    int count = int(flexibleLead) + int(flexibleLength) + int(flexibleTrail);
    if (count == 0 || delta == 0) return {position, length};
    double sum = parts[0] + parts[1] + parts[2];
    auto share = [&](bool flexible, double part) {
        if (!flexible) return 0.0;
        // Example: the width goes from 100 to 200, with x at 20, a width of 40, and the left
        // margin and width flexible. The parts are 20 and 40, their sum is 60 and the delta is
        // 100, so x gains 33.3 and the width gains 66.7.
        return sum > 0 ? delta * part / sum : delta / count;
    };
    double newPosition = position + share(flexibleLead, parts[0]);
    // The length never goes below zero; the trailing margin is whatever the new total leaves over.
    double newLength = std::max(0.0, length + share(flexibleLength, parts[1]));
    return {newPosition, newLength};
}

}  // namespace

View::View(Rect frame) : origin_(frame.origin), bounds_{{0, 0}, frame.size}, layer_(std::make_shared<Layer>()) {
    layer_->view_ = this;
}

View::~View() {
    layer_->view_ = nullptr;
    for (const auto& subview : subviews_) subview->superview_.reset();
}

void View::setFrame(const Rect& frame) {
    noteAnimatedChange();
    Size oldSize = bounds_.size;
    // Only the size of the bounds follows the frame; the bounds' origin is kept.
    origin_ = frame.origin;
    bounds_.size = frame.size;
    sizeChanged(oldSize);
}

void View::setBounds(const Rect& bounds) {
    noteAnimatedChange();
    Size oldSize = bounds_.size;
    bounds_ = bounds;
    sizeChanged(oldSize);
}

void View::setCenter(Point center) {
    noteAnimatedChange();
    origin_ = {center.x - bounds_.width() / 2, center.y - bounds_.height() / 2};
}

void View::setTransform(const AffineTransform& transform) {
    noteAnimatedChange();
    transform_ = transform;
}

void View::setBackgroundColor(std::optional<ViewColor> color) {
    noteAnimatedChange();
    backgroundColor_ = color;
}

void View::setAlpha(double alpha) {
    noteAnimatedChange();
    alpha_ = std::clamp(alpha, 0.0, 1.0);
}

void View::noteAnimatedChange() { Animator::noteChange(*this); }

void View::sizeChanged(Size oldSize) {
    // Equal sizes, as from a move alone, neither resize the subviews nor mark layout.
    if (oldSize == bounds_.size) return;
    if (autoresizesSubviews_) resizeSubviews(oldSize);
    setNeedsLayout();
}

void View::resizeSubviews(Size oldSize) {
    using enum AutoresizingMask;
    // Walks a copy of the list, so subviews added or removed during the walk do not disturb it.
    for (const auto& subview : std::vector(subviews_)) {
        auto mask = subview->autoresizingMask_;
        if (mask == none) continue;
        Rect frame = subview->frame();
        auto [x, width] =
            resizeAxis(frame.minX(), frame.width(), oldSize.width, bounds_.width(), contains(mask, flexibleLeftMargin),
                       contains(mask, flexibleWidth), contains(mask, flexibleRightMargin));
        auto [y, height] = resizeAxis(frame.minY(), frame.height(), oldSize.height, bounds_.height(),
                                      contains(mask, flexibleTopMargin), contains(mask, flexibleHeight),
                                      contains(mask, flexibleBottomMargin));
        // setFrame on a subview whose size changed resizes that subview's own subviews in turn.
        subview->setFrame({{x, y}, {width, height}});
    }
}

ViewColor View::tintColor() const {
    for (const View* view = this; view;) {
        if (view->tintColor_) return *view->tintColor_;
        auto parent = view->superview();
        view = parent.get();
    }
    return ViewColor::systemBlue();
}

void View::setTintColor(std::optional<ViewColor> color) {
    // Unchanged, nothing is told: a view may set its tint from tintColorDidChange().
    if (tintColor_ == color) return;
    tintColor_ = color;
    propagateTintChange();
}

void View::propagateTintChange() {
    tintColorDidChange();
    for (const auto& subview : std::vector(subviews_)) {
        // Subviews with a tint of their own keep it, and their subtrees are not told.
        if (!subview->tintColor_) subview->propagateTintChange();
    }
}

void View::tintColorDidChange() {}

bool View::pointInside(Point point) const { return bounds_.contains(point); }

std::shared_ptr<View> View::hitTest(Point point) {
    // A hidden view, a nearly transparent one (alpha below 0.01), a non-interactive one, or a
    // point outside its bounds takes the whole subtree out of the test.
    if (hidden_ || alpha_ < 0.01 || !userInteractionEnabled_ || !pointInside(point)) return nullptr;
    // Later subviews draw on top, so they are asked first.
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        const auto& subview = *it;
        // Into the subview's space: subtract its origin and add its bounds' origin.
        Point inSubview{point.x - subview->origin_.x + subview->bounds_.origin.x,
                        point.y - subview->origin_.y + subview->bounds_.origin.y};
        if (auto hit = subview->hitTest(inSubview)) return hit;
    }
    // No subview took the point, so this view is the hit; the result is empty when the view is not
    // owned by a shared pointer.
    return weak_from_this().lock();
}

void View::touchesBegan(const std::vector<std::shared_ptr<Touch>>&, const Event&) {}
void View::touchesMoved(const std::vector<std::shared_ptr<Touch>>&, const Event&) {}
void View::touchesEnded(const std::vector<std::shared_ptr<Touch>>&, const Event&) {}
void View::touchesCancelled(const std::vector<std::shared_ptr<Touch>>&, const Event&) {}

void View::addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
    if (!recognizer) return;
    // A recognizer belongs to one view at a time.
    if (auto previous = recognizer->view()) previous->removeGestureRecognizer(*recognizer);
    recognizer->view_ = weak_from_this();
    gestureRecognizers_.push_back(recognizer);
}

void View::removeGestureRecognizer(const GestureRecognizer& recognizer) {
    std::erase_if(gestureRecognizers_, [&](const auto& held) {
        if (held.get() != &recognizer) return false;
        held->view_.reset();
        return true;
    });
}

void View::addSubview(const std::shared_ptr<View>& view) { insertSubview(view, subviews_.size()); }

void View::insertSubview(const std::shared_ptr<View>& view, std::size_t index) {
    // Refuses null, the view itself, and any of its own ancestors, since adding one would make a
    // cycle.
    if (!view || view.get() == this || isDescendant(*view)) return;
    // The subview refers to its superview weakly, which needs an owner: a view under construction
    // (or not made with std::make_shared) cannot take subviews yet.
    if (weak_from_this().expired()) {
        QLOG_ERROR("Subview not added: the superview is not owned by a shared pointer yet");
        return;
    }
    // Held while it moves: its previous superview may hold the only other reference.
    auto keep = view;
    keep->willMoveToSuperview(this);
    // Removes it from its old superview's list, even when that is this view, so inserting it again
    // moves it.
    keep->detachFromSuperview();
    keep->superview_ = weak_from_this();
    index = std::min(index, subviews_.size());
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->didMoveToSuperview();
    // The inherited tint may differ under the new superview, so views with no tint of their own
    // are told.
    if (!keep->tintColor_) keep->propagateTintChange();
    // What joins a window is laid out on the next pass.
    if (window()) scheduleLayoutPass();
}

void View::removeFromSuperview() {
    if (!superview()) return;
    willMoveToSuperview(nullptr);
    ++interruptions_;
    detachFromSuperview();
    didMoveToSuperview();
}

void View::detachFromSuperview() {
    auto parent = superview_.lock();
    superview_.reset();
    if (!parent) return;
    auto& siblings = parent->subviews_;
    siblings.erase(
        std::remove_if(siblings.begin(), siblings.end(), [this](const auto& view) { return view.get() == this; }),
        siblings.end());
}

bool View::isDescendant(const View& ancestor) const {
    for (const View* view = this; view;) {
        if (view == &ancestor) return true;
        auto parent = view->superview();
        view = parent.get();
    }
    return false;
}

void View::willMoveToSuperview(View*) {}
void View::didMoveToSuperview() {}

std::shared_ptr<Window> View::window() const {
    const View* top = this;
    std::shared_ptr<View> parent;
    while ((parent = top->superview())) top = parent.get();
    return std::dynamic_pointer_cast<Window>(std::const_pointer_cast<View>(top->weak_from_this().lock()));
}

void View::setNeedsLayout() {
    needsLayout_ = true;
    // A view outside a window only keeps the mark; insertSubview queues a pass once it joins a
    // window.
    if (window()) scheduleLayoutPass();
}

void View::layoutIfNeeded() {
    if (needsLayout_) {
        needsLayout_ = false;
        // Layout runs before the subviews are visited, so the frames it sets are there when their
        // own layout runs in the same walk.
        layoutSubviews();
        if (auto controller = viewController_.lock()) controller->viewDidLayoutSubviews();
    }
    // Subviews are visited even when this view was not marked, since any of them may be.
    for (const auto& subview : std::vector(subviews_)) subview->layoutIfNeeded();
}

void View::layoutSubviews() {}

Size View::sizeThatFits(Size) const { return bounds_.size; }

void View::sizeToFit() {
    Size fitting = sizeThatFits(bounds_.size);
    // Keeps the origin; setFrame then autoresizes the subviews and marks layout if the size
    // changed.
    setFrame({origin_, fitting});
}

EdgeInsets View::safeAreaInsets() const {
    auto host = window();
    if (!host) return {};
    EdgeInsets insets = host->windowSafeAreaInsets();
    auto inWindow = convert(bounds_, *host);
    if (!inWindow) return {};
    Rect windowBounds = host->bounds();
    auto clampInset = [](double value, double length) { return std::clamp(value, 0.0, std::max(0.0, length)); };
    // Each inset is how far the window's inset edge reaches into this view, clamped between zero
    // and the view's length. Example: a window top inset of 20 and a view at y 5 in the window
    // with height 100 give a top inset of 15.
    return {clampInset(windowBounds.minY() + insets.top - inWindow->minY(), bounds_.height()),
            clampInset(windowBounds.minX() + insets.left - inWindow->minX(), bounds_.width()),
            clampInset(inWindow->maxY() - (windowBounds.maxY() - insets.bottom), bounds_.height()),
            clampInset(inWindow->maxX() - (windowBounds.maxX() - insets.right), bounds_.width())};
}

std::vector<std::shared_ptr<LayoutConstraint>> View::constraints() const { return constraints_; }

std::pair<Point, const View*> View::pointInTopAncestor(Point point) const {
    const View* view = this;
    while (auto parent = view->superview()) {
        // Into the superview's space: subtract this view's bounds origin and add its origin in the
        // superview.
        point = {point.x - view->bounds_.origin.x + view->origin_.x,
                 point.y - view->bounds_.origin.y + view->origin_.y};
        view = parent.get();
    }
    return {point, view};
}

std::optional<Rect> View::convert(const Rect& rect, const View& other) const {
    auto [fromTop, top] = pointInTopAncestor(rect.origin);
    auto [otherOriginInTop, otherTop] = other.pointInTopAncestor({0, 0});
    // Views in different trees share no space to convert through.
    if (top != otherTop) return std::nullopt;
    return Rect{{fromTop.x - otherOriginInTop.x, fromTop.y - otherOriginInTop.y}, rect.size};
}

std::optional<Point> View::convert(Point point, const View& other) const {
    auto converted = convert(Rect{point, {}}, other);
    if (!converted) return std::nullopt;
    return converted->origin;
}

std::shared_ptr<const Image> View::renderImage(double scale) const {
    // Rejects NaN, infinities, and scales at or below zero.
    if (!(std::isfinite(scale) && scale > 0)) return nullptr;
    // Rounded up to whole pixels: a width of 10.2 points at scale 2 gives 21 pixels.
    double width = std::ceil(bounds_.width() * scale);
    double height = std::ceil(bounds_.height() * scale);
    // Also rejects the NaN of an unusable size and sizes too large for an int.
    if (!(width >= 1 && height >= 1) || width > std::numeric_limits<int>::max() ||
        height > std::numeric_limits<int>::max()) {
        return nullptr;
    }
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height));
    cairo_t* context = cairo_create(surface);
    // The hierarchy draws in points, and this scale maps them to pixels.
    cairo_scale(context, scale, scale);
    drawHierarchy(context);
    cairo_destroy(context);
    return Image::adopting(surface, scale);
}

std::shared_ptr<const Image> View::recordImage() const {
    if (!(bounds_.width() > 0 && bounds_.height() > 0)) return nullptr;
    cairo_rectangle_t extents{0, 0, bounds_.width(), bounds_.height()};
    // The extents run in points from the origin, so nothing outside the bounds is kept.
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    cairo_t* context = cairo_create(recording);
    drawHierarchy(context);
    cairo_destroy(context);
    return Image::recording(recording, bounds_.size);
}

std::shared_ptr<View> View::snapshotView() const {
    // A bitmap taken at the application's screen scale now; the image is null when the size gives
    // no pixels.
    return std::make_shared<SnapshotView>(frame(), renderImage(Application::shared().screenScale()));
}

void View::drawHierarchy(cairo_t* context) const {
    cairo_save(context);
    // The transform turns about the centre of the bounds: move there, apply it, then move back.
    if (!transform_.isIdentity()) {
        double cx = bounds_.width() / 2;
        double cy = bounds_.height() / 2;
        cairo_matrix_t matrix;
        cairo_matrix_init(&matrix, transform_.a, transform_.b, transform_.c, transform_.d, transform_.tx,
                          transform_.ty);
        cairo_translate(context, cx, cy);
        cairo_transform(context, &matrix);
        cairo_translate(context, -cx, -cy);
    }
    bool translucent = alpha_ < 1;
    // A translucent view is drawn whole into a group and painted once with its alpha, so its own
    // parts and subviews do not show through each other.
    if (translucent) cairo_push_group(context);
    // Content is drawn in bounds space; a bounds origin of (0, 50) shifts everything up by 50.
    cairo_translate(context, -bounds_.origin.x, -bounds_.origin.y);

    double radius = layer_->cornerRadius();
    if (backgroundColor_) {
        setSource(context, *backgroundColor_);
        // The background lies outside the clip below, so masksToBounds never cuts it; the corner
        // radius already shapes it.
        fillRoundedRectangle(context, bounds_, radius);
    }
    // Scopes the clip, so the clip does not cover the border drawn after it.
    cairo_save(context);
    if (layer_->masksToBounds()) {
        roundedRectPath(context, bounds_, radius);
        cairo_clip(context);
    }
    // draw gets its own save, so any state it leaves does not reach the layer tree or the
    // subviews.
    cairo_save(context);
    draw(context);
    cairo_restore(context);
    // The layer tree draws after draw and before the subviews, so subviews paint over both.
    layer_->drawTree(context);
    for (const auto& subview : subviews_) {
        if (subview->hidden_ || subview->alpha_ <= 0) continue;
        cairo_save(context);
        cairo_translate(context, subview->origin_.x, subview->origin_.y);
        subview->drawHierarchy(context);
        cairo_restore(context);
    }
    cairo_restore(context);
    if (layer_->borderWidth() > 0 && layer_->borderColor()) {
        // The border is stroked half its width inside the bounds, so it lies wholly within them,
        // and the radius shrinks by the same amount so the curve follows the corner.
        double inset = layer_->borderWidth() / 2;
        setSource(context, *layer_->borderColor());
        strokeRoundedRectangle(context, bounds_.inset({inset, inset, inset, inset}), std::max(0.0, radius - inset),
                               layer_->borderWidth());
    }
    if (translucent) {
        cairo_pop_group_to_source(context);
        cairo_paint_with_alpha(context, alpha_);
    }
    cairo_restore(context);
}

void View::draw(cairo_t*) const {}

}  // namespace QuorvanePlatform
