#pragma once

#include <mutex>
#include <optional>
#include <utility>

namespace QuorvaneSDK {

// The latest of a stream of values, for a consumer slower than its producer: a value that comes
// while the one before still waits replaces it, so however many arrive, one waits. Any thread.
template <typename T>
class LatestValue {
public:
    // Stores `value` in place of any waiting one. True when no taker is on its way yet: the
    // caller then sends one, which takes the value latest at the time it runs.
    bool offer(T value) {
        std::lock_guard lock(mutex_);
        waiting_ = std::move(value);
        return !std::exchange(takerOnItsWay_, true);
    }
    // The waiting value (empty if it was taken already); the next offer asks for a new taker.
    std::optional<T> take() {
        std::lock_guard lock(mutex_);
        takerOnItsWay_ = false;
        return std::exchange(waiting_, std::nullopt);
    }

private:
    std::mutex mutex_;
    std::optional<T> waiting_;
    bool takerOnItsWay_ = false;
};

}  // namespace QuorvaneSDK
