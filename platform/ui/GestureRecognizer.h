#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/Geometry.h"

namespace QuorvanePlatform {

class Event;
class Touch;
class View;

// Watches the touches of its view (and of the view's subviews) and runs its actions when it
// recognises its gesture. Once it has begun or recognised, the touches it follows are cancelled
// for the view they began on. Main thread only; make with std::make_shared.
class GestureRecognizer : public std::enable_shared_from_this<GestureRecognizer> {
public:
    enum class State { possible, began, changed, ended, cancelled, failed };
    using Action = std::function<void(GestureRecognizer&)>;

    virtual ~GestureRecognizer() = default;

    // Target-action: each action runs, in the order added, whenever the state changes to began,
    // changed, ended or cancelled. Bind the target weakly.
    void addTarget(Action action) { actions_.push_back(std::move(action)); }
    template <typename Target>
    void addTarget(const std::shared_ptr<Target>& target, void (Target::*action)(GestureRecognizer&)) {
        addTarget([weakTarget = std::weak_ptr<Target>(target), action](GestureRecognizer& recognizer) {
            if (auto held = weakTarget.lock()) ((*held).*action)(recognizer);
        });
    }

    State state() const { return state_; }
    std::shared_ptr<View> view() const { return view_.lock(); }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // Where the gesture is, in `view`'s space (the window's for null).
    Point location(const View* view) const;

    // For tests and for hosts that recognise gestures themselves: moves to `state` with the
    // gesture at `locationInWindow` and runs the actions.
    void simulate(State state, Point locationInWindow);

    // Delivered by the window.
    virtual void touchesBegan(const Touch& touch) = 0;
    virtual void touchesMoved(const Touch& touch) = 0;
    virtual void touchesEnded(const Touch& touch) = 0;
    virtual void touchesCancelled(const Touch& touch) = 0;
    // Back to `possible` once its touches are over.
    virtual void reset() { state_ = State::possible; }
    // True from began (or recognition) to the end of its touches.
    bool hasTakenTouches() const { return state_ != State::possible && state_ != State::failed; }

protected:
    void setState(State state);
    void setLocationInWindow(Point point) { location_ = point; }
    Point locationInWindow() const { return location_; }

private:
    friend class View;

    std::weak_ptr<View> view_;
    State state_ = State::possible;
    bool enabled_ = true;
    Point location_;
    std::vector<Action> actions_;
};

// Recognises one short tap: a touch that ends within 10 points of where it began.
class TapGestureRecognizer : public GestureRecognizer {
public:
    void touchesBegan(const Touch& touch) override;
    void touchesMoved(const Touch& touch) override;
    void touchesEnded(const Touch& touch) override;
    void touchesCancelled(const Touch& touch) override;

private:
    Point start_;
    bool tracking_ = false;
};

// Recognises a drag: begins with the first move of its touch, changes with each further move,
// ends with the touch.
class PanGestureRecognizer : public GestureRecognizer {
public:
    // How far the gesture moved since it began or since the last setTranslation, in the
    // coordinates of any view of the window (no view is scaled).
    Point translation(const View* view) const;
    void setTranslation(Point translation, const View* view);

    void touchesBegan(const Touch& touch) override;
    void touchesMoved(const Touch& touch) override;
    void touchesEnded(const Touch& touch) override;
    void touchesCancelled(const Touch& touch) override;

    // For tests: the gesture at `state`, `translation` away from where it began.
    void simulateTranslation(State state, Point translation);

private:
    Point base_;
    bool tracking_ = false;
};

}  // namespace QuorvanePlatform
