#pragma once

#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace QuorvanePlatform {

// A DispatchQueue with a worker thread of its own. Delayed items become runnable when their due
// time has been reached on the queue's clock and then run after the items already waiting.
// On destruction the items already runnable still run; delayed items not yet due are dropped.
class SerialDispatchQueue final : public DispatchQueue {
public:
    SerialDispatchQueue(std::string label, std::shared_ptr<Clock> clock);
    ~SerialDispatchQueue() override;

    void async(Work work) override;
    void asyncAfter(std::chrono::nanoseconds delay, Work work) override;
    const std::string& label() const override { return label_; }
    bool isCurrent() const override;
    void waitUntilIdle() override;

private:
    // Everything the worker thread touches; shared with it so that the thread can outlive the
    // queue object when the queue is destroyed from one of its own items.
    struct State final : ClockObserver {
        explicit State(std::shared_ptr<Clock> clock) : clock(std::move(clock)) {}
        void clockAdvanced() override;
        bool hasDueDelayedItem() const;
        bool isIdle() const;
        void promoteDueItems();
        void runWorker();
        // Wakes the worker, whichever way it sleeps; called after releasing the mutex.
        void wakeWorker();

        const std::shared_ptr<Clock> clock;
        mutable std::mutex mutex;
        std::condition_variable wake;
        std::condition_variable idle;
        std::deque<Work> ready;
        std::multimap<Clock::time_point, Work> delayed;  // equal due times keep FIFO order
        bool running = false;
        bool stopping = false;
        // 1 while the worker sleeps with no delayed item to wait for. It then sleeps on this
        // word rather than on `wake`: waking from a condition variable leaves the mutex marked
        // as contended, which costs a system call on the next unlock, before every item.
        std::atomic<std::uint32_t> sleepingIdle{0};
    };

    const std::string label_;
    std::shared_ptr<State> state_;
    std::thread worker_;
};

}  // namespace QuorvanePlatform
