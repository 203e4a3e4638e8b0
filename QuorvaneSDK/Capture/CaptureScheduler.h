#pragma once

#include <functional>

namespace QuorvaneSDK {

// Decides when to capture while a session runs, and calls its capture callback then. Its calls
// may wait for the scheduler's own thread, so make them from a task thread (QuorvanePlatform::Task).
class CaptureScheduler {
public:
    // Captures one frame; true asks for a full frame. Returns once the frame is captured.
    using Capture = std::function<void(bool isFullScreenshot)>;

    // What a start or stop is for: a session's start or end, which also attach or detach the
    // application's state notifications, or the application leaving the foreground (a pause)
    // and coming back (its resume).
    enum class Reason { session, applicationState };

    virtual ~CaptureScheduler() = default;
    virtual void setOnScreenshot(Capture capture) = 0;
    virtual void start(Reason reason) = 0;
    virtual void stop(Reason reason) = 0;
    // A full frame now, whatever the spacing of captures.
    virtual void takeScreenshot() = 0;
};

}  // namespace QuorvaneSDK
