#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/View.h"

namespace QuorvanePlatform {

enum class ControlEvent { touchDown, touchUpInside, touchUpOutside, touchCancel, valueChanged };
enum class ControlState { normal, highlighted, disabled, selected };

// A view that turns touches into control events and runs the actions registered for them.
class Control : public View {
public:
    using Action = std::function<void(Control&)>;

    using View::View;

    // Target-action: runs `action` for each `event`, after the actions added before it.
    void addTarget(Action action, ControlEvent event) { actions_.push_back({event, std::move(action)}); }
    // Binds `target` weakly: once it is gone, the action does nothing.
    template <typename Target>
    void addTarget(const std::shared_ptr<Target>& target, void (Target::*action)(), ControlEvent event) {
        addTarget(
            [weakTarget = std::weak_ptr<Target>(target), action](Control&) {
            if (auto held = weakTarget.lock()) ((*held).*action)();
            },
            event);
    }
    void removeAllTargets() { actions_.clear(); }
    std::size_t actionCount(ControlEvent event) const;
    // Runs the actions of `event`, whether or not the control is enabled.
    void sendActions(ControlEvent event);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    // disabled, else highlighted, else selected, else normal.
    ControlState state() const;

    // A touch that begins on an enabled control highlights it; ending inside its bounds sends
    // touch-up-inside, elsewhere touch-up-outside; a cancelled touch sends touch-cancel.
    void touchesBegan(const std::vector<std::shared_ptr<Touch>>& touches, const Event& event) override;
    void touchesMoved(const std::vector<std::shared_ptr<Touch>>& touches, const Event& event) override;
    void touchesEnded(const std::vector<std::shared_ptr<Touch>>& touches, const Event& event) override;
    void touchesCancelled(const std::vector<std::shared_ptr<Touch>>& touches, const Event& event) override;

protected:
    // Told when enabled, highlighted or selected changes.
    virtual void stateDidChange() {}

private:
    struct Registration {
        ControlEvent event;
        Action action;
    };

    std::vector<Registration> actions_;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool selected_ = false;
    bool tracking_ = false;
};

}  // namespace QuorvanePlatform
