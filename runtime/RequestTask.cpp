/*
 * Every access to the held task goes through one mutex, so cancel and attach may race from
 * different threads.
 */
#include "runtime/RequestTask.h"

namespace QuorvaneRuntime {

void RequestTask::cancel() {
    std::lock_guard lock(mutex_);
    if (task_) {
        task_->cancel();
        task_.reset();
    }
}

void RequestTask::attach(std::shared_ptr<URLSessionDataTaskProtocol> task) {
    std::lock_guard lock(mutex_);
    task_ = std::move(task);
}

}  // namespace QuorvaneRuntime
