#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace QuorvanePlatform {

class View;

enum class LayoutAttribute { left, right, top, bottom, leading, trailing, width, height, centerX, centerY };

class LayoutConstraint;

// One attribute of a view, from which constraints are made.
struct LayoutAnchor {
    std::weak_ptr<View> view;
    LayoutAttribute attribute;

    // this = other + constant.
    std::shared_ptr<LayoutConstraint> constraint(const LayoutAnchor& other, double constant = 0) const;
    // this = constant (a width or height).
    std::shared_ptr<LayoutConstraint> constraint(double constant) const;
};

// A relation between two view attributes, kept as a record: nothing solves it. Active
// constraints are listed by their first item (View::constraints()); whoever lays the views out
// reads them, and the constant may change at any time.
class LayoutConstraint : public std::enable_shared_from_this<LayoutConstraint> {
public:
    LayoutConstraint(LayoutAnchor first, std::optional<LayoutAnchor> second, double multiplier, double constant)
        : first_(std::move(first)), second_(std::move(second)), multiplier_(multiplier), constant_(constant) {}

    const LayoutAnchor& first() const { return first_; }
    const std::optional<LayoutAnchor>& second() const { return second_; }
    double multiplier() const { return multiplier_; }
    double constant() const { return constant_; }
    void setConstant(double constant) { constant_ = constant; }

    bool isActive() const { return active_; }
    void setActive(bool active);
    static void activate(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints);
    static void deactivate(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints);

private:
    LayoutAnchor first_;
    std::optional<LayoutAnchor> second_;
    double multiplier_;
    double constant_;
    bool active_ = false;
};

}  // namespace QuorvanePlatform
