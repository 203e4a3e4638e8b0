/*
 * Runs work on a fixed set of named worker threads that take it from a queue in a shared State.
 * shutdown marks the State stopping, wakes every worker, and joins them unless the caller is a
 * worker itself. Workers keep taking work until the queue is empty even after stopping, and a
 * thread-local tells each thread which pool's State it serves.
 */
#include "platform/TaskPool.h"

#include "platform/Log.h"
#include "platform/ThreadName.h"

namespace QuorvanePlatform {
namespace {
// The State of the pool this thread works for, null elsewhere; it is compared by address only.
thread_local const void* currentPoolState = nullptr;
}

TaskPool::TaskPool(std::string threadLabel, unsigned threadCount) : state_(std::make_shared<State>()) {
    threads_.reserve(threadCount);
    for (unsigned i = 0; i < threadCount; ++i) {
        // Each thread holds its own reference to the State, so the State lives on after this
        // object is gone.
        threads_.emplace_back([state = state_, threadLabel] {
            nameCurrentThread(threadLabel);
            runWorker(state);
        });
    }
}

TaskPool::~TaskPool() {
    shutdown();
    // Only a pool destroyed from its own thread still holds threads here; they end by themselves.
    for (auto& thread : threads_) {
        if (thread.joinable()) thread.detach();
    }
}

void TaskPool::submit(std::function<void()> work) {
    if (!work) return;
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->stopping) {
            state_->pending.push_back(std::move(work));
            // The warning below is written only when stopping, after the lock is released.
            state_->available.notify_one();
            return;
        }
    }
    QLOG_WARNING("Task dropped: the task pool has shut down.");
}

void TaskPool::shutdown() {
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->available.notify_all();
    // A worker cannot join its own thread; it returns, and the workers end once the queue is
    // empty.
    if (isPoolThread()) return;
    std::lock_guard lock(threadsMutex_);
    for (auto& thread : threads_) {
        if (thread.joinable()) thread.join();
    }
    // Clearing leaves a second call nothing to join; the destructor only detaches threads left by
    // a call made from a worker.
    threads_.clear();
}

bool TaskPool::isPoolThread() const { return currentPoolState == state_.get(); }

void TaskPool::runWorker(std::shared_ptr<State> state) {
    currentPoolState = state.get();
    while (true) {
        std::function<void()> work;
        {
            std::unique_lock lock(state->mutex);
            state->available.wait(lock, [&] { return state->stopping || !state->pending.empty(); });
            // Empty here means stopping is set: work already queued still runs, and a worker
            // leaves only when none remains.
            if (state->pending.empty()) break;
            work = std::move(state->pending.front());
            state->pending.pop_front();
        }
        work();
    }
    currentPoolState = nullptr;
}

}  // namespace QuorvanePlatform
