#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <vector>

#include "QuorvaneSDK/Capture/ScreenshotProcessing.h"
#include "platform/Image.h"

namespace QuorvaneSDK {

// Stacks a frame's window images by window level on a canvas of one pixel per point, paints
// its areas over them and encodes the result as JPEG.
class ScreenshotProcessor final : public ScreenshotProcessing {
public:
    // `jpegQuality` from 0 (smallest) to 1 (best).
    explicit ScreenshotProcessor(double jpegQuality) : jpegQuality_(jpegQuality) {}

    double jpegQuality() const override { return jpegQuality_; }
    std::expected<EncodedFrame, Failure> mergeAndEncode(const Screenshot& screenshot) override;

    // The merged image at scale 1, the size of the first window's image in points; nothing
    // without windows or when that size holds no pixel.
    std::shared_ptr<const platform::Image> renderImage(const std::vector<Screenshot::WindowInfo>& windows,
                                                       const std::vector<Screenshot::Area>& areas) const;
    // The image as JPEG at the processor's quality.
    std::expected<std::vector<std::uint8_t>, Failure> jpegData(const platform::Image& image) const;

private:
    double jpegQuality_;
};

}  // namespace QuorvaneSDK
