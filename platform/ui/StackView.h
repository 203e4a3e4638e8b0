#pragma once

#include <memory>
#include <vector>

#include "platform/ui/View.h"

namespace QuorvanePlatform {

// Lines its arranged subviews up along one axis. Each takes the constant of its active width or
// height constraint when it has one, its frame's size otherwise; hidden ones take no room.
class StackView : public View {
public:
    enum class Axis { horizontal, vertical };
    // Across the axis: stretched, or aligned to the leading (left / top) edge, the centre or the
    // trailing (right / bottom) edge.
    enum class Alignment { fill, leading, center, trailing };
    // Along the axis: each at its own size, or all sharing the length equally.
    enum class Distribution { fill, fillEqually };

    explicit StackView(Rect frame = {}, std::vector<std::shared_ptr<View>> arrangedSubviews = {});

    // The arranged views still in the stack.
    std::vector<std::shared_ptr<View>> arrangedSubviews() const;
    void addArrangedSubview(const std::shared_ptr<View>& view);
    // Takes `view` out of the arrangement; it stays a subview (as the platform does).
    void removeArrangedSubview(const View& view);

    Axis axis() const { return axis_; }
    void setAxis(Axis axis) { axis_ = axis, setNeedsLayout(); }
    double spacing() const { return spacing_; }
    void setSpacing(double spacing) { spacing_ = spacing, setNeedsLayout(); }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment) { alignment_ = alignment, setNeedsLayout(); }
    Distribution distribution() const { return distribution_; }
    void setDistribution(Distribution distribution) { distribution_ = distribution, setNeedsLayout(); }
    EdgeInsets layoutMargins() const { return layoutMargins_; }
    void setLayoutMargins(EdgeInsets margins) { layoutMargins_ = margins, setNeedsLayout(); }

    // The arranged views' lengths and spacing along the axis, the largest across, with margins.
    Size sizeThatFits(Size size) const override;

protected:
    void layoutSubviews() override;

private:
    Size itemSize(const View& view) const;

    struct Arranged {
        std::weak_ptr<View> view;
        bool joined = false;  // made a subview; leaving the stack's subviews then ends it
    };

    std::vector<Arranged> arranged_;
    Axis axis_ = Axis::horizontal;
    double spacing_ = 0;
    Alignment alignment_ = Alignment::fill;
    Distribution distribution_ = Distribution::fill;
    EdgeInsets layoutMargins_;
};

}  // namespace QuorvanePlatform
