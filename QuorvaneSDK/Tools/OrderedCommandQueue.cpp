/*
 * Keeps the pending commands and the draining flag in a shared block, so a running drain keeps
 * what it needs after the queue is destroyed.
 */
#include "QuorvaneSDK/Tools/OrderedCommandQueue.h"

#include <deque>
#include <mutex>

#include "platform/dispatch/Task.h"

namespace QuorvaneSDK {

struct OrderedCommandQueue::Pending {
    std::mutex mutex;  // guards the fields below
    std::deque<Command> commands;
    bool draining = false;
};

OrderedCommandQueue::OrderedCommandQueue() : pending_(std::make_shared<Pending>()) {}

void OrderedCommandQueue::enqueue(Command command) {
    {
        std::lock_guard lock(pending_->mutex);
        pending_->commands.push_back(std::move(command));
        // A drain is already running or scheduled and will take this command. Starting another
        // would let two commands run at once.
        if (pending_->draining) return;
        pending_->draining = true;
    }
    // Started outside the lock, with its own reference to the shared block.
    QuorvanePlatform::Task::detached([pending = pending_] { drain(pending); });
}

void OrderedCommandQueue::drain(const std::shared_ptr<Pending>& pending) {
    while (true) {
        Command command;
        {
            std::lock_guard lock(pending->mutex);
            if (pending->commands.empty()) {
                // Cleared under the same lock that enqueue checks, so a later command starts a
                // fresh drain instead of waiting forever.
                pending->draining = false;
                return;
            }
            command = std::move(pending->commands.front());
            pending->commands.pop_front();
        }
        // Runs unlocked, so a command may block or enqueue more without deadlock.
        command();
    }
}

}  // namespace QuorvaneSDK
