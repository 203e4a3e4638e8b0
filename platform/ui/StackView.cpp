/*
 * Keeps the arranged views as weak references and flags each one once it has been made a subview,
 * then lays them out in order along the axis. arrangedSubviews narrows that list to views that are
 * still alive and still in the stack, and both the fitting size and the layout read it. Layout
 * first adopts the views that were passed to the constructor.
 */
#include "platform/ui/StackView.h"

#include <algorithm>

#include "platform/ui/LayoutConstraint.h"

namespace QuorvanePlatform {

StackView::StackView(Rect frame, std::vector<std::shared_ptr<View>> arrangedSubviews) : View(frame) {
    // They become subviews at the first layout: a view under construction cannot adopt them.
    for (const auto& view : arrangedSubviews) arranged_.push_back({view, false});
}

std::vector<std::shared_ptr<View>> StackView::arrangedSubviews() const {
    std::vector<std::shared_ptr<View>> live;
    for (const auto& held : arranged_) {
        auto view = held.view.lock();
        if (!view) continue;
        auto parent = view->superview();
        // A joined view counts only while it is this stack's subview; a view not yet joined counts
        // only while it has no superview at all.
        if (parent.get() == this || (!held.joined && !parent)) live.push_back(std::move(view));
    }
    return live;
}

void StackView::addArrangedSubview(const std::shared_ptr<View>& view) {
    if (!view) return;
    // Dropping any earlier entry first keeps the view listed once, at the end.
    removeArrangedSubview(*view);
    arranged_.push_back({view, true});
    addSubview(view);
    setNeedsLayout();
}

void StackView::removeArrangedSubview(const View& view) {
    std::erase_if(arranged_, [&](const auto& held) {
        auto live = held.view.lock();
        // Dead entries are swept out on every removal as well.
        return !live || live.get() == &view;
    });
    setNeedsLayout();
}

Size StackView::itemSize(const View& view) const {
    Size size = view.frame().size;
    for (const auto& constraint : view.constraints()) {
        // Only constraints with no second item count as fixed sizes; the last matching width or
        // height constraint overrides the frame.
        if (constraint->second()) continue;
        if (constraint->first().attribute == LayoutAttribute::width) size.width = constraint->constant();
        if (constraint->first().attribute == LayoutAttribute::height) size.height = constraint->constant();
    }
    return size;
}

Size StackView::sizeThatFits(Size) const {
    double along = 0;
    double across = 0;
    int shown = 0;
    for (const auto& view : arrangedSubviews()) {
        if (view->isHidden()) continue;
        Size size = itemSize(*view);
        along += axis_ == Axis::horizontal ? size.width : size.height;
        across = std::max(across, axis_ == Axis::horizontal ? size.height : size.width);
        ++shown;
    }
    // Spacing goes only between shown views: three views with spacing 8 add 16.
    if (shown > 1) along += spacing_ * (shown - 1);
    if (axis_ == Axis::horizontal) {
        return {along + layoutMargins_.left + layoutMargins_.right,
                across + layoutMargins_.top + layoutMargins_.bottom};
    }
    return {across + layoutMargins_.left + layoutMargins_.right, along + layoutMargins_.top + layoutMargins_.bottom};
}

void StackView::layoutSubviews() {
    Rect area = bounds().inset(layoutMargins_);
    bool horizontal = axis_ == Axis::horizontal;
    for (auto& held : arranged_) {
        auto view = held.view.lock();
        // A constructor view that has found another superview in the meantime is not taken. It is
        // still marked joined, so arrangedSubviews drops it from then on.
        if (!held.joined && view && !view->superview()) addSubview(view);
        held.joined = true;
    }
    std::vector<std::shared_ptr<View>> shown;
    for (auto& view : arrangedSubviews()) {
        if (!view->isHidden()) shown.push_back(std::move(view));
    }
    double length = horizontal ? area.width() : area.height();
    double across = horizontal ? area.height() : area.width();
    // With fillEqually, a length of 100, spacing 10 and three views, each view gets (100 - 20) / 3
    // ≈ 26.67.
    double equalLength = shown.empty() ? 0 : (length - spacing_ * double(shown.size() - 1)) / double(shown.size());
    double position = horizontal ? area.minX() : area.minY();
    for (const auto& view : shown) {
        Size size = itemSize(*view);
        double itemLength =
            distribution_ == Distribution::fillEqually ? equalLength : (horizontal ? size.width : size.height);
        double itemAcross = alignment_ == Alignment::fill ? across : (horizontal ? size.height : size.width);
        double start = horizontal ? area.minY() : area.minX();
        if (alignment_ == Alignment::center) start += (across - itemAcross) / 2;
        // Example with 40 across and an item of 10: center starts 15 in, trailing starts 30 in,
        // and leading starts 0 in.
        if (alignment_ == Alignment::trailing) start += across - itemAcross;
        if (horizontal) {
            view->setFrame({{position, start}, {itemLength, itemAcross}});
        } else {
            view->setFrame({{start, position}, {itemAcross, itemLength}});
        }
        position += itemLength + spacing_;
    }
}

}  // namespace QuorvanePlatform
