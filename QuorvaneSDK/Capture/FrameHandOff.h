#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "QuorvaneSDK/Capture/Screenshot.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneSDK {

// Carries a frame from the queue that captures it (the main queue, where the windows are read)
// to the queue that sends it (the work queue). Nobody waits: the capture is queued, and its end
// is reported through a callback, so no thread is held while the capture queue is busy.
class FrameHandOff {
public:
    using Capture = std::function<std::optional<Screenshot>()>;
    using Send = std::function<void(Screenshot)>;
    using Captured = std::function<void()>;

    FrameHandOff(std::shared_ptr<QuorvanePlatform::DispatchQueue> captureQueue,
                 std::shared_ptr<QuorvanePlatform::DispatchQueue> sendQueue);

    // Runs `capture` on the capture queue: at once when called there, otherwise queued. A
    // captured frame then moves on to `send` on the send queue, and nothing of it stays in the
    // queued item while it is sent. `captured` is called on the capture queue once the frame
    // (if any) is on its way to `send`.
    void pass(Capture capture, Send send, Captured captured) const;

private:
    const std::shared_ptr<QuorvanePlatform::DispatchQueue> captureQueue_;
    const std::shared_ptr<QuorvanePlatform::DispatchQueue> sendQueue_;
};

}  // namespace QuorvaneSDK
