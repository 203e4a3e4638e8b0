/*
 * Implements the run loop on a shared State that holds a FIFO of ready items, timers keyed by id,
 * and a schedule ordered by due time and then id. Whatever drives the loop (run, runUntilIdle,
 * runFor, or waitUntilIdle when nobody drives) calls step() under the mutex. step() runs one ready
 * item, or else the earliest due timer, with the mutex released. The State also observes the
 * clock, so advancing a manual clock wakes its waiters. The queue and the timer handles reference
 * the State rather than the RunLoop.
 */
#include "platform/dispatch/RunLoop.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

namespace QuorvanePlatform {
namespace {

// Set while a thread runs an item of some loop; isCurrent() reads it, and step() reads it to let a
// nested pump from inside an item proceed.
thread_local const RunLoop::State* currentRunLoopState = nullptr;

// Floor for scheduleTimer intervals; with a zero interval, nextDue would divide by zero.
constexpr std::chrono::nanoseconds minimumTimerInterval = std::chrono::microseconds(100);

// Marks the calling thread as running an item of `state` for as long as it lives.
class CurrentRunLoopScope {
public:
    // Saving the previous value and restoring it on exit lets nested pumps of the same loop or
    // another loop unwind correctly.
    explicit CurrentRunLoopScope(const RunLoop::State* state) : previous_(std::exchange(currentRunLoopState, state)) {}
    ~CurrentRunLoopScope() { currentRunLoopState = previous_; }
    CurrentRunLoopScope(const CurrentRunLoopScope&) = delete;
    CurrentRunLoopScope& operator=(const CurrentRunLoopScope&) = delete;

private:
    const RunLoop::State* previous_;
};

}  // namespace

// Every field is guarded by mutex. wake signals new work or time, itemFinished hands off the
// serial slot, and idleChanged serves waitUntilIdle.
struct RunLoop::State final : ClockObserver {
    struct Timer {
        Clock::time_point due;
        Clock::duration interval;
        bool repeats = false;
        // Shared so that step() can keep the tick alive while it runs, even if the entry is erased
        // or cancelled meanwhile.
        std::shared_ptr<Work> tick;
    };
    using Lock = std::unique_lock<std::mutex>;

    explicit State(std::shared_ptr<Clock> clock) : clock(std::move(clock)) {}

    void clockAdvanced() override {
        { std::lock_guard lock(mutex); }  // orders the notify after a waiter's predicate check
        wake.notify_all();
    }

    void post(Work work) {
        {
            std::lock_guard lock(mutex);
            ready.push_back(std::move(work));
        }
        wake.notify_all();
    }

    std::uint64_t addTimer(Clock::duration delay, Clock::duration interval, bool repeats, Work tick) {
        std::uint64_t id;
        {
            std::lock_guard lock(mutex);
            id = nextTimerId++;
            // A negative delay counts as zero, so the timer is due at once. Ids only grow, so
            // timers with equal due times fire in the order they were added.
            auto due = clock->now() + std::max(delay, Clock::duration::zero());
            timers.emplace(id, Timer{due, interval, repeats, std::make_shared<Work>(std::move(tick))});
            schedule.emplace(due, id);
        }
        wake.notify_all();
        return id;
    }

    void cancelTimer(std::uint64_t id) {
        std::shared_ptr<Work> tick;  // released unlocked: it may own objects that post to us
        // Declared after tick, so the lock is released before tick is destroyed.
        std::lock_guard lock(mutex);
        auto found = timers.find(id);
        if (found == timers.end()) return;
        // The schedule key is (due, id), so the timer's current due time locates its entry.
        schedule.erase({found->second.due, id});
        tick = std::move(found->second.tick);
        timers.erase(found);
    }

    std::optional<Clock::time_point> earliestDue() const {
        if (schedule.empty()) return std::nullopt;
        return schedule.begin()->first;
    }

    bool hasDueTimer() const {
        auto due = earliestDue();
        return due && *due <= clock->now();
    }

    // A timer due later does not count as work; only one due now does.
    bool isIdle() const { return ready.empty() && executing == 0 && !hasDueTimer(); }

    // Runs one item, or else one due timer. Returns false when nothing was runnable.
    bool step(Lock& lock) {
        // The loop is serial: a caller pumping it while its driver starts (or the other way round)
        // waits for the item in hand. A nested pump from inside an item is that same thread.
        itemFinished.wait(lock, [this] { return executing == 0 || currentRunLoopState == this; });
        // Ready items go before due timers, so a burst of posts can delay a timer but never
        // reorders items.
        if (!ready.empty()) {
            Work work = std::move(ready.front());
            ready.pop_front();
            execute(lock, std::move(work));
            return true;
        }
        if (!hasDueTimer()) return false;
        // Copies the pair, because erasing the set entry next would leave a reference dangling.
        auto [due, id] = *schedule.begin();
        schedule.erase(schedule.begin());
        auto& timer = timers.at(id);
        std::shared_ptr<Work> tick = timer.tick;
        if (timer.repeats) {
            // Rescheduled before the tick runs, so a tick that cancels its own timer finds and
            // removes the new entry.
            timer.due = nextDue(due, timer.interval);
            schedule.emplace(timer.due, id);
        } else {
            timers.erase(id);
        }
        execute(lock, [tick = std::move(tick)] { (*tick)(); });
        return true;
    }

    Clock::time_point nextDue(Clock::time_point due, Clock::duration interval) const {
        auto now = clock->now();
        auto next = due + interval;
        // Skips missed ticks. For example, with due 0, interval 10 and now 35, next is 10, then 10
        // + 10*((35-10)/10+1) = 40, the first tick after now.
        if (next <= now) next += interval * ((now - next) / interval + 1);
        return next;
    }

    void execute(Lock& lock, Work work) {
        // Stays raised while the mutex is released, so other pumps wait in step() and isIdle()
        // reports busy.
        ++executing;
        lock.unlock();
        {
            CurrentRunLoopScope scope(this);
            work();
            // Cleared inside the scope and before relocking; a capture whose destructor posts to
            // this loop would otherwise block on the mutex.
            work = nullptr;
        }
        lock.lock();
        --executing;
        itemFinished.notify_all();
        if (isIdle()) idleChanged.notify_all();
    }

    void waitForWork(Lock& lock, std::optional<Clock::time_point> limit) {
        auto deadline = earliestDue();
        // Waits until the earlier of the first timer and the caller's limit; with neither, it
        // waits until notified.
        if (limit && (!deadline || *limit < *deadline)) deadline = limit;
        if (deadline) {
            clock->waitUntil(wake, lock, *deadline);
        } else {
            wake.wait(lock);
        }
    }

    // Counts pumping threads, so waitUntilIdle knows whether it must pump the loop itself.
    void beginDriving() { ++driving; }
    void endDriving() {
        --driving;
        // Wakes waitUntilIdle callers so that one of them can take over pumping once no driver is
        // left.
        idleChanged.notify_all();
    }

    void runUntilIdle() {
        Lock lock(mutex);
        beginDriving();
        while (step(lock)) {}
        endDriving();
    }

    void waitUntilIdle() {
        Lock lock(mutex);
        while (!isIdle()) {
            if (driving == 0) {
                // Nobody drives the loop: the caller does, so that waiting cannot hang.
                lock.unlock();
                // Called with the lock released, because runUntilIdle takes the mutex itself.
                runUntilIdle();
                lock.lock();
            } else {
                idleChanged.wait(lock);
            }
        }
    }

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idleChanged;
    std::condition_variable itemFinished;
    std::shared_ptr<Clock> clock;
    std::deque<Work> ready;
    std::map<std::uint64_t, Timer> timers;
    std::set<std::pair<Clock::time_point, std::uint64_t>> schedule;
    std::uint64_t nextTimerId = 1;
    int executing = 0;
    int driving = 0;
    int running = 0;
    bool stopRequested = false;
};

namespace {

class RunLoopQueue final : public DispatchQueue {
public:
    RunLoopQueue(std::string label, std::shared_ptr<RunLoop::State> state)
        : label_(std::move(label)), state_(std::move(state)) {}

    void async(Work work) override { state_->post(std::move(work)); }
    void asyncAfter(std::chrono::nanoseconds delay, Work work) override {
        // A one-shot timer; the zero interval is never read because it does not repeat.
        state_->addTimer(delay, {}, false, std::move(work));
    }
    const std::string& label() const override { return label_; }
    bool isCurrent() const override { return currentRunLoopState == state_.get(); }
    void waitUntilIdle() override { state_->waitUntilIdle(); }

private:
    const std::string label_;
    const std::shared_ptr<RunLoop::State> state_;
};

}  // namespace

RunLoop::RunLoop(std::shared_ptr<Clock> clock, std::string label)
    : state_(std::make_shared<State>(clock ? std::move(clock) : Clock::steady())),
      queue_(std::make_shared<RunLoopQueue>(std::move(label), state_)) {
    // Registered weakly, so the clock does not keep the State alive.
    state_->clock->addObserver(state_);
}

RunLoop::~RunLoop() = default;

RunLoop& RunLoop::main() {
    // Never destroyed: queues and timers may still reach it while the process exits.
    static RunLoop* const mainLoop = new RunLoop(nullptr, "main");
    return *mainLoop;
}

std::shared_ptr<DispatchQueue> RunLoop::queue() const { return queue_; }

std::shared_ptr<Clock> RunLoop::clock() const {
    // Taken under the mutex because setClock may swap the clock from another thread.
    std::lock_guard lock(state_->mutex);
    return state_->clock;
}

void RunLoop::setClock(std::shared_ptr<Clock> clock) {
    if (!clock) clock = Clock::steady();
    {
        std::lock_guard lock(state_->mutex);
        auto oldNow = state_->clock->now();
        auto newNow = clock->now();
        // Rebuilt because every key's due time changes.
        state_->schedule.clear();
        for (auto& [id, timer] : state_->timers) {
            // Keeps each timer's remaining wait: with old now 100, due 130 and new now 5, the new
            // due time is 35.
            timer.due = newNow + (timer.due - oldNow);
            state_->schedule.emplace(timer.due, id);
        }
        state_->clock = clock;
    }
    clock->addObserver(state_);
    // Sleeping drivers wake and compute their deadline again on the new clock.
    state_->wake.notify_all();
}

Cancellable RunLoop::scheduleTimer(std::chrono::nanoseconds interval, bool repeats, Work tick) {
    // A zero or negative interval becomes 0.1 ms, for both the first delay and each repeat.
    interval = std::max(interval, minimumTimerInterval);
    auto id = state_->addTimer(interval, interval, repeats, std::move(tick));
    // Holds the State weakly, so cancelling after the loop is gone does nothing.
    return Cancellable([weakState = std::weak_ptr<State>(state_), id] {
        if (auto state = weakState.lock()) state->cancelTimer(id);
    });
}

void RunLoop::run() {
    State::Lock lock(state_->mutex);
    state_->beginDriving();
    ++state_->running;
    // Steps until stopped, sleeping in waitForWork with no limit whenever nothing is runnable.
    while (!state_->stopRequested) {
        if (!state_->step(lock)) state_->waitForWork(lock, std::nullopt);
    }
    // A stop ends every nested run(); the flag is cleared only when the last one returns.
    if (--state_->running == 0) state_->stopRequested = false;
    state_->endDriving();
}

void RunLoop::stop() {
    {
        std::lock_guard lock(state_->mutex);
        // A stop with no run() in progress is dropped, so it cannot end a later run() at once.
        if (state_->running > 0) state_->stopRequested = true;
    }
    state_->wake.notify_all();
}

void RunLoop::runUntilIdle() { state_->runUntilIdle(); }

void RunLoop::runFor(std::chrono::nanoseconds period) {
    auto clock = this->clock();
    // A negative period counts as zero.
    auto end = clock->now() + std::max(period, std::chrono::nanoseconds::zero());
    // With a manual clock, waiting would never see time pass, so the loop jumps the clock from one
    // due time to the next within the period.
    if (auto manual = std::dynamic_pointer_cast<ManualClock>(clock)) {
        while (true) {
            state_->runUntilIdle();
            std::optional<Clock::time_point> next;
            {
                std::lock_guard lock(state_->mutex);
                next = state_->earliestDue();
            }
            // Stops at the first timer beyond end; a timer due exactly at end still fires on the
            // next pass.
            if (!next || *next > end) break;
            manual->advanceTo(*next);
        }
        // Lands on end even when no timer was due, so afterwards now() reads the start plus the
        // period.
        manual->advanceTo(end);
        state_->runUntilIdle();
        return;
    }
    State::Lock lock(state_->mutex);
    state_->beginDriving();
    while (true) {
        if (state_->step(lock)) continue;
        // Checked only once nothing is runnable, so work already due runs before returning.
        if (state_->clock->now() >= end) break;
        // Waits at most until end, or until an earlier timer comes due.
        state_->waitForWork(lock, end);
    }
    state_->endDriving();
}

bool RunLoop::isCurrent() const { return currentRunLoopState == state_.get(); }

}  // namespace QuorvanePlatform
