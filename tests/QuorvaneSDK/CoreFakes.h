/*
 * Fakes that stand in for the core's interface members in tests. Each fake records the calls it
 * receives as text lines in a CallLog, and tests read those lines back, counting them by prefix.
 * The overlay hands out its own drawing fake, and the screen returns whatever frame is set in
 * next. The scheduler fake keeps the capture callback the core installs and lets the test thread
 * run it through capture(). gateStop makes stop() wait, so a test can hold the core partway
 * through stopping. pumpUntil wraps eventually so the main run loop is drained before each check,
 * for waits whose work needs the main queue.
 */
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "QuorvaneSDK/Capture/CaptureScheduler.h"
#include "QuorvaneSDK/Capture/ScreenCapture.h"
#include "QuorvaneSDK/QuorvaneCoreDelegate.h"
#include "QuorvaneSDK/UI/Overlay.h"
#include "SessionFakes.h"
#include "platform/dispatch/RunLoop.h"

namespace QuorvaneSDKTests {

// Drives the main run loop on the calling thread until `condition` holds. Only a hang reaches
// the bound; the failure then says what `seen` describes.
inline ::testing::AssertionResult pumpUntil(const std::function<bool()>& condition,
                                            const std::function<std::string()>& seen = {}) {
    // Each poll drains the main run loop before testing condition, so work posted there is done
    // when the condition is read; seen is passed on only to describe a failure.
    return eventually(
        [&] {
        QuorvanePlatform::RunLoop::main().runUntilIdle();
        return condition();
        },
        seen);
}

// A thread-safe list of what happened, as text.
class CallLog {
public:
    void add(std::string call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }
    // Returns a copy made under the lock, so callers can iterate while other threads keep adding.
    std::vector<std::string> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    std::size_t count(std::string_view prefix) const {
        std::size_t n = 0;
        // rfind(prefix, 0) == 0 is a starts-with test, and the bool adds 0 or 1; it counts over a
        // copy, so the lock is not held while counting.
        for (auto& call : calls()) n += call.rfind(prefix, 0) == 0;
        return n;
    }

private:
    // Mutable so the const calls() and count() can lock it.
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

class FakeAgentDrawing final : public QuorvaneSDK::AgentDrawing {
public:
    CallLog log;
    void showClick(double x, double y) override { log.add(fmt::format("click {} {}", x, y)); }
    void updateCursor(std::optional<std::string_view> name, double x, double y) override {
        // A cursor with no name is logged as "none".
        log.add(fmt::format("cursor {} {} {}", name.value_or("none"), x, y));
    }
    void drawHighlight(const QuorvaneSDK::Highlight::Snapshot& highlight) override {
        // Only the id and the number of points are logged, not the points themselves.
        log.add(fmt::format("highlight {} {}", highlight.id, highlight.points.size()));
    }
    void clearHighlights() override { log.add("clear"); }
};

// Records what the core asks of its overlay; main queue only, like the real one.
class FakeOverlay final : public QuorvaneSDK::Overlay {
public:
    CallLog log;
    std::shared_ptr<FakeAgentDrawing> drawing = std::make_shared<FakeAgentDrawing>();
    std::optional<QuorvanePlatform::Rect> hud;
    // Set by present() and cleared by dismissPresented(); presented keeps the last info even after
    // a dismissal.
    bool presenting = false;
    std::optional<QuorvaneSDK::IncomingCoBrowseInfo> presented;
    Callbacks callbacks;
    std::optional<QuorvaneSDK::CoBrowseControlState> controlState;

    void setupOverlayWindow() override { log.add("setup"); }
    void closeOverlayWindow() override { log.add("close"); }
    void setCallbacks(Callbacks newCallbacks) override { callbacks = std::move(newCallbacks); }
    void setCoBrowseControlState(const QuorvaneSDK::CoBrowseControlState& state) override {
        controlState = state;
        log.add(state.kind == QuorvaneSDK::CoBrowseControlState::Kind::connected ? "control connected"
                                                                                 : "control hidden");
    }
    bool isPresenting() const override { return presenting; }
    void present(QuorvaneSDK::IncomingCoBrowseInfo info) override {
        log.add("present " + info.fullname);
        presented = std::move(info);
        presenting = true;
    }
    void dismissPresented() override {
        log.add("dismiss");
        presenting = false;
    }
    std::shared_ptr<QuorvaneSDK::AgentDrawing> agentDrawing() const override { return drawing; }
    std::optional<QuorvanePlatform::Rect> hudFrame() const override { return hud; }
    std::optional<std::string> windowId() const override { return "overlay-window"; }
};

class FakeScreen final : public QuorvaneSDK::ScreenCapture {
public:
    CallLog log;
    std::optional<std::string> windowToSkip;
    QuorvaneSDK::Screenshot next = frameOfSize(390, 844, "first");

    std::optional<QuorvaneSDK::Screenshot> captureScreenshot() override {
        log.add("capture");
        // Hands back a copy of next each time and never nullopt, so every capture succeeds.
        return next;
    }
    void setWindowToSkip(std::optional<std::string> windowId) override { windowToSkip = std::move(windowId); }
};

class FakeScheduler final : public QuorvaneSDK::CaptureScheduler {
public:
    CallLog log;

    void setOnScreenshot(Capture capture) override {
        std::lock_guard lock(mutex_);
        capture_ = std::move(capture);
    }
    void start(Reason) override { log.add("start"); }
    void stop(Reason) override {
        std::unique_lock lock(mutex_);
        // Blocks while the stop is gated; the predicate is checked again on each wake, so a
        // spurious wake-up cannot get through.
        opened_.wait(lock, [&] { return !stopGated_; });
        // Unlocks before logging, so the log's mutex is never taken while this one is held.
        lock.unlock();
        log.add("stop");
    }
    void takeScreenshot(Captured done) override {
        log.add("takeScreenshot");
        // Capture is run with full set to true.
        capture(true, std::move(done));
    }
    // Calls the capture callback as the scheduler would, from the calling thread; `captured` is
    // called once the capture is over (at once without a callback).
    void capture(bool full, Captured captured = {}) {
        // The callback is copied under the lock and called outside it, so a callback that calls
        // setOnScreenshot does not deadlock on this non-recursive mutex.
        Capture capture;
        {
            std::lock_guard lock(mutex_);
            capture = capture_;
        }
        // An empty done callback is replaced by a no-op, so both branches below can call it.
        if (!captured) captured = [] {};
        if (capture) {
            capture(full, std::move(captured));
        } else {
            captured();
        }
    }
    bool hasCapture() const {
        std::lock_guard lock(mutex_);
        return static_cast<bool>(capture_);
    }
    // While gated, stop() waits.
    void gateStop(bool gated) {
        {
            std::lock_guard lock(mutex_);
            stopGated_ = gated;
        }
        // Notifies after the lock is released, so a waiting stop() wakes up and checks the flag
        // again.
        opened_.notify_all();
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable opened_;
    Capture capture_;
    bool stopGated_ = false;
};

class RecordingCoreDelegate final : public QuorvaneSDK::QuorvaneCoreDelegate {
public:
    CallLog log;
    void quorvaneCore(QuorvaneSDK::QuorvaneCore&, const QuorvaneSDK::CoBrowsingInvitation& invitation) override {
        log.add("invitation " + invitation.id);
    }
    void quorvaneCore(QuorvaneSDK::QuorvaneCore&, std::optional<std::int64_t> position) override {
        // A missing position is logged as "position none".
        log.add(position ? fmt::format("position {}", *position) : "position none");
    }
    void quorvaneCoreCoBrowseRequestCanceledByAgent(QuorvaneSDK::QuorvaneCore&) override { log.add("canceledByAgent"); }
};

}  // namespace QuorvaneSDKTests
