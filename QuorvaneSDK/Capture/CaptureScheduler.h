#pragma once

#include <functional>

namespace QuorvaneSDK {

// Decides when to capture while a session runs, and calls its capture callback then. Its calls
// may wait for the scheduler's own thread, so make them from a task thread (QuorvanePlatform::Task).
class CaptureScheduler {
public:
    // Captures one frame; true asks for a full frame. Returns once the frame is captured.
    using Capture = std::function<void(bool isFullScreenshot)>;

    virtual ~CaptureScheduler() = default;
    virtual void setOnScreenshot(Capture capture) = 0;
    virtual void start(bool withNotificationCenter) = 0;
    virtual void stop(bool withNotificationCenter) = 0;
    // A full frame now, whatever the spacing of captures.
    virtual void takeScreenshot() = 0;
};

}  // namespace QuorvaneSDK
