// What one captured frame costs on the work queue before it is sent: two 390 x 844-point
// windows as the screen captures them (recordings of their drawing) rendered onto the canvas at
// one pixel per point with a redacted field and the overlay's area, then encoded as JPEG at the
// manager's quality. frame_benchmark times the whole path against its floor.

#include <benchmark/benchmark.h>

#include <cairo.h>

#include "QuorvaneSDK/Capture/ScreenshotProcessor.h"
#include "platform/Image.h"

namespace {

using QuorvaneSDK::Screenshot;
using QuorvaneSDK::ScreenshotProcessor;

constexpr QuorvanePlatform::Size phone{390, 844};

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

void MergeAndEncode(benchmark::State& state) {
    ScreenshotProcessor processor{0.6};
    const auto screenshot = frame();
    std::size_t jpegBytes = 0;
    for (auto _ : state) {
        auto encoded = processor.mergeAndEncode(screenshot);
        if (!encoded) state.SkipWithError("no JPEG");
        jpegBytes = encoded ? encoded->jpegData.size() : 0;
    }
    state.counters["jpeg_bytes"] = static_cast<double>(jpegBytes);
}
BENCHMARK(MergeAndEncode)->Unit(benchmark::kMillisecond);

// The two halves apart, to tell drawing from encoding.
void MergeOnly(benchmark::State& state) {
    ScreenshotProcessor processor{0.6};
    const auto screenshot = frame();
    for (auto _ : state) benchmark::DoNotOptimize(processor.renderImage(screenshot.windows, screenshot.areas));
}
BENCHMARK(MergeOnly)->Unit(benchmark::kMillisecond);

void EncodeOnly(benchmark::State& state) {
    ScreenshotProcessor processor{0.6};
    const auto screenshot = frame();
    auto merged = processor.renderImage(screenshot.windows, screenshot.areas);
    for (auto _ : state) benchmark::DoNotOptimize(processor.jpegData(*merged));
}
BENCHMARK(EncodeOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
