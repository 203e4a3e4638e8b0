#pragma once

#include <functional>
#include <memory>

namespace QuorvaneSDK {

// Runs commands one after another on a task thread (QuorvanePlatform::Task), in the order they
// were enqueued from whatever thread: one drain at a time takes them, and a command enqueued
// while it runs joins it. A command may therefore block without a later one overtaking it.
// Each command holds what it needs; the drain outlives the queue until every command has run.
class OrderedCommandQueue {
public:
    using Command = std::function<void()>;

    OrderedCommandQueue();
    OrderedCommandQueue(const OrderedCommandQueue&) = delete;
    OrderedCommandQueue& operator=(const OrderedCommandQueue&) = delete;

    // Callable from any thread.
    void enqueue(Command command);

private:
    struct Pending;
    static void drain(const std::shared_ptr<Pending>& pending);

    const std::shared_ptr<Pending> pending_;
};

}  // namespace QuorvaneSDK
