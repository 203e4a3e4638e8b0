#include "QuorvaneSDK/Capture/WindowEventMonitoring.h"

#include <atomic>
#include <vector>

#include "QuorvaneSDK/Capture/TouchesInterceptor.h"
#include "platform/DispatchQueue.h"
#include "platform/Window.h"

namespace QuorvaneSDK {
namespace {

std::atomic<bool> monitoring{false};
// The last value asked for: requests from other threads may reach the main queue after a later
// request made on it, and the latest one must win.
std::atomic<bool> requested{false};

TouchPhase phaseOf(platform::TouchPhase phase) {
    switch (phase) {
    case platform::TouchPhase::began: return TouchPhase::began;
    case platform::TouchPhase::moved: return TouchPhase::moved;
    case platform::TouchPhase::stationary: return TouchPhase::stationary;
    case platform::TouchPhase::ended: return TouchPhase::ended;
    case platform::TouchPhase::cancelled: return TouchPhase::cancelled;
    }
    return TouchPhase::stationary;
}

// Runs after the window has handled the event itself; points are in the receiving window.
void forwardTouches(platform::Window&, const platform::Event& event) {
    if (event.allTouches().empty()) return;
    std::vector<RawTouch> touches;
    touches.reserve(event.allTouches().size());
    for (const auto& touch : event.allTouches()) {
        touches.push_back({touch->identifier(), phaseOf(touch->phase()), touch->locationInWindow()});
    }
    TouchesInterceptor::shared()->handleTouches(touches);
}

void apply(bool enabled) {
    if (monitoring == enabled) return;
    platform::Window::setEventMonitor(enabled ? platform::Window::EventMonitor(forwardTouches) : nullptr);
    monitoring = enabled;
}

}  // namespace

void WindowEventMonitoring::monitorEvents(bool enabled) {
    requested = enabled;
    auto main = platform::DispatchQueue::main();
    if (main->isCurrent()) {
        apply(enabled);
    } else {
        main->async([] { apply(requested); });
    }
}

bool WindowEventMonitoring::isMonitoringEvents() { return monitoring; }

}  // namespace QuorvaneSDK
