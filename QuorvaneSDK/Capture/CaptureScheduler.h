#pragma once

#include <functional>

namespace QuorvaneSDK {

// Decides when to capture while a session runs, and calls its capture callback then. Its calls
// other than takeScreenshot may wait for the scheduler's own thread, so make them from a task
// thread (QuorvanePlatform::Task).
class CaptureScheduler {
public:
    // Called once a capture is over: the frame was handed on to be sent, or there was none.
    using Captured = std::function<void()>;
    // Starts the capture of one frame, true asking for a full frame, and returns without waiting
    // for it: the windows are read on the main queue, which may be busy. `captured` is called
    // when the capture is over, from any thread.
    using Capture = std::function<void(bool isFullScreenshot, Captured captured)>;

    // What a start or stop is for: a session's start or end, which also attach or detach the
    // application's state notifications, or the application leaving the foreground (a pause)
    // and coming back (its resume).
    enum class Reason { session, applicationState };

    virtual ~CaptureScheduler() = default;
    virtual void setOnScreenshot(Capture capture) = 0;
    virtual void start(Reason reason) = 0;
    virtual void stop(Reason reason) = 0;
    // A full frame now, whatever the spacing of captures. Returns at once, from any thread;
    // `done` is called once the capture is over, or at once when nothing is captured.
    virtual void takeScreenshot(Captured done) = 0;
};

}  // namespace QuorvaneSDK
