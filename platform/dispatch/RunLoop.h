#pragma once

#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/Cancellable.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace QuorvanePlatform {

// An event loop that runs work items and timers on the thread that drives it. The host runs the
// main loop on its main thread with run(); a test pumps it with runUntilIdle() or runFor().
//
// Items posted through queue() run in FIFO order; timers fire in order of their due times on the
// loop's clock. With a ManualClock, runFor() advances the clock through the due times inside the
// period instead of waiting, so timed behaviour is tested without sleeping.
class RunLoop {
public:
    using Work = std::function<void()>;

    // Without a clock the loop uses the real steady clock.
    explicit RunLoop(std::shared_ptr<Clock> clock = nullptr, std::string label = "run-loop");
    ~RunLoop();
    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;

    // The process-wide main loop, which DispatchQueue::main() feeds.
    static RunLoop& main();

    // The serial queue whose items this loop runs. Stays usable after the loop is gone (its
    // items then never run).
    std::shared_ptr<DispatchQueue> queue() const;

    std::shared_ptr<Clock> clock() const;
    // Replaces the clock; pending timers keep the time they still had to wait.
    void setClock(std::shared_ptr<Clock> clock);

    // A timer that first fires `interval` after it is scheduled; a repeating one then fires every
    // `interval` (ticks missed while the loop was not driven are skipped, not queued up). An
    // interval of zero or less is taken as 0.1 ms. The timer runs until cancelled or until the
    // returned handle is destroyed.
    Cancellable scheduleTimer(std::chrono::nanoseconds interval, bool repeats, Work tick);

    // Runs items and timers until stop() is called (from any thread, or from an item).
    void run();
    void stop();
    // Runs every item and due timer, including those they post, until none is runnable now.
    void runUntilIdle();
    // Drives the loop for `period` on its clock: a manual clock is advanced through the period,
    // the real clock is waited on.
    void runFor(std::chrono::nanoseconds period);

    // True while the calling thread is running one of this loop's items or timers.
    bool isCurrent() const;

    struct State;

private:
    std::shared_ptr<State> state_;
    std::shared_ptr<DispatchQueue> queue_;
};

}  // namespace QuorvanePlatform
