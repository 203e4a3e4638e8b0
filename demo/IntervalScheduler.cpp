/*
 * Between start() and stop(), runs a ticker thread that sleeps for the interval and then calls the
 * current capture callback with false; takeScreenshot() calls it at once with true, on the
 * caller's thread. The callback is copied out under captureMutex_ before it is called, so
 * setOnScreenshot can replace it while a capture runs. A repeated start() or stop() returns early
 * on the thread's joinable state. The destructor stops the thread, so it never outlives the
 * object.
 */
#include "demo/IntervalScheduler.h"

namespace QuorvaneDemo {

IntervalScheduler::IntervalScheduler(std::chrono::milliseconds interval) : interval_(interval) {}

IntervalScheduler::~IntervalScheduler() { stop(true); }

void IntervalScheduler::setOnScreenshot(Capture capture) {
    std::lock_guard lock(captureMutex_);
    capture_ = std::move(capture);
}

void IntervalScheduler::start(bool) {
    std::lock_guard lock(lifecycleMutex_);
    if (ticker_.joinable()) return;
    running_ = true;
    ticker_ = std::jthread([this](std::stop_token stopping) { tick(stopping); });
}

void IntervalScheduler::stop(bool) {
    std::lock_guard lock(lifecycleMutex_);
    if (!ticker_.joinable()) return;
    ticker_.request_stop();
    ticker_.join();
    ticker_ = {};
    running_ = false;
}

void IntervalScheduler::takeScreenshot() {
    if (auto capture = currentCapture()) capture(true);
}

bool IntervalScheduler::isRunning() const { return running_; }

void IntervalScheduler::tick(std::stop_token stopping) {
    std::mutex sleepMutex;
    std::condition_variable_any sleep;
    while (true) {
        {
            std::unique_lock lock(sleepMutex);
            // Wakes early only when a stop is requested.
            sleep.wait_for(lock, stopping, interval_, [] { return false; });
        }
        // A stop requested during a capture is seen only once that capture returns, and the next
        // wait then ends at once.
        if (stopping.stop_requested()) return;
        if (auto capture = currentCapture()) capture(false);
    }
}

IntervalScheduler::Capture IntervalScheduler::currentCapture() const {
    std::lock_guard lock(captureMutex_);
    return capture_;
}

}  // namespace QuorvaneDemo
