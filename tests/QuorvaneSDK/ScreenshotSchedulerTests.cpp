// When the capture scheduler captures: the idle timer, touches, the spacing guard, manual full
// captures, the application's state, and stopping. Time is a manual clock that the tests move
// in small steps, letting the scheduler settle after each.

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <vector>

#include "LogCapture.h"
#include "QuorvaneSDK/Capture/ScreenshotScheduler.h"
#include "SessionFakes.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"

using namespace QuorvaneSDK;
using namespace QuorvaneSDKTests;
using namespace std::chrono_literals;
using QuorvanePlatform::Point;
using Reason = QuorvaneSDK::CaptureScheduler::Reason;

namespace {

struct Capture {
    std::chrono::milliseconds at;  // since the test began
    bool isFullScreenshot;
    friend bool operator==(const Capture&, const Capture&) = default;
};

std::ostream& operator<<(std::ostream& out, const Capture& capture) {
    return out << capture.at.count() << " ms" << (capture.isFullScreenshot ? " (full)" : "");
}

class ScreenshotSchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        QuorvanePlatform::Log::logger().set_level(spdlog::level::trace);
        installCapture();
    }
    // As the core does at each session's start: the stop before dropped the callback.
    void installCapture() {
        scheduler->setOnScreenshot([this](bool isFullScreenshot, CaptureScheduler::Captured captured) {
            record(isFullScreenshot);
            captured();
        });
    }
    void TearDown() override {
        scheduler->stop(Reason::session);
        QuorvanePlatform::Log::logger().set_level(spdlog::level::info);
    }

    void record(bool isFullScreenshot) {
        std::lock_guard lock(mutex);
        captured.push_back({elapsed(), isFullScreenshot});
    }
    std::chrono::milliseconds elapsed() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(clock->now() - begin);
    }
    std::vector<Capture> captures() {
        std::lock_guard lock(mutex);
        return captured;
    }
    void settle() {
        loop.runUntilIdle();
        scheduler->waitUntilIdle();
    }
    // Moves time on in steps of 10 ms, so every tick and capture happens at its own moment.
    void advance(std::chrono::milliseconds by) {
        for (auto left = by; left > 0ms; left -= 10ms) {
            loop.runFor(std::min(left, 10ms));
            settle();
        }
    }
    void advanceTo(std::chrono::milliseconds at) { advance(at - elapsed()); }
    void touch(TouchPhase phase, Point location) {
        interceptor->handleTouches({RawTouch{"finger", phase, location}});
        settle();
    }
    void tap(Point location = {10, 10}) {
        touch(TouchPhase::began, location);
        touch(TouchPhase::ended, location);
    }
    void swipe() {
        touch(TouchPhase::began, {0, 0});
        touch(TouchPhase::moved, {0, 50});
        touch(TouchPhase::ended, {0, 100});
    }
    void post(const char* notification) { center.post(notification); }
    // A manual capture, waited for until it is over.
    void takeScreenshot() {
        std::promise<void> done;
        scheduler->takeScreenshot([&done] { done.set_value(); });
        done.get_future().wait();
    }

    LogCapture log;
    std::shared_ptr<QuorvanePlatform::ManualClock> clock = std::make_shared<QuorvanePlatform::ManualClock>();
    const QuorvanePlatform::Clock::time_point begin = clock->now();
    QuorvanePlatform::RunLoop loop{clock, "test.main"};
    std::shared_ptr<TouchesInterceptor> interceptor = std::make_shared<TouchesInterceptor>(clock);
    QuorvanePlatform::NotificationCenter center;
    std::shared_ptr<ScreenshotScheduler> scheduler =
        ScreenshotScheduler::make(ScreenshotScheduler::Config{}, {clock, &loop, interceptor, &center});
    std::mutex mutex;
    std::vector<Capture> captured;
};

constexpr bool undated = false;
constexpr bool full = true;

}  // namespace

TEST_F(ScreenshotSchedulerTest, TheIdleTimerCapturesEveryPeriodFromOnePeriodAfterTheStart) {
    scheduler->start(Reason::session);
    settle();
    EXPECT_TRUE(captures().empty());

    advance(1000ms);

    EXPECT_EQ(captures(),
              (std::vector<Capture>{
                  {200ms, undated}, {400ms, undated}, {600ms, undated}, {800ms, undated}, {1000ms, undated}}));
}

TEST_F(ScreenshotSchedulerTest, ATouchTooSoonAfterTheLastCaptureIsIgnored) {
    struct Case {
        std::chrono::milliseconds afterCapture;
        bool captured;
    };
    scheduler->start(Reason::session);
    for (auto [afterCapture, expectCaptured] : {Case{50ms, false}, Case{150ms, true}}) {
        scheduler->stop(Reason::session);
        installCapture();
        scheduler->start(Reason::session);
        auto lastCapture = elapsed() + 200ms;
        advanceTo(lastCapture);
        auto before = captures().size();
        advanceTo(lastCapture + afterCapture);

        tap();

        EXPECT_EQ(captures().size(), before + (expectCaptured ? 1 : 0)) << afterCapture.count() << " ms";
    }
    EXPECT_EQ(log.count("Last screenshot request was less than 1 second ago. Ignoring. Last: "), 1u);
}

TEST_F(ScreenshotSchedulerTest, AManualCaptureIsNeverRefusedIsFullAndRestartsTheIdlePeriod) {
    scheduler->start(Reason::session);
    advance(200ms);
    advance(10ms);

    takeScreenshot();
    advance(390ms);

    EXPECT_EQ(captures(), (std::vector<Capture>{{200ms, undated}, {210ms, full}, {410ms, undated}}));
    EXPECT_TRUE(log.contains("Manual screenshot requested"));
}

// Outside a session nothing may capture the user's screen: not a manual capture before the
// first start or after a stop, and not a start that brings no callback of its own.
TEST_F(ScreenshotSchedulerTest, AStoppedSchedulerCapturesNothingAndTheStopDropsTheCallback) {
    takeScreenshot();
    advance(1000ms);
    EXPECT_TRUE(captures().empty());
    EXPECT_TRUE(log.contains("Manual screenshot requested"));

    scheduler->start(Reason::session);
    advance(200ms);
    scheduler->stop(Reason::session);
    takeScreenshot();
    advance(1000ms);
    EXPECT_EQ(captures(), (std::vector<Capture>{{1200ms, undated}}));

    scheduler->start(Reason::session);
    takeScreenshot();
    advance(400ms);
    EXPECT_EQ(captures().size(), 1u);
}

// While the application is inactive the session goes on: the service's requests still capture.
TEST_F(ScreenshotSchedulerTest, APausedSchedulerStillTakesManualCaptures) {
    scheduler->start(Reason::session);
    post(QuorvanePlatform::UIApplicationWillResignActiveNotification);
    ASSERT_TRUE(eventually([&] { return log.contains("Pausing screenshot scheduler"); }));

    takeScreenshot();
    advance(1000ms);

    EXPECT_EQ(captures(), (std::vector<Capture>{{0ms, full}}));
}

TEST_F(ScreenshotSchedulerTest, ASwipeSuspendsTheIdleTimerUntilItsCaptureOneSecondLater) {
    scheduler->start(Reason::session);
    advance(150ms);
    swipe();
    advance(1000ms);
    EXPECT_EQ(captures(), (std::vector<Capture>{{1150ms, undated}}));
    EXPECT_TRUE(log.contains("Going to request a screenshot for date: "));

    advance(200ms);
    EXPECT_EQ(captures().back(), (Capture{1350ms, undated}));
}

TEST_F(ScreenshotSchedulerTest, ASecondSwipeReplacesTheFirstDelayedCapture) {
    scheduler->start(Reason::session);
    advance(150ms);
    swipe();
    advance(500ms);
    swipe();
    advance(1000ms);

    EXPECT_EQ(captures(), (std::vector<Capture>{{1650ms, undated}}));
}

// The delayed capture is refused so close to the tap's; idle captures must not stop with it.
TEST_F(ScreenshotSchedulerTest, ADelayedCaptureRefusedRightAfterATapLeavesTheIdleTimerRunning) {
    scheduler->start(Reason::session);
    advance(100ms);
    swipe();
    advance(950ms);
    tap();
    advance(250ms);

    EXPECT_EQ(captures(), (std::vector<Capture>{{1050ms, undated}, {1300ms, undated}}));
}

TEST_F(ScreenshotSchedulerTest, StopEndsTimerTouchesAndObserversAndAStartResumesThem) {
    scheduler->start(Reason::session);
    scheduler->start(Reason::session);
    EXPECT_EQ(log.count("Attempting to start screenshot scheduler while already running"), 1u);
    advance(200ms);
    scheduler->stop(Reason::session);

    EXPECT_FALSE(interceptor->isMonitoringEvents());
    tap();
    post(QuorvanePlatform::UIApplicationWillEnterForegroundNotification);
    advance(1000ms);
    EXPECT_EQ(captures(), (std::vector<Capture>{{200ms, undated}}));

    installCapture();
    scheduler->start(Reason::session);
    advance(200ms);
    EXPECT_EQ(captures().back(), (Capture{1400ms, undated}));
    advance(150ms);
    tap();
    EXPECT_EQ(captures().back(), (Capture{1550ms, undated}));
}

TEST_F(ScreenshotSchedulerTest, ACaptureThatEndsAfterTheStopArmsNoTimer) {
    std::promise<CaptureScheduler::Captured> entered;
    scheduler->setOnScreenshot(
        [&](bool, CaptureScheduler::Captured captured) { entered.set_value(std::move(captured)); });
    scheduler->start(Reason::session);
    loop.runFor(200ms);
    auto endCapture = entered.get_future().get();

    // The scheduler takes calls while its capture runs.
    scheduler->stop(Reason::session);
    endCapture();
    settle();
    installCapture();
    advance(1000ms);

    EXPECT_TRUE(captures().empty());
}

// The windows are read on the main queue, which the host may keep busy: a manual capture hands
// the capture over and returns, and the end of the capture is reported when it comes.
TEST_F(ScreenshotSchedulerTest, AManualCaptureReturnsBeforeItsCaptureEnds) {
    std::promise<CaptureScheduler::Captured> entered;
    scheduler->setOnScreenshot(
        [&](bool, CaptureScheduler::Captured captured) { entered.set_value(std::move(captured)); });
    scheduler->start(Reason::session);
    std::promise<void> done;
    scheduler->takeScreenshot([&done] { done.set_value(); });
    auto endCapture = entered.get_future().get();
    auto over = done.get_future();
    EXPECT_EQ(over.wait_for(0ms), std::future_status::timeout) << "reported over before the capture ended";

    endCapture();
    over.wait();
    EXPECT_TRUE(scheduler->latestScreenshotDate().has_value());
}

TEST_F(ScreenshotSchedulerTest, TheApplicationResigningPausesAndItsReturnResumesWithACapture) {
    scheduler->start(Reason::session);
    advance(200ms);

    post(QuorvanePlatform::UIApplicationWillResignActiveNotification);
    ASSERT_TRUE(eventually([&] { return !scheduler->isRunning(); }));
    EXPECT_TRUE(log.contains("App going into the background... ⬇️ Disabling Interceptor ⬇️ "));
    tap();
    advance(1000ms);
    EXPECT_EQ(captures(), (std::vector<Capture>{{200ms, undated}}));

    post(QuorvanePlatform::UIApplicationWillEnterForegroundNotification);
    ASSERT_TRUE(eventually([&] { return captures().size() == 2; }));
    EXPECT_TRUE(log.contains("App coming back to the foreground... ⬆️ Enabling Interceptor ⬆️"));
    EXPECT_EQ(captures().back(), (Capture{1200ms, undated}));
    settle();
    advance(200ms);
    EXPECT_EQ(captures().back(), (Capture{1400ms, undated}));
}

// A session that starts while the application is inactive finds the observers of the paused
// one still attached: one pair, so each resign and return acts once.
TEST_F(ScreenshotSchedulerTest, AStartAfterAPauseKeepsOnePairOfObservers) {
    scheduler->start(Reason::session);
    post(QuorvanePlatform::UIApplicationWillResignActiveNotification);
    ASSERT_TRUE(eventually([&] { return log.count("Pausing screenshot scheduler") == 1; }));
    scheduler->start(Reason::session);

    post(QuorvanePlatform::UIApplicationWillResignActiveNotification);
    ASSERT_TRUE(eventually([&] { return !scheduler->isRunning() && log.count("Pausing screenshot scheduler") >= 2; }));
    post(QuorvanePlatform::UIApplicationWillEnterForegroundNotification);
    ASSERT_TRUE(eventually([&] { return captures().size() >= 1; }));
    settle();

    EXPECT_EQ(log.count("App going into the background"), 2u);
    EXPECT_EQ(log.count("Pausing screenshot scheduler"), 2u);
    EXPECT_EQ(log.count("App coming back to the foreground"), 1u);
    EXPECT_EQ(log.count("Resuming screenshot scheduler"), 1u);
    EXPECT_EQ(captures().size(), 1u);
}

// The return to the foreground resumes in a task of its own, which may run after the session's
// stop: it then resumes and captures nothing.
TEST_F(ScreenshotSchedulerTest, AResumeThatArrivesAfterTheStopCapturesNothing) {
    scheduler->start(Reason::session);
    scheduler->stop(Reason::applicationState);
    scheduler->stop(Reason::session);

    scheduler->start(Reason::applicationState);
    scheduler->requestScreenshot(std::nullopt);
    advance(1000ms);

    EXPECT_FALSE(scheduler->isRunning());
    EXPECT_TRUE(captures().empty());
    EXPECT_FALSE(interceptor->isMonitoringEvents());
}

// A pause of a scheduler that was stopped leaves it stopped: the next return resumes nothing.
TEST_F(ScreenshotSchedulerTest, APauseAfterTheStopIsNoPause) {
    scheduler->start(Reason::session);
    scheduler->stop(Reason::session);
    scheduler->stop(Reason::applicationState);

    installCapture();
    scheduler->start(Reason::applicationState);
    advance(1000ms);

    EXPECT_FALSE(scheduler->isRunning());
    EXPECT_TRUE(captures().empty());
}
