/*
 * A button that steps through its states on each tap, running the shown state's action before
 * moving on. An optional disabled state replaces both the look and the action while it is shown.
 * Every change of index goes through updateAppearance.
 */
#include "QuorvaneSDK/UI/TwoStatesButton.h"

namespace QuorvaneSDK {

TwoStatesButton::TwoStatesButton(ButtonState first, ButtonState second, std::optional<ButtonState> disabledState,
                                 QuorvanePlatform::Rect frame)
    : Button(frame), states_{std::move(first), std::move(second)}, disabledState_(std::move(disabledState)) {
    // The button owns the action, so `this` outlives every call of it.
    addTarget([this](QuorvanePlatform::Control&) { toggle(); }, QuorvanePlatform::ControlEvent::touchUpInside);
    updateAppearance();
}

const TwoStatesButton::ButtonState* TwoStatesButton::stateAtIndex() const {
    // An index outside the list yields no state, so the action becomes none and the look falls
    // back to the tint.
    if (currentStateIndex_ < 0 || static_cast<std::size_t>(currentStateIndex_) >= states_.size()) return nullptr;
    return &states_[static_cast<std::size_t>(currentStateIndex_)];
}

TwoStatesButton::Action TwoStatesButton::action() const {
    // While the disabled look is shown, its action is used in place of the state's action.
    if (showsDisabledState()) return disabledState_->action;
    const auto* state = stateAtIndex();
    return state ? state->action : nullptr;
}

void TwoStatesButton::toggle() {
    // The index is read before the action runs, so the next state follows the one that was tapped,
    // even if the action changed the index.
    int before = currentStateIndex_;
    auto current = action();
    if (current) current(*this);
    // With toggling off, or while disabled, the action still runs but the index stays.
    if (!toggleEnabled_) return;
    if (showsDisabledState() || states_.empty()) return;
    // Wraps round: index 1 of two states gives (1+1)%2 = 0.
    setCurrentStateIndex((before + 1) % static_cast<int>(states_.size()));
}

void TwoStatesButton::setCurrentStateIndex(int index) {
    // The same index again causes no redraw.
    if (index == currentStateIndex_) return;
    currentStateIndex_ = index;
    updateAppearance();
}

std::optional<QuorvanePlatform::ViewImage> TwoStatesButton::currentStateImage() const {
    const ButtonState* state = showsDisabledState() ? &*disabledState_ : stateAtIndex();
    if (!state) return std::nullopt;
    // A system image name takes priority over the state's own image.
    if (state->systemImage) return QuorvanePlatform::ViewImage::systemNamed(*state->systemImage);
    return state->image;
}

void TwoStatesButton::updateAppearance() {
    bool disabledLook = showsDisabledState();
    const ButtonState* state = disabledLook ? &*disabledState_ : stateAtIndex();
    // With no state, the title takes the current tint, and the tint is then set to that same
    // value, so it stays as it was.
    QuorvanePlatform::ViewColor titleColor = state ? state->tintColor : tintColor();
    setTitleColor(titleColor, QuorvanePlatform::ControlState::normal);
    setBackgroundColor(state && state->backgroundColor ? *state->backgroundColor
                                                       : QuorvanePlatform::ViewColor::clearColor());
    if (auto image = currentStateImage()) {
        setImage(image, QuorvanePlatform::ControlState::normal);
    } else if (disabledLook) {
        setImage(std::nullopt, QuorvanePlatform::ControlState::normal);
    }
    setTintColor(titleColor);
}

void TwoStatesButton::tintColorDidChange() {
    Button::tintColorDidChange();
    // After a tint change from outside, a valid state's tint is put back, so the state's colour
    // wins; the title then takes whatever tint is now in force.
    if (const auto* state = stateAtIndex()) setTintColor(state->tintColor);
    setTitleColor(tintColor(), QuorvanePlatform::ControlState::normal);
}

}  // namespace QuorvaneSDK
