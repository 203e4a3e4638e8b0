#include "demo/SyntheticScreen.h"

#include <cairo.h>

#include "platform/Image.h"

namespace QuorvaneDemo {
namespace {

// A light background, a dark title bar and an orange card whose place depends on `frame`.
std::shared_ptr<const platform::Image> render(std::uint64_t frame) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, SyntheticScreen::width, SyntheticScreen::height);
    cairo_t* context = cairo_create(surface);
    cairo_pattern_t* background = cairo_pattern_create_linear(0, 0, 0, SyntheticScreen::height);
    cairo_pattern_add_color_stop_rgb(background, 0, 0.92, 0.94, 0.98);
    cairo_pattern_add_color_stop_rgb(background, 1, 0.92, 0.94, 0.82);
    cairo_set_source(context, background);
    cairo_paint(context);
    cairo_pattern_destroy(background);
    cairo_set_source_rgb(context, 0.12, 0.16, 0.24);
    cairo_rectangle(context, 0, 0, SyntheticScreen::width, 80);
    cairo_fill(context);
    cairo_set_source_rgb(context, 0.96, 0.51, 0.16);
    cairo_rectangle(context, 24, 120 + static_cast<double>(frame % 12) * 50, SyntheticScreen::width - 48, 100);
    cairo_fill(context);
    cairo_destroy(context);
    return platform::Image::adopting(surface, 1.0);
}

}  // namespace

std::optional<QuorvaneSDK::Screenshot> SyntheticScreen::captureScreenshot() {
    auto image = render(framesCaptured_++);
    if (!image) return std::nullopt;
    QuorvaneSDK::Screenshot screenshot;
    screenshot.size = image->size();
    screenshot.windows.push_back({"frame-" + std::to_string(framesCaptured_), 0, std::move(image)});
    return screenshot;
}

// The overlay has no window of its own here, so there is nothing to leave out.
void SyntheticScreen::setWindowToSkip(std::optional<std::string>) {}

}  // namespace QuorvaneDemo
