#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Geometry.h"

namespace QuorvanePlatform {

class View;
class Window;

enum class TouchPhase { began, moved, stationary, ended, cancelled };

// One finger on the screen, from its beginning to its end: the same object at every phase.
// Its location is kept in the coordinates of the window it began in. The application (or a test
// that sends events to a window itself) updates it as the finger moves.
class Touch {
public:
    Touch(std::string identifier, TouchPhase phase, Point locationInWindow)
        : identifier_(std::move(identifier)), phase_(phase), location_(locationInWindow) {}

    const std::string& identifier() const { return identifier_; }
    TouchPhase phase() const { return phase_; }
    // In `view`'s space; in the window's when `view` is null or in another hierarchy.
    Point location(const View* view) const;
    Point locationInWindow() const { return location_; }
    std::shared_ptr<Window> window() const { return window_.lock(); }
    // The view the touch began on; set by the window's hit test when the touch begins.
    std::shared_ptr<View> view() const { return view_.lock(); }

    void update(TouchPhase phase, Point locationInWindow) {
        phase_ = phase;
        location_ = locationInWindow;
    }
    void setWindow(const std::shared_ptr<Window>& window) { window_ = window; }
    void setView(const std::shared_ptr<View>& view) { view_ = view; }
    // Once a gesture recogniser takes the touch, its view hears of it no more.
    bool isCancelledForView() const { return cancelledForView_; }
    void setCancelledForView() { cancelledForView_ = true; }

private:
    std::string identifier_;
    TouchPhase phase_;
    Point location_;
    std::weak_ptr<Window> window_;
    std::weak_ptr<View> view_;
    bool cancelledForView_ = false;
};

// One delivery of touches to a window.
class Event {
public:
    explicit Event(std::vector<std::shared_ptr<Touch>> touches) : touches_(std::move(touches)) {}

    const std::vector<std::shared_ptr<Touch>>& allTouches() const { return touches_; }

private:
    std::vector<std::shared_ptr<Touch>> touches_;
};

}  // namespace QuorvanePlatform
