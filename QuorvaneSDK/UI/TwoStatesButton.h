#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/ViewImage.h"

namespace QuorvaneSDK {

// A button that shows one of its states and, on each tap, runs the shown state's action and then
// moves on to the next state. A disabled state, while switched on, replaces the look and the
// action and keeps the index where it is.
class TwoStatesButton : public QuorvanePlatform::Button {
public:
    struct ButtonState {
        std::optional<QuorvanePlatform::ViewImage> image;
        // A system symbol's name, shown instead of `image` when present.
        std::optional<std::string> systemImage;
        QuorvanePlatform::ViewColor tintColor;
        std::optional<QuorvanePlatform::ViewColor> backgroundColor;
        std::function<void(TwoStatesButton&)> action;
    };
    using Action = std::function<void(TwoStatesButton&)>;

    // Shows `first`; a tap (touch up inside) runs toggle().
    TwoStatesButton(ButtonState first, ButtonState second, std::optional<ButtonState> disabledState,
                    QuorvanePlatform::Rect frame);

    // Runs the current action; then, unless switching is off or the disabled state is shown,
    // moves to (the index before the action + 1) modulo the number of states.
    void toggle();
    // The disabled state's action while it is shown, else the current state's (none when the
    // index lies outside the states).
    Action action() const;
    // Shows the disabled state while it is switched on, else the state at the index.
    void updateAppearance();
    // The image the current state shows, if any.
    std::optional<QuorvanePlatform::ViewImage> currentStateImage() const;

    bool toggleEnabled() const { return toggleEnabled_; }
    void setToggleEnabled(bool enabled) { toggleEnabled_ = enabled; }
    int currentStateIndex() const { return currentStateIndex_; }
    // A different index changes the look at once.
    void setCurrentStateIndex(int index);
    const std::vector<ButtonState>& states() const { return states_; }
    void setStates(std::vector<ButtonState> states) { states_ = std::move(states); }
    const std::optional<ButtonState>& disabledState() const { return disabledState_; }
    void setDisabledState(std::optional<ButtonState> state) { disabledState_ = std::move(state); }
    // Takes effect with the next updateAppearance() or tap.
    bool isDisabledState() const { return isDisabledState_; }
    void setIsDisabledState(bool disabled) { isDisabledState_ = disabled; }

protected:
    void tintColorDidChange() override;

private:
    const ButtonState* stateAtIndex() const;
    bool showsDisabledState() const { return disabledState_ && isDisabledState_; }

    bool toggleEnabled_ = true;
    int currentStateIndex_ = 0;
    std::vector<ButtonState> states_;
    std::optional<ButtonState> disabledState_;
    bool isDisabledState_ = false;
};

}  // namespace QuorvaneSDK
