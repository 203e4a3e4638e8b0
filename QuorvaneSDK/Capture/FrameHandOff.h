#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "QuorvaneSDK/Capture/Screenshot.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneSDK {

// Carries a frame from the queue that captures it (the main queue, where the windows are read)
// to the queue that sends it (the work queue). The capture is waited for and the send is not,
// so a capturing caller is held only while the windows are read.
class FrameHandOff {
public:
    using Capture = std::function<std::optional<Screenshot>()>;
    using Send = std::function<void(Screenshot)>;

    FrameHandOff(std::shared_ptr<QuorvanePlatform::DispatchQueue> captureQueue,
                 std::shared_ptr<QuorvanePlatform::DispatchQueue> sendQueue);

    // Runs `capture` on the capture queue: at once when called there, otherwise it waits for it
    // (so call it from a task thread). A captured frame then moves on to `send` on the send
    // queue, and nothing of it stays in the queued item while it is sent. True when a frame
    // was captured.
    bool pass(const Capture& capture, Send send) const;

private:
    std::optional<Screenshot> captureOnItsQueue(const Capture& capture) const;

    const std::shared_ptr<QuorvanePlatform::DispatchQueue> captureQueue_;
    const std::shared_ptr<QuorvanePlatform::DispatchQueue> sendQueue_;
};

}  // namespace QuorvaneSDK
