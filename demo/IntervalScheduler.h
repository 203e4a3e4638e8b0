#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

#include "QuorvaneSDK/Capture/CaptureScheduler.h"

namespace QuorvaneDemo {

// Captures a frame at a fixed interval while started, on a thread of its own; the demo has no
// touches or app states to schedule by. start() and stop() may come from any thread but the
// main one, since a capture in progress waits for the main queue.
class IntervalScheduler final : public QuorvaneSDK::CaptureScheduler {
public:
    explicit IntervalScheduler(std::chrono::milliseconds interval);
    ~IntervalScheduler() override;

    void setOnScreenshot(Capture capture) override;
    void start(bool withNotificationCenter) override;
    void stop(bool withNotificationCenter) override;
    void takeScreenshot() override;

    bool isRunning() const;

private:
    void tick(std::stop_token stopping);
    Capture currentCapture() const;

    const std::chrono::milliseconds interval_;
    mutable std::mutex captureMutex_;  // guards capture_
    Capture capture_;
    // Serialises start() and stop(); isRunning() does not take it, so the main thread never
    // waits for a stop that waits for the main thread.
    std::mutex lifecycleMutex_;
    std::jthread ticker_;
    std::atomic<bool> running_ = false;
};

}  // namespace QuorvaneDemo
