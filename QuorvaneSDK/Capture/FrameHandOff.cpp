#include "QuorvaneSDK/Capture/FrameHandOff.h"

#include <future>

namespace QuorvaneSDK {

FrameHandOff::FrameHandOff(std::shared_ptr<QuorvanePlatform::DispatchQueue> captureQueue,
                           std::shared_ptr<QuorvanePlatform::DispatchQueue> sendQueue)
    : captureQueue_(std::move(captureQueue)), sendQueue_(std::move(sendQueue)) {}

bool FrameHandOff::pass(const Capture& capture, Send send) const {
    auto frame = captureOnItsQueue(capture);
    if (!frame) return false;
    sendQueue_->async([send = std::move(send), frame = std::move(*frame)]() mutable { send(std::move(frame)); });
    return true;
}

std::optional<Screenshot> FrameHandOff::captureOnItsQueue(const Capture& capture) const {
    if (captureQueue_->isCurrent()) return capture();
    auto captured = std::make_shared<std::promise<std::optional<Screenshot>>>();
    auto future = captured->get_future();
    captureQueue_->async([captured, capture] { captured->set_value(capture()); });
    return future.get();
}

}  // namespace QuorvaneSDK
