#include "QuorvaneSDK/Capture/WindowEventMonitoring.h"

#include <atomic>
#include <vector>

#include "QuorvaneSDK/Capture/TouchesInterceptor.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/ui/Window.h"

namespace QuorvaneSDK {
namespace {

std::atomic<bool> monitoring{false};
// The last value asked for: requests from other threads may reach the main queue after a later
// request made on it, and the latest one must win.
std::atomic<bool> requested{false};

TouchPhase phaseOf(QuorvanePlatform::TouchPhase phase) {
    switch (phase) {
    case QuorvanePlatform::TouchPhase::began: return TouchPhase::began;
    case QuorvanePlatform::TouchPhase::moved: return TouchPhase::moved;
    case QuorvanePlatform::TouchPhase::stationary: return TouchPhase::stationary;
    case QuorvanePlatform::TouchPhase::ended: return TouchPhase::ended;
    case QuorvanePlatform::TouchPhase::cancelled: return TouchPhase::cancelled;
    }
    return TouchPhase::stationary;
}

// Runs after the window has handled the event itself; points are in the receiving window.
void forwardTouches(QuorvanePlatform::Window&, const QuorvanePlatform::Event& event) {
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
    QuorvanePlatform::Window::setEventMonitor(enabled ? QuorvanePlatform::Window::EventMonitor(forwardTouches)
                                                      : nullptr);
    monitoring = enabled;
}

}  // namespace

void WindowEventMonitoring::monitorEvents(bool enabled) {
    requested = enabled;
    auto main = QuorvanePlatform::DispatchQueue::main();
    if (main->isCurrent()) {
        apply(enabled);
    } else {
        main->async([] { apply(requested); });
    }
}

bool WindowEventMonitoring::isMonitoringEvents() { return monitoring; }

}  // namespace QuorvaneSDK
