/*
 * Factory functions: makeSerial builds a threaded SerialDispatchQueue, whose constructor turns a
 * null clock into the steady clock, and main() hands out the queue of the process-wide main run
 * loop.
 */
#include "platform/dispatch/DispatchQueue.h"

#include "platform/dispatch/RunLoop.h"
#include "platform/dispatch/SerialDispatchQueue.h"

namespace QuorvanePlatform {

std::shared_ptr<DispatchQueue> DispatchQueue::makeSerial(std::string label, std::shared_ptr<Clock> clock) {
    return std::make_shared<SerialDispatchQueue>(std::move(label), std::move(clock));
}

std::shared_ptr<DispatchQueue> DispatchQueue::main() { return RunLoop::main().queue(); }

}  // namespace QuorvanePlatform
