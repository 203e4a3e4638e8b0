/*
 * Makes constraints from anchors with a multiplier of 1 and records activation: an active
 * constraint is listed in its first view's constraints, and each change of state marks that view
 * for layout.
 */
#include "platform/ui/LayoutConstraint.h"

#include "platform/ui/View.h"

namespace QuorvanePlatform {

std::shared_ptr<LayoutConstraint> LayoutAnchor::constraint(const LayoutAnchor& other, double constant) const {
    return std::make_shared<LayoutConstraint>(*this, other, 1.0, constant);
}

std::shared_ptr<LayoutConstraint> LayoutAnchor::constraint(double constant) const {
    return std::make_shared<LayoutConstraint>(*this, std::nullopt, 1.0, constant);
}

void LayoutConstraint::setActive(bool active) {
    // Returning on an unchanged state keeps each constraint listed at most once.
    if (active == active_) return;
    auto view = first_.view.lock();
    // When the first view is gone, the state is left as it was.
    if (!view) return;
    active_ = active;
    auto& held = view->constraints_;
    if (active) {
        // shared_from_this needs the constraint to be held by a shared_ptr, as the anchor methods
        // make it.
        held.push_back(shared_from_this());
    } else {
        std::erase_if(held, [this](const auto& constraint) { return constraint.get() == this; });
    }
    view->setNeedsLayout();
}

void LayoutConstraint::activate(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints) {
    for (const auto& constraint : constraints) {
        if (constraint) constraint->setActive(true);
    }
}

void LayoutConstraint::deactivate(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints) {
    for (const auto& constraint : constraints) {
        if (constraint) constraint->setActive(false);
    }
}

}  // namespace QuorvanePlatform
