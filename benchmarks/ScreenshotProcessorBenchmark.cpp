// What one captured frame costs on the work queue before it is sent: two 390 x 844-point
// windows as the screen captures them (recordings of their drawing) rendered onto the canvas at
// one pixel per point with a redacted field and the overlay's area, then encoded as JPEG at the
// manager's quality, against the encoding alone. frame_benchmark times the whole path against
// its floor.

#include <benchmark/benchmark.h>

#include <cairo.h>
#include <turbojpeg.h>
#include <bit>

#include "AlternatingRounds.h"
#include "QuorvaneSDK/Capture/ScreenshotProcessor.h"
#include "platform/ui/Image.h"

namespace {

using QuorvaneSDK::Screenshot;
using QuorvaneSDK::ScreenshotProcessor;

constexpr QuorvanePlatform::Size phone{390, 844};
constexpr double jpegQuality = 0.6;  // the session manager's
constexpr int framesPerRound = 8;

// A window with content that JPEG cannot flatten away: a gradient with rows of "text" bars.
std::shared_ptr<const QuorvanePlatform::Image> window(double hue) {
    cairo_rectangle_t extents{0, 0, phone.width, phone.height};
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    cairo_t* context = cairo_create(surface);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, phone.height);
    cairo_pattern_add_color_stop_rgb(gradient, 0, hue, 0.9, 1);
    cairo_pattern_add_color_stop_rgb(gradient, 1, 1, hue, 0.6);
    cairo_set_source(context, gradient);
    cairo_paint(context);
    cairo_pattern_destroy(gradient);
    cairo_set_source_rgb(context, 0.1, 0.1, 0.1);
    for (int row = 0; row < 60; ++row) {
        for (int word = 0; word < 6; ++word) {
            cairo_rectangle(context, 16 + word * 60 + (row % 3) * 4, 20 + row * 13.5, 40 + (row * word) % 15, 7);
        }
    }
    cairo_fill(context);
    cairo_destroy(context);
    return QuorvanePlatform::Image::recording(surface, phone);
}

Screenshot frame() {
    Screenshot screenshot;
    screenshot.windows = {{"app", 0, window(0.2)}, {"alert", 2000, window(0.7)}};
    screenshot.size = phone;
    screenshot.areas = {
        QuorvaneSDK::SensitiveArea("app", {{20, 300}, {350, 44}}),
        QuorvaneSDK::SensitiveArea("alert", {{20, 400}, {350, 44}}),
        QuorvaneSDK::SensitiveArea("alert", {{20, 460}, {200, 44}}),
        QuorvaneSDK::HUDArea({{10, 700}, {370, 120}}),
    };
    return screenshot;
}

// TurboJPEG of merged pixels with the processor's settings, with its state and buffer made once.
class JpegFloor {
public:
    explicit JpegFloor(const QuorvanePlatform::Image& merged)
        : compressor_(tjInitCompress()),
          capacity_(tjBufSize(merged.pixelWidth(), merged.pixelHeight(), TJSAMP_420)),
          jpeg_(tjAlloc(static_cast<int>(capacity_))) {}
    ~JpegFloor() {
        tjFree(jpeg_);
        tjDestroy(compressor_);
    }
    JpegFloor(const JpegFloor&) = delete;
    JpegFloor& operator=(const JpegFloor&) = delete;

    unsigned long run(const QuorvanePlatform::Image& merged) {
        constexpr TJPF pixelFormat = std::endian::native == std::endian::little ? TJPF_BGRX : TJPF_XRGB;
        unsigned long size = capacity_;
        tjCompress2(compressor_, merged.pixels(), merged.pixelWidth(), merged.stride(), merged.pixelHeight(),
                    pixelFormat, &jpeg_, &size, TJSAMP_420, static_cast<int>(jpegQuality * 100), TJFLAG_NOREALLOC);
        return size;
    }

private:
    tjhandle compressor_;
    unsigned long capacity_;
    unsigned char* jpeg_;
};

// The processor's merge and encode as the SDK runs it, frame after frame into what the previous
// frame used, against TurboJPEG of the same merged pixels with its state and buffer made once:
// merge_ms is what the merge adds to the encoding.
void MergeAndEncodeVersusEncodingAlone(benchmark::State& state) {
    ScreenshotProcessor processor{jpegQuality};
    const auto screenshot = frame();
    auto merged = processor.renderImage(screenshot.windows, screenshot.areas);
    auto encoded = processor.mergeAndEncode(screenshot);
    if (!merged || !encoded) return state.SkipWithError("the frame did not merge");
    JpegFloor encoding(*merged);

    bool failed = false;
    auto path = [&] {
        auto result = processor.mergeAndEncode(screenshot);
        failed = failed || !result;
        benchmark::DoNotOptimize(result);
    };
    auto least = [&] { benchmark::DoNotOptimize(encoding.run(*merged)); };
    QuorvaneBenchmarks::alternate(state, framesPerRound, path, least);
    if (failed) return state.SkipWithError("no JPEG");
    state.counters["merge_ms"] = state.counters["path_ms"] - state.counters["floor_ms"];
    state.counters["jpeg_bytes"] = static_cast<double>(encoded->jpegData.size());
}
BENCHMARK(MergeAndEncodeVersusEncodingAlone)->Iterations(25)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
