/*
 * Runs a capture on the capture queue and queues any frame it yields for sending on the send
 * queue.
 */
#include "QuorvaneSDK/Capture/FrameHandOff.h"

namespace QuorvaneSDK {

FrameHandOff::FrameHandOff(std::shared_ptr<QuorvanePlatform::DispatchQueue> captureQueue,
                           std::shared_ptr<QuorvanePlatform::DispatchQueue> sendQueue)
    : captureQueue_(std::move(captureQueue)), sendQueue_(std::move(sendQueue)) {}

void FrameHandOff::pass(Capture capture, Send send, Captured captured) const {
    auto captureAndHandOn = [capture = std::move(capture), send = std::move(send), captured = std::move(captured),
                             sendQueue = sendQueue_]() mutable {
        if (auto frame = capture()) {
            sendQueue->async([send = std::move(send), frame = std::move(*frame)]() mutable { send(std::move(frame)); });
        }
        // Called whether or not a frame was captured, once the send has been queued but not
        // necessarily after it has run.
        if (captured) captured();
    };
    // When the caller is already on the capture queue, the capture runs inline and is over before
    // pass returns.
    if (captureQueue_->isCurrent()) {
        captureAndHandOn();
    } else {
        captureQueue_->async(std::move(captureAndHandOn));
    }
}

}  // namespace QuorvaneSDK
