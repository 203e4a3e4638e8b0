#pragma once

#include <atomic>
#include <cstdint>

#include "QuorvaneSDK/Capture/ScreenshotProcessing.h"

namespace QuorvaneDemo {

// Stands in for the capture pipeline's merge: the demo's windows carry no pixels, so this
// paints a simple picture at the frame's size (a card that moves down a little with every
// frame) and encodes it as JPEG. Called on the core's work queue.
class SyntheticFrameProcessor final : public QuorvaneSDK::ScreenshotProcessing {
public:
    double jpegQuality() const override { return 0.6; }
    std::expected<EncodedFrame, Failure> mergeAndEncode(const QuorvaneSDK::Screenshot& screenshot) override;

private:
    std::atomic<std::uint64_t> framesEncoded_ = 0;
};

}  // namespace QuorvaneDemo
