#include "platform/dispatch/SerialDispatchQueue.h"

#include "platform/dispatch/ThreadName.h"

#include <utility>
#include <vector>

namespace QuorvanePlatform {
namespace {
thread_local const void* currentSerialQueueState = nullptr;

}

SerialDispatchQueue::SerialDispatchQueue(std::string label, std::shared_ptr<Clock> clock)
    : label_(std::move(label)), state_(std::make_shared<State>(clock ? std::move(clock) : Clock::steady())) {
    state_->clock->addObserver(state_);
    worker_ = std::thread([state = state_, label = label_] {
        nameCurrentThread(label);
        state->runWorker();
    });
}

SerialDispatchQueue::~SerialDispatchQueue() {
    std::multimap<Clock::time_point, Work> dropped;
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
        dropped.swap(state_->delayed);
    }
    state_->wakeWorker();
    state_->idle.notify_all();
    // Destroyed from one of its own items: the thread finishes on its own, holding the state.
    if (worker_.get_id() == std::this_thread::get_id()) {
        worker_.detach();
    } else {
        worker_.join();
    }
}

// The item may run at once and drop the last reference to this queue: the notify after the
// unlock goes through a local reference, never through a member of this object.
void SerialDispatchQueue::async(Work work) {
    auto state = state_;
    {
        std::lock_guard lock(state->mutex);
        state->ready.push_back(std::move(work));
    }
    state->wakeWorker();
}

void SerialDispatchQueue::asyncAfter(std::chrono::nanoseconds delay, Work work) {
    auto state = state_;
    auto due = state->clock->now() + std::max(delay, std::chrono::nanoseconds::zero());
    {
        std::lock_guard lock(state->mutex);
        state->delayed.emplace(due, std::move(work));
    }
    state->wakeWorker();
}

bool SerialDispatchQueue::isCurrent() const { return currentSerialQueueState == state_.get(); }

void SerialDispatchQueue::waitUntilIdle() {
    std::unique_lock lock(state_->mutex);
    state_->idle.wait(lock, [&] { return state_->isIdle() || state_->stopping; });
}

void SerialDispatchQueue::State::clockAdvanced() {
    { std::lock_guard lock(mutex); }  // orders the notify after a waiter's predicate check
    wake.notify_all();
}

void SerialDispatchQueue::State::wakeWorker() {
    if (sleepingIdle.exchange(0) == 1) sleepingIdle.notify_one();
    wake.notify_all();  // a worker waiting for a delayed item; no system call when none waits
}

bool SerialDispatchQueue::State::hasDueDelayedItem() const {
    return !delayed.empty() && delayed.begin()->first <= clock->now();
}

bool SerialDispatchQueue::State::isIdle() const { return ready.empty() && !running && !hasDueDelayedItem(); }

void SerialDispatchQueue::State::promoteDueItems() {
    if (delayed.empty()) return;  // spares reading the clock on every item
    auto now = clock->now();
    while (!delayed.empty() && delayed.begin()->first <= now) {
        ready.push_back(std::move(delayed.begin()->second));
        delayed.erase(delayed.begin());
    }
}

void SerialDispatchQueue::State::runWorker() {
    currentSerialQueueState = this;
    std::unique_lock lock(mutex);
    while (true) {
        if (!stopping) promoteDueItems();
        if (!ready.empty()) {
            Work work = std::move(ready.front());
            ready.pop_front();
            running = true;
            lock.unlock();
            work();
            // Destroyed unlocked and on this thread: the item may own the last queue reference.
            work = nullptr;
            lock.lock();
            running = false;
            if (isIdle()) idle.notify_all();
            continue;
        }
        if (stopping) break;
        if (delayed.empty()) {
            // Set under the mutex: whoever adds work or stops the queue after this sees it and
            // wakes the worker, also before it has gone to sleep.
            sleepingIdle.store(1);
            lock.unlock();
            sleepingIdle.wait(1);
            lock.lock();
        } else {
            clock->waitUntil(wake, lock, delayed.begin()->first);
        }
    }
    lock.unlock();
    idle.notify_all();
    currentSerialQueueState = nullptr;
}

}  // namespace QuorvanePlatform
