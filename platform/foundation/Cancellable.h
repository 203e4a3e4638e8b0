#pragma once

#include <functional>
#include <utility>

namespace QuorvanePlatform {

// A subscription handle: cancel() ends the subscription, and so does destroying the handle.
// Cancelling twice, or cancelling an empty handle, does nothing. One handle is used from one
// thread at a time; what it cancels may live on another thread.
class Cancellable {
public:
    Cancellable() = default;
    explicit Cancellable(std::function<void()> onCancel) : onCancel_(std::move(onCancel)) {}
    Cancellable(const Cancellable&) = delete;
    Cancellable& operator=(const Cancellable&) = delete;
    Cancellable(Cancellable&& other) noexcept : onCancel_(std::exchange(other.onCancel_, {})) {}
    Cancellable& operator=(Cancellable&& other) noexcept {
        if (this != &other) {
            cancel();
            onCancel_ = std::exchange(other.onCancel_, {});
        }
        return *this;
    }
    ~Cancellable() { cancel(); }

    void cancel() {
        // Moved out first, so a cancel re-entered from inside onCancel finds nothing to do.
        if (auto onCancel = std::exchange(onCancel_, {})) onCancel();
    }
    bool isActive() const { return static_cast<bool>(onCancel_); }

private:
    std::function<void()> onCancel_;
};

}  // namespace QuorvanePlatform
