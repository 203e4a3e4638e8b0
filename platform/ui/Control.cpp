/*
 * Control follows one touch at a time, using a tracking flag that is set when the touch begins and
 * cleared when it ends or is cancelled. Along the way it sets the highlight and sends touchDown,
 * touchUpInside, touchUpOutside or touchCancel through sendActions. Each setter calls
 * stateDidChange only when its value really changes, so a repeated move inside the bounds notifies
 * nothing. Only the start of a touch checks enabled_: a control disabled mid-touch still finishes
 * tracking and sends its up event.
 */
#include "platform/ui/Control.h"

#include <algorithm>

#include "platform/ui/Event.h"

namespace QuorvanePlatform {

std::size_t Control::actionCount(ControlEvent event) const {
    return static_cast<std::size_t>(
        std::count_if(actions_.begin(), actions_.end(), [event](const auto& held) { return held.event == event; }));
}

void Control::sendActions(ControlEvent event) {
    // A copy, and the control held: an action may add actions or drop the control.
    auto keep = weak_from_this().lock();
    for (const auto& registration : std::vector(actions_)) {
        if (registration.event == event && registration.action) registration.action(*this);
    }
}

void Control::setEnabled(bool enabled) {
    // Returning early keeps stateDidChange from firing on a set that changes nothing.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    stateDidChange();
}

void Control::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    stateDidChange();
}

void Control::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    stateDidChange();
}

ControlState Control::state() const {
    if (!enabled_) return ControlState::disabled;
    if (highlighted_) return ControlState::highlighted;
    if (selected_) return ControlState::selected;
    return ControlState::normal;
}

void Control::touchesBegan(const std::vector<std::shared_ptr<Touch>>&, const Event&) {
    // A second touch that begins while one is tracked is ignored, so touchDown is sent once per
    // tracked touch.
    if (!enabled_ || tracking_) return;
    tracking_ = true;
    setHighlighted(true);
    sendActions(ControlEvent::touchDown);
}

void Control::touchesMoved(const std::vector<std::shared_ptr<Touch>>& touches, const Event&) {
    if (!tracking_ || touches.empty()) return;
    // The highlight follows only the first touch, tested in the control's own space;
    // stateDidChange fires only when it crosses the bounds.
    setHighlighted(pointInside(touches.front()->location(this)));
}

void Control::touchesEnded(const std::vector<std::shared_ptr<Touch>>& touches, const Event&) {
    if (!tracking_ || touches.empty()) return;
    // Tracking and highlight are cleared before the actions run, so the actions see the control at
    // rest.
    tracking_ = false;
    setHighlighted(false);
    bool inside = pointInside(touches.front()->location(this));
    sendActions(inside ? ControlEvent::touchUpInside : ControlEvent::touchUpOutside);
}

void Control::touchesCancelled(const std::vector<std::shared_ptr<Touch>>&, const Event&) {
    if (!tracking_) return;
    tracking_ = false;
    setHighlighted(false);
    sendActions(ControlEvent::touchCancel);
}

}  // namespace QuorvanePlatform
