#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace QuorvanePlatform {

class Clock;

// A serial queue of work items: items run one at a time, in the order they were submitted.
// Two kinds exist: a queue with a thread of its own (makeSerial) and the main queue, whose
// items run on whichever thread drives the main RunLoop (the host's main thread, or a test
// that pumps it).
class DispatchQueue {
public:
    using Work = std::function<void()>;

    virtual ~DispatchQueue() = default;

    virtual void async(Work work) = 0;
    // Runs the work once `delay` has passed on the queue's clock.
    virtual void asyncAfter(std::chrono::nanoseconds delay, Work work) = 0;
    virtual const std::string& label() const = 0;
    // True while the calling thread is running one of this queue's items.
    virtual bool isCurrent() const = 0;
    // Blocks until every item submitted so far (delayed items not yet due excepted) has run.
    // Must not be called from the queue itself.
    virtual void waitUntilIdle() = 0;

    // A queue with a thread of its own. Destroying the last reference from one of the queue's
    // own items is allowed: the thread is detached, not joined, in that case.
    static std::shared_ptr<DispatchQueue> makeSerial(std::string label, std::shared_ptr<Clock> clock = nullptr);
    // The process-wide main queue, driven by RunLoop::main().
    static std::shared_ptr<DispatchQueue> main();
};

}  // namespace QuorvanePlatform
