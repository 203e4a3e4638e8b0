/*
 * Follows each touch from its start to its end or cancellation and hands the classified event to
 * the one current receiver. handleTouches records touches in touchesDict_ under mutex_.
 * finishTouch classifies a touch, removes its entry and calls the receiver outside the lock.
 * subscribe replaces any earlier receiver, and each subscription gets a number, so only the latest
 * handle can unsubscribe. For the shared instance, the window event hook is switched on with a
 * subscription and off when it ends.
 */
#include "QuorvaneSDK/Capture/TouchesInterceptor.h"

#include "QuorvaneSDK/Capture/WindowEventMonitoring.h"

namespace QuorvaneSDK {

TouchesInterceptor::TouchesInterceptor(std::shared_ptr<QuorvanePlatform::Clock> clock) : clock_(std::move(clock)) {}

std::shared_ptr<TouchesInterceptor> TouchesInterceptor::shared() {
    // One instance for the process, created on the first call.
    static auto interceptor = std::make_shared<TouchesInterceptor>();
    return interceptor;
}

void TouchesInterceptor::handleTouches(const std::vector<RawTouch>& allTouches) {
    for (const auto& touch : allTouches) {
        switch (touch.phase) {
        case TouchPhase::began: {
            std::lock_guard lock(mutex_);
            // Touches that begin with no subscriber are not recorded, so their later moves and end
            // are ignored too.
            if (subscription_ == 0) break;
            // A reused identifier replaces the earlier entry and its points.
            touchesDict_.insert_or_assign(touch.identifier,
                                          RawTouchInfo{touch.identifier, {}, touch.location, clock_->now(), false});
            break;
        }
        case TouchPhase::moved: {
            std::lock_guard lock(mutex_);
            if (auto entry = touchesDict_.find(touch.identifier); entry != touchesDict_.end()) {
                entry->second.additionalPoints.push_back(touch.location);
            }
            break;
        }
        case TouchPhase::ended: touchEnded(touch.identifier, touch.location); break;
        case TouchPhase::cancelled: touchCancelled(touch.identifier, touch.location); break;
        case TouchPhase::stationary: break;
        }
    }
}

void TouchesInterceptor::touchEnded(const std::string& identifier, QuorvanePlatform::Point location) {
    finishTouch(identifier, location, false);
}

void TouchesInterceptor::touchCancelled(const std::string& identifier, QuorvanePlatform::Point location) {
    finishTouch(identifier, location, true);
}

void TouchesInterceptor::finishTouch(const std::string& identifier, QuorvanePlatform::Point location, bool cancelled) {
    Receiver receiver;
    TouchEvent event;
    {
        std::lock_guard lock(mutex_);
        auto entry = touchesDict_.find(identifier);
        if (entry == touchesDict_.end()) return;
        auto& touch = entry->second;
        // The end location is always appended, so the classified touch has at least one additional
        // point; the hold time runs from the began phase.
        touch.additionalPoints.push_back(location);
        touch.cancelled = touch.cancelled || cancelled;
        event = classifyTouch(touch, clock_->now() - touch.startDate);
        touchesDict_.erase(entry);
        receiver = receiver_;
    }
    // Outside the lock, so that a receiver may subscribe or unsubscribe.
    if (receiver) receiver(event);
}

QuorvanePlatform::Cancellable TouchesInterceptor::subscribe(Receiver receiver) {
    std::uint64_t subscription = 0;
    {
        std::lock_guard lock(mutex_);
        subscription = ++lastSubscription_;
        subscription_ = subscription;
        receiver_ = std::move(receiver);
    }
    // The windows' hook feeds the shared interceptor, and exists while it has a listener.
    if (this == shared().get()) WindowEventMonitoring::monitorEvents(true);
    // The handle neither keeps the interceptor alive nor reaches it once it is gone.
    return QuorvanePlatform::Cancellable([weakSelf = weak_from_this(), subscription] {
        if (auto self = weakSelf.lock()) self->unsubscribe(subscription);
    });
}

void TouchesInterceptor::unsubscribe(std::uint64_t subscription) {
    // The receiver is moved out under the lock and destroyed only after it, when `dropped` leaves
    // scope.
    Receiver dropped;
    {
        std::lock_guard lock(mutex_);
        // An older subscription's end must not silence the listener that replaced it.
        if (subscription != subscription_) return;
        subscription_ = 0;
        dropped = std::move(receiver_);
        // Touches in progress are discarded, so none of them reaches a later subscriber.
        touchesDict_.clear();
    }
    if (this == shared().get()) WindowEventMonitoring::monitorEvents(false);
}

bool TouchesInterceptor::isMonitoringEvents() const {
    std::lock_guard lock(mutex_);
    return subscription_ != 0;
}

}  // namespace QuorvaneSDK
