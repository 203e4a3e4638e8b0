#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace QuorvanePlatform {

// Told whenever a clock jumps forward outside the flow of real time (a manual clock advanced by
// a test), so that anything waiting for a deadline on that clock can look again.
class ClockObserver {
public:
    virtual ~ClockObserver() = default;
    virtual void clockAdvanced() = 0;
};

// A monotonic time source that queues and run loops measure delays against.
class Clock {
public:
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::steady_clock::time_point;

    virtual ~Clock() = default;

    virtual time_point now() const = 0;
    // Blocks on `condition` (with `lock` held on entry and on return) until it is notified or
    // `deadline` has been reached on this clock. May return early; callers re-check.
    virtual void waitUntil(std::condition_variable& condition, std::unique_lock<std::mutex>& lock,
                           time_point deadline) = 0;
    // Observers are held weakly; one that has gone away is forgotten.
    virtual void addObserver(std::weak_ptr<ClockObserver> observer) = 0;

    // The process-wide real steady clock.
    static std::shared_ptr<Clock> steady();
};

class SteadyClock final : public Clock {
public:
    time_point now() const override;
    void waitUntil(std::condition_variable& condition, std::unique_lock<std::mutex>& lock,
                   time_point deadline) override;
    void addObserver(std::weak_ptr<ClockObserver>) override {}
};

// A clock that stands still until a test advances it. Advancing it makes every delayed item
// and timer that is then due runnable on the queues and run loops that use it.
class ManualClock final : public Clock {
public:
    explicit ManualClock(time_point start = time_point{});

    time_point now() const override;
    void waitUntil(std::condition_variable& condition, std::unique_lock<std::mutex>& lock,
                   time_point deadline) override;
    void addObserver(std::weak_ptr<ClockObserver> observer) override;

    void advance(duration by);
    // Moves the clock to `target`; a target in the past leaves the clock where it is.
    void advanceTo(time_point target);

private:
    void notifyObservers();

    std::atomic<time_point::rep> ticks_;
    std::mutex observersMutex_;
    std::vector<std::weak_ptr<ClockObserver>> observers_;
};

}  // namespace QuorvanePlatform
