/*
 * Runs submitted work on up to a fixed number of lazily started threads that share one State.
 * submit queues work under the State's mutex and starts a thread only when the queue outgrows the
 * threads waiting. Each thread loops in runWorker until stopping is set and the queue is empty.
 * shutdown sets stopping, wakes every thread and joins them unless it is called from a pool
 * thread.
 */
#include "platform/dispatch/TaskPool.h"

#include <algorithm>
#include <system_error>

#include "platform/dispatch/ThreadName.h"
#include "platform/foundation/Log.h"

namespace QuorvanePlatform {
namespace {
// Set by runWorker to its pool's State, so isPoolThread compares addresses without locking; a
// thread of another pool holds a different address.
thread_local const void* currentPoolState = nullptr;
}

TaskPool::TaskPool(std::string threadLabel, unsigned threadCount)
    : state_(std::make_shared<State>(std::move(threadLabel), std::max(threadCount, 1u))) {}

TaskPool::~TaskPool() {
    shutdown();
    // Only a pool destroyed from its own thread still holds threads here; they end by themselves.
    std::lock_guard lock(state_->mutex);
    for (auto& thread : state_->threads) thread.detach();
    state_->threads.clear();
}

void TaskPool::submit(std::function<void()> work) {
    if (!work) return;
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->stopping) {
            state_->pending.push_back(std::move(work));
            // Example: two items pending with one thread waiting means one item would sit, since 2
            // > 1, so a thread starts while fewer than threadLimit exist.
            bool needsThread = state_->pending.size() > state_->waiting && state_->threads.size() < state_->threadLimit;
            // A new thread checks pending before it waits, so a waiting thread is woken only when
            // no thread starts.
            if (!needsThread || !startThread()) state_->available.notify_one();
            return;
        }
    }
    QLOG_WARNING("Task dropped: the task pool has shut down.");
}

// With the state's lock held; the new thread takes work once it is released.
bool TaskPool::startThread() {
    try {
        state_->threads.emplace_back([state = state_] {
            nameCurrentThread(state->threadLabel);
            runWorker(state);
        });
        return true;
    } catch (const std::system_error& error) {
        // The threads already started take the work in their turn.
        QLOG_WARNING("Task pool thread not started: {}", error.what());
        return false;
    }
}

void TaskPool::shutdown() {
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->available.notify_all();
    // A pool thread cannot join itself; the threads end on their own once pending drains.
    if (isPoolThread()) return;
    std::lock_guard joining(joiningMutex_);
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(state_->mutex);
        threads.swap(state_->threads);
    }
    for (auto& thread : threads) thread.join();
}

bool TaskPool::isPoolThread() const { return currentPoolState == state_.get(); }

unsigned TaskPool::startedThreads() const {
    std::lock_guard lock(state_->mutex);
    return static_cast<unsigned>(state_->threads.size());
}

void TaskPool::runWorker(std::shared_ptr<State> state) {
    currentPoolState = state.get();
    while (true) {
        std::function<void()> work;
        {
            std::unique_lock lock(state->mutex);
            ++state->waiting;
            state->available.wait(lock, [&] { return state->stopping || !state->pending.empty(); });
            --state->waiting;
            // The queue can be empty here only when stopping, so submitted work still drains
            // before a thread exits.
            if (state->pending.empty()) break;
            work = std::move(state->pending.front());
            state->pending.pop_front();
        }
        work();
    }
    currentPoolState = nullptr;
}

}  // namespace QuorvanePlatform
