#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "QuorvaneSDK/Capture/TouchClassification.h"
#include "QuorvaneSDK/Capture/TouchEvent.h"
#include "platform/dispatch/Clock.h"
#include "platform/foundation/Cancellable.h"
#include "platform/ui/Geometry.h"

namespace QuorvaneSDK {

enum class TouchPhase { began, moved, stationary, ended, cancelled };

// One touch of a window event as the host's event loop reports it. `identifier` stays the same
// for the touch from its beginning to its end.
struct RawTouch {
    std::string identifier;
    TouchPhase phase = TouchPhase::began;
    QuorvanePlatform::Point location;
};

// Follows the user's touches while someone listens, and hands each finished touch, classified,
// to the listener. Touches are seen only while a listener is subscribed: the subscription's end
// forgets the touches in progress, so a finger down at that moment yields nothing.
// Safe to use from any thread. Made with std::make_shared (subscriptions refer to it weakly).
class TouchesInterceptor : public std::enable_shared_from_this<TouchesInterceptor> {
public:
    using Receiver = std::function<void(const TouchEvent&)>;

    explicit TouchesInterceptor(std::shared_ptr<QuorvanePlatform::Clock> clock = QuorvanePlatform::Clock::steady());

    // The interceptor that the host's window events feed.
    static std::shared_ptr<TouchesInterceptor> shared();

    // Every touch of one window event, after the window has handled the event itself; the
    // windows' hook (WindowEventMonitoring) calls it for the shared interceptor.
    void handleTouches(const std::vector<RawTouch>& allTouches);
    void touchEnded(const std::string& identifier, QuorvanePlatform::Point location);
    void touchCancelled(const std::string& identifier, QuorvanePlatform::Point location);

    // Makes `receiver` the one listener until the handle is cancelled; a new subscription
    // replaces the previous listener. The receiver runs on the thread that reports the touch
    // and must not block.
    QuorvanePlatform::Cancellable subscribe(Receiver receiver);
    bool isMonitoringEvents() const;

private:
    void finishTouch(const std::string& identifier, QuorvanePlatform::Point location, bool cancelled);
    void unsubscribe(std::uint64_t subscription);

    const std::shared_ptr<QuorvanePlatform::Clock> clock_;
    mutable std::mutex mutex_;
    std::map<std::string, RawTouchInfo> touchesDict_;
    Receiver receiver_;
    std::uint64_t subscription_ = 0;  // 0: nobody listens
    std::uint64_t lastSubscription_ = 0;
};

}  // namespace QuorvaneSDK
