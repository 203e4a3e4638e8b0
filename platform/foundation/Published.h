#pragma once

#include "platform/foundation/Cancellable.h"

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace QuorvanePlatform {

// An observable value. A subscriber receives the current value at once, then every value set.
//
// Delivery is synchronous, on the thread that sets the value, and happens BEFORE the stored value
// changes: during delivery value() still returns the old value. Only the subscribers present when
// a delivery starts receive it; one that subscribes during a delivery receives the value stored
// at that moment instead. A subscriber cancelled during a delivery (by itself or by another
// subscriber) receives nothing more, not even the rest of that delivery.
//
// A set re-entered from a delivery (a nested set) delivers and stores its own value at once;
// when the outer delivery then completes, the outer value is stored over it. So after
// set(A) -> subscriber sets B inside the delivery of A, every subscriber has seen A then B, and
// the stored value is A.
//
// Threads: a Published belongs to one queue, which sets it and reads it. subscribe() and
// cancelling a subscription are safe from any thread, and value() never tears; a subscription
// made on another thread while a value is being set may see the values of the two in either
// order.
template <typename T>
class Published {
public:
    using Observer = std::function<void(const T&)>;

    explicit Published(T initial = T{}) : core_(std::make_shared<Core>(std::move(initial))) {}
    Published(const Published&) = delete;
    Published& operator=(const Published&) = delete;

    T value() const {
        std::lock_guard lock(core_->mutex);
        return core_->value;
    }

    void set(T newValue) {
        std::vector<std::shared_ptr<Subscriber>> recipients;
        {
            std::lock_guard lock(core_->mutex);
            recipients = core_->subscribers;
        }
        for (const auto& subscriber : recipients) subscriber->deliver(newValue);
        std::lock_guard lock(core_->mutex);
        core_->value = std::move(newValue);
    }

    [[nodiscard]] Cancellable subscribe(Observer observer) {
        auto subscriber = std::make_shared<Subscriber>(std::move(observer));
        T current = [&] {
            std::lock_guard lock(core_->mutex);
            core_->subscribers.push_back(subscriber);
            return core_->value;
        }();
        subscriber->deliver(current);
        return Cancellable(
            [weakCore = std::weak_ptr<Core>(core_), weakSubscriber = std::weak_ptr<Subscriber>(subscriber)] {
            auto subscriber = weakSubscriber.lock();
            if (!subscriber) return;
            subscriber->deactivate();
            if (auto core = weakCore.lock()) core->remove(subscriber);
        });
    }

private:
    class Subscriber {
    public:
        explicit Subscriber(Observer observer) : observer_(std::make_shared<const Observer>(std::move(observer))) {}

        void deliver(const T& value) {
            std::shared_ptr<const Observer> observer;
            {
                std::lock_guard lock(mutex_);
                observer = observer_;  // kept alive through the call even if it cancels itself
            }
            if (observer && *observer) (*observer)(value);
        }
        void deactivate() {
            std::shared_ptr<const Observer> released;  // freed after the lock is let go
            std::lock_guard lock(mutex_);
            released = std::exchange(observer_, nullptr);
        }

    private:
        std::mutex mutex_;
        std::shared_ptr<const Observer> observer_;
    };

    struct Core {
        explicit Core(T initial) : value(std::move(initial)) {}

        void remove(const std::shared_ptr<Subscriber>& subscriber) {
            std::lock_guard lock(mutex);
            std::erase(subscribers, subscriber);
        }

        std::mutex mutex;
        T value;
        std::vector<std::shared_ptr<Subscriber>> subscribers;
    };

    std::shared_ptr<Core> core_;
};

}  // namespace QuorvanePlatform
