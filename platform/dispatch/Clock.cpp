/*
 * Implements the real steady clock and the manual test clock. The steady clock waits on the
 * condition with a real deadline. The manual clock keeps its time as an atomic tick count, and its
 * waiters sleep with no deadline. advanceTo() moves the ticks forward and calls each live
 * observer, which wakes those waiters so they re-check.
 */
#include "platform/dispatch/Clock.h"

#include <algorithm>

namespace QuorvanePlatform {

std::shared_ptr<Clock> Clock::steady() {
    // Built once, on the first call and in a thread-safe way; every caller shares the same
    // instance.
    static const std::shared_ptr<Clock> clock = std::make_shared<SteadyClock>();
    return clock;
}

Clock::time_point SteadyClock::now() const { return std::chrono::steady_clock::now(); }

void SteadyClock::waitUntil(std::condition_variable& condition, std::unique_lock<std::mutex>& lock,
                            time_point deadline) {
    condition.wait_until(lock, deadline);
}

ManualClock::ManualClock(time_point start) : ticks_(start.time_since_epoch().count()) {}

Clock::time_point ManualClock::now() const { return time_point(duration(ticks_.load(std::memory_order_acquire))); }

void ManualClock::waitUntil(std::condition_variable& condition, std::unique_lock<std::mutex>& lock,
                            time_point deadline) {
    // Time moves only through advance(), which notifies the observers; they wake the waiter.
    if (now() < deadline) condition.wait(lock);
}

void ManualClock::addObserver(std::weak_ptr<ClockObserver> observer) {
    std::lock_guard lock(observersMutex_);
    // Dropping expired entries on each add keeps the list from growing with dead observers.
    std::erase_if(observers_, [](const auto& weak) { return weak.expired(); });
    observers_.push_back(std::move(observer));
}

void ManualClock::advance(duration by) {
    // A zero or negative step is ignored, so the clock never moves back.
    if (by > duration::zero()) advanceTo(now() + by);
}

void ManualClock::advanceTo(time_point target) {
    auto targetTicks = target.time_since_epoch().count();
    auto current = ticks_.load(std::memory_order_acquire);
    // Retries until the ticks reach the target or another thread has already moved them to or past
    // it. current then holds the value last seen, so only the thread that actually moved the clock
    // forward notifies.
    while (current < targetTicks && !ticks_.compare_exchange_weak(current, targetTicks, std::memory_order_acq_rel)) {}
    if (current < targetTicks) notifyObservers();
}

void ManualClock::notifyObservers() {
    std::vector<std::shared_ptr<ClockObserver>> live;
    {
        std::lock_guard lock(observersMutex_);
        for (const auto& weak : observers_) {
            if (auto observer = weak.lock()) live.push_back(std::move(observer));
        }
    }
    // Called outside the lock: an observer takes its own lock, and its owner may read now().
    for (const auto& observer : live) observer->clockAdvanced();
}

}  // namespace QuorvanePlatform
