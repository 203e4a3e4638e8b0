/*
 * Decides when a session's frames are captured and hands each capture to the callback set by
 * setOnScreenshot. The public calls run their work on the private serial queue through sync, so
 * members are read and written only there. Touches, timer ticks and capture ends arrive on other
 * threads and are posted onto that queue. Touches are consumed one at a time, and a swipe arms a
 * one-shot timer in place of the repeating idle timer. Undated requests pass the spacing guard in
 * requestUndated, and while running, each capture's end re-arms the idle timer.
 */
#include "QuorvaneSDK/Capture/ScreenshotScheduler.h"

#include <ctime>
#include <future>
#include <string>
#include <thread>
#include <utility>

#include "platform/dispatch/Task.h"
#include "platform/foundation/Log.h"

namespace QuorvaneSDK {

namespace {

// Converts fractional seconds without truncating them to whole seconds: 0.2 becomes 200,000,000
// ns.
std::chrono::nanoseconds seconds(double value) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(value));
}

// Negative when `to` is earlier than `from`.
double secondsBetween(QuorvanePlatform::Date from, QuorvanePlatform::Date to) {
    return static_cast<double>(to.microsecondsSince1970() - from.microsecondsSince1970()) / 1e6;
}

// "2026-01-31 12:00:00 +0000"
std::string describe(QuorvanePlatform::Date date) {
    auto microseconds = date.microsecondsSince1970();
    // Floors toward negative infinity so that dates before 1970 get the right second: -1 µs gives
    // -1 / 1'000'000 = 0, the remainder -1 is negative, so 1 is subtracted and the second is -1.
    std::time_t wholeSeconds = static_cast<std::time_t>(microseconds / 1'000'000 - (microseconds % 1'000'000 < 0));
    std::tm utc{};
    gmtime_r(&wholeSeconds, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S +0000", &utc);
    return text;
}

}  // namespace

std::shared_ptr<ScreenshotScheduler> ScreenshotScheduler::make() { return make(Config{}, Environment{}); }

// The constructor is private, so make_shared cannot reach it. The plain new still puts the object
// in a shared_ptr, which the later shared_from_this and weak_from_this calls need.
std::shared_ptr<ScreenshotScheduler> ScreenshotScheduler::make(Config config, Environment environment) {
    return std::shared_ptr<ScreenshotScheduler>(new ScreenshotScheduler(config, std::move(environment)));
}

// Members are initialized in declaration order, so environment_ is ready before queue_ takes its
// clock. The two origins are read back to back so that currentDate can turn clock time into a
// date.
ScreenshotScheduler::ScreenshotScheduler(Config config, Environment environment)
    : config_(config),
      environment_(std::move(environment)),
      queue_(QuorvanePlatform::DispatchQueue::makeSerial("ScreenshotScheduler", environment_.clock)),
      dateOrigin_(QuorvanePlatform::Date::now()),
      clockOrigin_(environment_.clock->now()) {}

ScreenshotScheduler::~ScreenshotScheduler() = default;

template <typename Work>
auto ScreenshotScheduler::sync(Work work) -> decltype(work()) {
    // On the queue itself the work runs inline; posting it and waiting would block the queue on
    // its own task.
    if (queue_->isCurrent()) return work();
    std::packaged_task<decltype(work())()> task(std::move(work));
    auto result = task.get_future();
    // The task is captured by reference. It lives on this frame, which is left only after get()
    // returns, and get() returns only once the task has run, rethrowing any exception of the work.
    queue_->async([&task] { task(); });
    return result.get();
}

QuorvanePlatform::Date ScreenshotScheduler::currentDate() const {
    // Dates advance with the environment's clock, not the wall clock, so a test clock drives them.
    // Example: an origin date of 1000 s and a clock advanced by 2.5 s give 1002.5 s.
    auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(environment_.clock->now() - clockOrigin_);
    return QuorvanePlatform::Date::fromMicrosecondsSince1970(dateOrigin_.microsecondsSince1970() + elapsed.count());
}

// --- public calls ---------------------------------------------------------------------------

void ScreenshotScheduler::setOnScreenshot(Capture capture) {
    sync([&] { onScreenshot_ = std::move(capture); });
}

void ScreenshotScheduler::start(Reason reason) {
    sync([&] { startOnQueue(reason); });
}

void ScreenshotScheduler::stop(Reason reason) {
    sync([&] { stopOnQueue(reason); });
}

void ScreenshotScheduler::takeScreenshot(Captured done) {
    // Does not go through sync: the caller gets control back at once. self keeps the scheduler
    // alive until the capture has ended and done has run.
    queue_->async([self = shared_from_this(), done = std::move(done)]() mutable {
        QLOG_DEBUG("Manual screenshot requested");
        // Outside a session (never started, or stopped) nothing is captured.
        self->capture(true, self->currentDate(), [self, done = std::move(done)] {
            // A fresh idle period after a manual capture; a stopped scheduler arms nothing.
            if (self->interceptorTask_.isActive()) {
                // cancelTimer comes first because restartIdleTimers does nothing while a timer is
                // active. This also drops a pending swipe's delayed request.
                self->cancelTimer();
                self->restartIdleTimers();
            }
            if (done) done();
        });
    });
}

void ScreenshotScheduler::requestScreenshot(std::optional<QuorvanePlatform::Date> targetDate) {
    if (targetDate) {
        // Only arms the one-shot timer; it returns before the capture happens.
        sync([&] { requestDated(*targetDate); });
        return;
    }
    // The promise is set by the capture's end, not by the posted block, so the caller waits for
    // the whole capture. Capturing `done` by reference holds because this frame waits on it.
    std::promise<void> done;
    queue_->async([&, self = shared_from_this()] { requestUndated([&done] { done.set_value(); }); });
    done.get_future().wait();
}

bool ScreenshotScheduler::isRunning() {
    return sync([&] { return interceptorTask_.isActive(); });
}

std::optional<QuorvanePlatform::Date> ScreenshotScheduler::latestScreenshotDate() {
    return sync([&] { return latestScreenshotDate_; });
}

void ScreenshotScheduler::waitUntilIdle() {
    // Polls every millisecond. Each check is one round trip through the queue, so touches and
    // captures keep moving between checks.
    while (sync([&] { return capturesInFlight_ > 0 || consumingTouch_; })) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// --- start, stop and the application's state -------------------------------------------------

void ScreenshotScheduler::startOnQueue(Reason reason) {
    if (interceptorTask_.isActive()) {
        QLOG_WARNING("Attempting to start screenshot scheduler while already running");
        return;
    }
    // Only a pause is resumed: a resume that comes after a stop must not capture outside a
    // session.
    if (reason == Reason::applicationState && !paused_) return;
    bool wasPaused = std::exchange(paused_, false);
    // A new consumer number makes receiveTouch drop events that an earlier subscription had
    // already posted to the queue.
    auto consumer = ++consumer_;
    std::weak_ptr<ScreenshotScheduler> weakSelf = weak_from_this();
    // The receiver runs on the interceptor's thread and only posts each event to the queue. It
    // holds a weak pointer, so the subscription does not keep the scheduler alive.
    interceptorTask_ = environment_.touches->subscribe([weakSelf, consumer](const TouchEvent& event) {
        if (auto self = weakSelf.lock()) {
            self->queue_->async([self, consumer, event] { self->receiveTouch(consumer, event); });
        }
    });
    restartIdleTimers();
    if (reason == Reason::session) {
        QLOG_VERBOSE("Starting screenshot scheduler");
        // A start after a pause finds the observers still attached.
        if (!wasPaused) attachToNotificationCenter();
    } else {
        QLOG_VERBOSE("Resuming screenshot scheduler");
    }
}

void ScreenshotScheduler::stopOnQueue(Reason reason) {
    bool wasRunning = interceptorTask_.isActive();
    // The subscription ends first, so every later check on the queue sees the scheduler stopped,
    // including captures and timer ticks already posted.
    interceptorTask_.cancel();
    pendingTouches_.clear();
    cancelTimer();
    if (reason == Reason::session) {
        QLOG_VERBOSE("Stopping screenshot scheduler");
        paused_ = false;
        // The session's capture goes with it; the next start brings its own.
        onScreenshot_ = nullptr;
        detachFromNotificationCenter();
    } else {
        // Only a running scheduler pauses; a stopped one stays stopped.
        if (wasRunning) paused_ = true;
        QLOG_VERBOSE("Pausing screenshot scheduler");
    }
}

void ScreenshotScheduler::attachToNotificationCenter() {
    auto& center = *environment_.notificationCenter;
    // The observer blocks hold the scheduler strongly, so it lives at least until
    // detachFromNotificationCenter removes them.
    auto self = shared_from_this();
    // The blocks run on the posting thread and must not wait for the scheduler there.
    auto resigned = center.addObserver(QuorvanePlatform::UIApplicationWillResignActiveNotification,
                                       [self](const QuorvanePlatform::Notification&) {
        QLOG_VERBOSE("App going into the background... ⬇️ Disabling Interceptor ⬇️ ");
        QuorvanePlatform::Task::detached([self] { self->stop(Reason::applicationState); });
    });
    auto returned = center.addObserver(QuorvanePlatform::UIApplicationWillEnterForegroundNotification,
                                       [self](const QuorvanePlatform::Notification&) {
        QLOG_VERBOSE("App coming back to the foreground... ⬆️ Enabling Interceptor ⬆️");
        QuorvanePlatform::Task::detached([self] {
            self->start(Reason::applicationState);
            // If start did not resume, for example after a session stop, capture finds the
            // scheduler idle and calls no callback.
            self->requestScreenshot(std::nullopt);
        });
    });
    appStateObservers_.push_back(resigned);
    appStateObservers_.push_back(returned);
    QLOG_VERBOSE("Attached to notification center");
}

void ScreenshotScheduler::detachFromNotificationCenter() {
    for (const auto& token : appStateObservers_) environment_.notificationCenter->removeObserver(token);
    appStateObservers_.clear();
    QLOG_VERBOSE("Detached from notification center");
}

// --- timers -----------------------------------------------------------------------------------

void ScreenshotScheduler::restartIdleTimers() {
    // A pending timer, idle or delayed, is left in place, so a swipe's delayed request stays armed
    // instead of the idle timer until it fires.
    if (cancellableTimer_.isActive()) return;
    QLOG_VERBOSE("Restarting idle timers");
    armTimer(seconds(config_.screenshotRateInterval), true);
}

void ScreenshotScheduler::armTimer(std::chrono::nanoseconds interval, bool repeats) {
    // Each timer gets a new nonzero number. armedTimer_ holds the one whose ticks count, so ticks
    // from a replaced timer are recognized.
    auto timer = ++lastTimer_;
    armedTimer_ = timer;
    std::weak_ptr<ScreenshotScheduler> weakSelf = weak_from_this();
    bool isDelayedRequest = !repeats;
    // The callback runs on the timer loop and only posts the tick to the queue. The weak pointer
    // keeps the timer from holding the scheduler alive.
    cancellableTimer_ = environment_.timerLoop->scheduleTimer(interval, repeats, [weakSelf, timer, isDelayedRequest] {
        if (auto self = weakSelf.lock()) {
            self->queue_->async([self, timer, isDelayedRequest] { self->timerFired(timer, isDelayedRequest); });
        }
    });
}

void ScreenshotScheduler::cancelTimer() {
    cancellableTimer_.cancel();
    // Zero is never a timer's number, because lastTimer_ is incremented before use, so ticks
    // already posted for this timer are dropped.
    armedTimer_ = 0;
}

void ScreenshotScheduler::timerFired(std::uint64_t timer, bool isDelayedRequest) {
    // A tick already on its way when its timer was cancelled or replaced is dropped.
    if (timer != armedTimer_ || !cancellableTimer_.isActive()) return;
    // The one-shot timer is cancelled before the request so that restartIdleTimers, which skips
    // while a timer is active, can arm the idle timer once the request ends.
    if (isDelayedRequest) cancelTimer();
    requestUndated({});
}

// --- requests ---------------------------------------------------------------------------------

void ScreenshotScheduler::requestUndated(std::function<void()> done) {
    auto start = currentDate();
    QLOG_VERBOSE("Going to request a screenshot.");
    auto now = currentDate();
    // Spacing is measured from the end of the last capture. With the default 0.1 s, a capture that
    // ended at 10.00 s and a request at 10.05 s give 0.05 < 0.1, so the request is refused; at
    // 10.12 s it passes.
    if (latestScreenshotDate_ && secondsBetween(*latestScreenshotDate_, now) < config_.minimumTimeBetweenScreenShots) {
        QLOG_VERBOSE("Last screenshot request was less than 1 second ago. Ignoring. Last: {} vs Now: {}",
                     describe(*latestScreenshotDate_), describe(now));
        // A refused delayed request would otherwise leave no timer at all, and idle captures
        // would stop until the next touch.
        if (interceptorTask_.isActive()) restartIdleTimers();
        if (done) done();
        return;
    }
    capture(false, start, [this, done = std::move(done)] {
        // A capture that ends after the scheduler stopped arms nothing.
        if (interceptorTask_.isActive()) restartIdleTimers();
        if (done) done();
    });
}

void ScreenshotScheduler::requestDated(QuorvanePlatform::Date targetDate) {
    QLOG_VERBOSE("Going to request a screenshot for date: {}.", describe(targetDate));
    // Measured from the scheduler's own date: a target 3 s ahead gives a 3,000,000 µs one-shot
    // timer.
    auto delay = std::chrono::microseconds(targetDate.microsecondsSince1970() - currentDate().microsecondsSince1970());
    // Replaces any timer, the idle one included, so this is the only timer until it fires.
    cancelTimer();
    armTimer(delay, false);
}

void ScreenshotScheduler::capture(bool isFullScreenshot, QuorvanePlatform::Date start, std::function<void()> done) {
    // finish always runs on the queue, either called directly below or posted from the capture
    // callback.
    auto finish = [this, start, done = std::move(done)] {
        auto end = currentDate();
        QLOG_VERBOSE("Screenshot time: {}", secondsBetween(start, end));
        // The end date is recorded even when nothing was captured, so the spacing guard counts
        // those requests too.
        latestScreenshotDate_ = end;
        --capturesInFlight_;
        done();
    };
    // waitUntilIdle reads this count; each increment is matched by the decrement in finish.
    ++capturesInFlight_;
    // A paused scheduler still captures. The capture ends at once only outside a session or when
    // no callback is set.
    if (!onScreenshot_ || isIdle()) {
        finish();
        return;
    }
    // The callback only hands the capture over; the end of the capture comes back to the queue.
    onScreenshot_(isFullScreenshot, [self = shared_from_this(), finish = std::move(finish)]() mutable {
        self->queue_->async(std::move(finish));
    });
}

// --- touches ----------------------------------------------------------------------------------

void ScreenshotScheduler::receiveTouch(std::uint64_t consumer, const TouchEvent& event) {
    // Events of a consumer that has since been stopped are dropped with it.
    if (consumer != consumer_ || !interceptorTask_.isActive()) return;
    pendingTouches_.push_back(event);
    // Starts a chain only when none is running; otherwise the running chain reaches this event
    // later.
    if (!consumingTouch_) consumeNextTouch();
}

// One touch at a time, in order: the next is taken once the request of the previous is done.
void ScreenshotScheduler::consumeNextTouch() {
    if (pendingTouches_.empty() || !interceptorTask_.isActive()) {
        // Clearing the flag ends the chain; the next receiveTouch starts a new one.
        consumingTouch_ = false;
        return;
    }
    consumingTouch_ = true;
    auto event = pendingTouches_.front();
    pendingTouches_.pop_front();
    if (event.isSwipe()) {
        // Example: a swipe at 5.0 s with the default 1.0 s asks for a capture at 6.0 s, replacing
        // the idle timer until then.
        requestDated(QuorvanePlatform::Date::fromMicrosecondsSince1970(
            currentDate().microsecondsSince1970() +
            std::chrono::duration_cast<std::chrono::microseconds>(seconds(config_.screenshotAfterSwipe)).count()));
        // The chain moves on at once, since the delayed capture does not finish now.
        consumeNextTouch();
        return;
    }
    // Taps, long presses and cancelled touches wait for their undated request to end, even a
    // refused one, before the next event is taken.
    requestUndated([this] { consumeNextTouch(); });
}

}  // namespace QuorvaneSDK
