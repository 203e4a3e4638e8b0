#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <mutex>
#include <vector>

#include "QuorvaneSDK/Capture/ScreenshotProcessing.h"
#include "platform/ui/Image.h"

typedef struct _cairo_surface cairo_surface_t;

namespace QuorvaneSDK {

// Stacks a frame's window images by window level on a canvas of one pixel per point, paints
// its areas over them and encodes the result as JPEG.
class ScreenshotProcessor final : public ScreenshotProcessing {
public:
    // `jpegQuality` from 0 (smallest) to 1 (best).
    explicit ScreenshotProcessor(double jpegQuality);
    ~ScreenshotProcessor() override;

    double jpegQuality() const override { return jpegQuality_; }
    std::expected<EncodedFrame, Failure> mergeAndEncode(const Screenshot& screenshot) override;

    // The merged image at scale 1, the size of the first window's image in points; nothing
    // without windows or when that size holds no pixel.
    std::shared_ptr<const QuorvanePlatform::Image> renderImage(const std::vector<Screenshot::WindowInfo>& windows,
                                                               const std::vector<Screenshot::Area>& areas) const;
    // The image as JPEG at the processor's quality.
    std::expected<std::vector<std::uint8_t>, Failure> jpegData(const QuorvanePlatform::Image& image) const;

private:
    // The pixels a merge draws into, and the JPEG encoder.
    struct Surfaces;

    // Draws the frame into `surfaces` (remade when the frame's size changes) and gives its
    // canvas; null without windows or pixels.
    static cairo_surface_t* merge(Surfaces& surfaces, const std::vector<Screenshot::WindowInfo>& windows,
                                  const std::vector<Screenshot::Area>& areas);

    double jpegQuality_;
    // Frames are merged and encoded one at a time with what the previous frame used: memory
    // already in use, where fresh pages for every frame would cost more than the drawing.
    std::mutex mutex_;
    std::unique_ptr<Surfaces> kept_;
};

}  // namespace QuorvaneSDK
