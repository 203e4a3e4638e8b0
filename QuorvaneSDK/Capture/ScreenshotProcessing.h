#pragma once

#include <cstdint>
#include <expected>
#include <string_view>
#include <vector>

#include "QuorvaneSDK/Capture/Screenshot.h"

namespace QuorvaneSDK {

// Merges a frame's windows and areas into one image at one pixel per point and encodes it as
// JPEG. The capture pipeline implements it.
class ScreenshotProcessing {
public:
    struct EncodedFrame {
        QuorvanePlatform::Size size;  // of the merged image, in points
        std::vector<std::uint8_t> jpegData;
    };
    enum class Failure {
        noImage,               // the frame has no windows
        JPGCompressionFailed,  // the encoder returned no bytes
    };

    virtual ~ScreenshotProcessing() = default;
    virtual double jpegQuality() const = 0;
    virtual std::expected<EncodedFrame, Failure> mergeAndEncode(const Screenshot& screenshot) = 0;
};

constexpr std::string_view toString(ScreenshotProcessing::Failure failure) {
    return failure == ScreenshotProcessing::Failure::noImage ? "noImage" : "JPGCompressionFailed";
}

// Drops an encoded incremental frame whose bytes equal the previous frame's, while switched on.
// The capture pipeline implements it; all calls come from the core's work queue.
class ScreenshotHashChecking {
public:
    virtual ~ScreenshotHashChecking() = default;
    // The frame, or nothing when it must not be sent.
    virtual std::optional<Screenshot> process(Screenshot screenshot) = 0;
    virtual bool skipScreenshotEnabled() const = 0;
    virtual void setSkipScreenshotEnabled(bool enabled) = 0;
    // Forgets the last frame's digest, so the next frame passes.
    virtual void forgetPreviousDigest() = 0;
};

}  // namespace QuorvaneSDK
