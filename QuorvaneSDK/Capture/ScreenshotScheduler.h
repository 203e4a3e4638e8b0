#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "QuorvaneSDK/Capture/CaptureScheduler.h"
#include "QuorvaneSDK/Capture/TouchEvent.h"
#include "QuorvaneSDK/Capture/TouchesInterceptor.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/Cancellable.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/NotificationCenter.h"

namespace QuorvaneSDK {

// Picks the moments at which a running session captures: a repeating idle timer, every finished
// touch (a swipe one second after it ended), the application's return to the foreground and
// manual full captures; undated captures keep a minimum distance from the end of the last one.
//
// Its state lives on a serial queue of its own. The public calls but takeScreenshot wait for
// that queue (and an undated requestScreenshot for the capture), so make them from a task thread.
// The capture callback is called on the scheduler's queue and only hands the capture over, so
// other calls go on while a capture runs.
class ScreenshotScheduler final : public CaptureScheduler, public std::enable_shared_from_this<ScreenshotScheduler> {
public:
    struct Config {
        // Seconds between the end of the last capture and an undated request that is let through.
        double minimumTimeBetweenScreenShots = 0.1;
        // Period of the idle timer, in seconds.
        double screenshotRateInterval = 0.2;
        // Delay of the capture a swipe asks for, in seconds.
        double screenshotAfterSwipe = 1.0;
    };

    // What the scheduler works with; the defaults are the process's own.
    struct Environment {
        std::shared_ptr<QuorvanePlatform::Clock> clock = QuorvanePlatform::Clock::steady();
        // The loop whose timers drive the idle and delayed captures.
        QuorvanePlatform::RunLoop* timerLoop = &QuorvanePlatform::RunLoop::main();
        std::shared_ptr<TouchesInterceptor> touches = TouchesInterceptor::shared();
        QuorvanePlatform::NotificationCenter* notificationCenter =
            &QuorvanePlatform::NotificationCenter::defaultCenter();
    };

    // With the default timing, on the process's own clock, main loop, touches and notifications.
    static std::shared_ptr<ScreenshotScheduler> make();
    static std::shared_ptr<ScreenshotScheduler> make(Config config, Environment environment);
    ~ScreenshotScheduler() override;

    // Stopping (not pausing) drops the callback again.
    void setOnScreenshot(Capture capture) override;
    // Starts scheduling for a session, or resumes it after a pause.
    void start(Reason reason) override;
    // Stops scheduling at a session's end, or pauses it; a pause keeps the application-state
    // observers.
    void stop(Reason reason) override;
    // A full frame now, never refused by the spacing guard; nothing while stopped. Returns at
    // once; `done` is called on the scheduler's queue once the capture is over.
    void takeScreenshot(Captured done) override;
    // Without a date: capture now unless the last capture ended too recently. With a date:
    // capture then instead, in place of the idle timer until it has fired; returns at once.
    void requestScreenshot(std::optional<QuorvanePlatform::Date> targetDate);

    // The current date on the scheduler's clock.
    QuorvanePlatform::Date currentDate() const;
    bool isRunning();
    std::optional<QuorvanePlatform::Date> latestScreenshotDate();
    // Blocks until no capture or touch is being handled; for tests.
    void waitUntilIdle();

private:
    ScreenshotScheduler(Config config, Environment environment);

    // All of these run on queue_.
    void startOnQueue(Reason reason);
    void stopOnQueue(Reason reason);
    void attachToNotificationCenter();
    void detachFromNotificationCenter();
    void restartIdleTimers();
    void requestUndated(std::function<void()> done);
    void requestDated(QuorvanePlatform::Date targetDate);
    void capture(bool isFullScreenshot, QuorvanePlatform::Date start, std::function<void()> done);
    void timerFired(std::uint64_t timer, bool isDelayedRequest);
    void receiveTouch(std::uint64_t consumer, const TouchEvent& event);
    void consumeNextTouch();
    void armTimer(std::chrono::nanoseconds interval, bool repeats);
    void cancelTimer();
    // Neither running nor paused: outside a session.
    bool isIdle() const { return !interceptorTask_.isActive() && !paused_; }

    template <typename Work>
    auto sync(Work work) -> decltype(work());

    const Config config_;
    const Environment environment_;
    const std::shared_ptr<QuorvanePlatform::DispatchQueue> queue_;
    // Wall-clock date at which the clock read clockOrigin_; dates follow the clock from there.
    const QuorvanePlatform::Date dateOrigin_;
    const QuorvanePlatform::Clock::time_point clockOrigin_;

    // The touch consumer: present exactly while the scheduler runs.
    QuorvanePlatform::Cancellable interceptorTask_;
    std::uint64_t consumer_ = 0;
    std::deque<TouchEvent> pendingTouches_;
    bool consumingTouch_ = false;

    QuorvanePlatform::Cancellable cancellableTimer_;
    std::uint64_t armedTimer_ = 0;
    std::uint64_t lastTimer_ = 0;

    // Paused by the application resigning active; the observers stay attached meanwhile.
    bool paused_ = false;
    std::vector<QuorvanePlatform::NotificationCenter::ObserverToken> appStateObservers_;
    std::optional<QuorvanePlatform::Date> latestScreenshotDate_;
    Capture onScreenshot_;
    int capturesInFlight_ = 0;
};

}  // namespace QuorvaneSDK
