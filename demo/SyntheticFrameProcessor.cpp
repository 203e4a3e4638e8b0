/*
 * Encodes a picture painted here rather than the screenshot's windows. mergeAndEncode checks that
 * there is a window and a positive size, paints RGB pixels at that size keyed by an atomic frame
 * counter, and compresses them with TurboJPEG. The encoder handle and the output buffer are held
 * by unique_ptr deleters, so the failure return releases them as well as the success return.
 */
#include "demo/SyntheticFrameProcessor.h"

#include <memory>
#include <vector>

#include <turbojpeg.h>

namespace QuorvaneDemo {
namespace {

struct RGB {
    std::uint8_t red, green, blue;
};

// A light background, a dark title bar and an orange card whose place depends on `frame`.
std::vector<std::uint8_t> paint(int width, int height, std::uint64_t frame) {
    // The card moves 50 rows per frame through 12 positions, so frame 13 puts its top at 120 + 1 *
    // 50 = 170.
    const int cardTop = 120 + static_cast<int>(frame % 12) * 50;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Blue fades down the height by integer division; at y = 422 of 844, it is 250 - 20 =
            // 230.
            RGB color{235, 240, static_cast<std::uint8_t>(250 - y * 40 / height)};
            if (y < 80) color = {30, 40, 60};
            if (y >= cardTop && y < cardTop + 100 && x >= 24 && x < width - 24) color = {245, 130, 40};
            auto* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * 3];
            pixel[0] = color.red;
            pixel[1] = color.green;
            pixel[2] = color.blue;
        }
    }
    return pixels;
}

}  // namespace

std::expected<QuorvaneSDK::ScreenshotProcessing::EncodedFrame, QuorvaneSDK::ScreenshotProcessing::Failure>
SyntheticFrameProcessor::mergeAndEncode(const QuorvaneSDK::Screenshot& screenshot) {
    const int width = static_cast<int>(screenshot.size.width);
    const int height = static_cast<int>(screenshot.size.height);
    if (screenshot.windows.empty() || width <= 0 || height <= 0) return std::unexpected(Failure::noImage);

    auto pixels = paint(width, height, framesEncoded_++);
    std::unique_ptr<void, decltype(&tjDestroy)> encoder(tjInitCompress(), &tjDestroy);
    unsigned char* jpeg = nullptr;
    unsigned long jpegSize = 0;
    // Quality 0.6 becomes 60 on TurboJPEG's scale, and pitch 0 means rows are packed width * 3
    // bytes apart.
    int status = encoder ? tjCompress2(encoder.get(), pixels.data(), width, 0, height, TJPF_RGB, &jpeg, &jpegSize,
                                       TJSAMP_420, static_cast<int>(jpegQuality() * 100), 0)
                         : -1;
    std::unique_ptr<unsigned char, decltype(&tjFree)> owned(jpeg, &tjFree);
    if (status != 0 || jpegSize == 0) return std::unexpected(Failure::JPGCompressionFailed);
    return EncodedFrame{screenshot.size, std::vector<std::uint8_t>(jpeg, jpeg + jpegSize)};
}

}  // namespace QuorvaneDemo
