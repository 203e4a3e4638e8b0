#include "platform/dispatch/Task.h"

#include <algorithm>
#include <thread>

#include "platform/dispatch/TaskPool.h"

namespace QuorvanePlatform {
namespace {

TaskPool& pool() {
    // Never destroyed: unless the host shuts it down, its threads may still be blocked in a task
    // while the process exits.
    static TaskPool* const instance =
        new TaskPool("quorvane.task", std::clamp(std::thread::hardware_concurrency(), 4u, 16u));
    return *instance;
}

}  // namespace

void Task::detached(std::function<void()> work) { pool().submit(std::move(work)); }

bool Task::isTaskThread() { return pool().isPoolThread(); }

void Task::shutdown() { pool().shutdown(); }

}  // namespace QuorvanePlatform
