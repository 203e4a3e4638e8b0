/*
 * Runs detached work on one process-wide pool of worker threads, made on first use, and tells
 * whether the caller is one of them. Workers take queued work in order under one mutex and loop
 * forever.
 */
#include "platform/Task.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {
namespace {

// Set by each worker as it starts; false on every other thread.
thread_local bool onTaskThread = false;

class TaskPool {
public:
    explicit TaskPool(unsigned threadCount) {
        for (unsigned i = 0; i < threadCount; ++i) {
            // Nothing joins these threads; this pointer stays valid because the pool is never
            // destroyed.
            std::thread([this] { runWorker(); }).detach();
        }
    }

    void submit(std::function<void()> work) {
        {
            std::lock_guard lock(mutex_);
            pending_.push_back(std::move(work));
        }
        available_.notify_one();
    }

private:
    void runWorker() {
        onTaskThread = true;
        while (true) {
            std::function<void()> work;
            {
                std::unique_lock lock(mutex_);
                // The predicate guards against spurious wakeups and against a notify sent before
                // this wait began.
                available_.wait(lock, [this] { return !pending_.empty(); });
                work = std::move(pending_.front());
                pending_.pop_front();
            }
            // Runs outside the lock, so other workers can take work meanwhile.
            work();
        }
    }

    std::mutex mutex_;
    std::condition_variable available_;
    std::deque<std::function<void()>> pending_;
};

TaskPool& pool() {
    // Never destroyed: its threads may still be blocked in a task while the process exits.
    static TaskPool* const instance =
        new TaskPool(std::clamp(std::thread::hardware_concurrency(), 4u, 16u));
    return *instance;
}

}  // namespace

void Task::detached(std::function<void()> work) {
    // Empty functions are dropped, since calling one on a worker would throw
    // std::bad_function_call.
    if (work) pool().submit(std::move(work));
}

bool Task::isTaskThread() { return onTaskThread; }

}  // namespace platform
