#include "QuorvaneSDK/Capture/ScreenshotProcessor.h"

#include <algorithm>
#include <bit>
#include <cairo.h>
#include <cmath>
#include <limits>
#include <turbojpeg.h>

#include "platform/RoundedRectangle.h"

namespace QuorvaneSDK {
namespace {

constexpr const char* hudWindowId = "HUD";

// Cairo's 32-bit pixels in memory order.
constexpr TJPF cairoPixelFormat = std::endian::native == std::endian::little ? TJPF_BGRX : TJPF_XRGB;

struct CairoContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
struct CompressorDeleter {
    void operator()(void* handle) const { tjDestroy(handle); }
};

void setColor(cairo_t* context, const Color& color) {
    cairo_set_source_rgba(context, color.red, color.green, color.blue, color.alpha);
}

// Fills the area's rectangle, then strokes its outline one point wide.
void paint(cairo_t* context, const Screenshot::Area& area) {
    cairo_new_path(context);
    platform::addRoundedRectangle(context, area.frame, area.roundedCorners);
    setColor(context, area.color);
    cairo_fill_preserve(context);
    setColor(context, area.strockeColor);
    cairo_set_line_width(context, 1.0);
    cairo_stroke(context);
}

void paintAreas(cairo_t* context, const std::vector<Screenshot::Area>& areas, const std::string& windowId) {
    for (const auto& area : areas) {
        if (area.windowId == windowId) paint(context, area);
    }
}

// A window's areas are in its own points: an image scaled to the canvas takes them along, so
// each still covers the view it names.
void paintWindowAreas(cairo_t* context, const std::vector<Screenshot::Area>& areas,
                      const Screenshot::WindowInfo& window, platform::Size canvas) {
    platform::Size own = window.image ? window.image->size() : canvas;
    if (own == canvas || !(own.width > 0 && own.height > 0)) {
        paintAreas(context, areas, window.windowId);
        return;
    }
    cairo_save(context);
    cairo_scale(context, canvas.width / own.width, canvas.height / own.height);
    paintAreas(context, areas, window.windowId);
    cairo_restore(context);
}

// Windows lowest level first; equal levels keep their capture order.
std::vector<const Screenshot::WindowInfo*> inDrawingOrder(const std::vector<Screenshot::WindowInfo>& windows) {
    std::vector<const Screenshot::WindowInfo*> ordered;
    for (const auto& window : windows) ordered.push_back(&window);
    // A level that is not a number would break the ordering; it counts as the lowest.
    auto level = [](const Screenshot::WindowInfo* window) {
        return std::isnan(window->windowLevel) ? -std::numeric_limits<double>::infinity() : window->windowLevel;
    };
    std::ranges::stable_sort(ordered, [&](auto* a, auto* b) { return level(a) < level(b); });
    return ordered;
}

// 0..1 to TurboJPEG's 1..100.
int qualityPercent(double quality) {
    if (!(quality > 0)) return 1;
    if (quality >= 1) return 100;
    return std::max(1, static_cast<int>(std::lround(quality * 100)));
}

}  // namespace

std::shared_ptr<const platform::Image> ScreenshotProcessor::renderImage(const std::vector<Screenshot::WindowInfo>& windows,
                                                                        const std::vector<Screenshot::Area>& areas) const {
    if (windows.empty() || !windows.front().image) return nullptr;
    platform::Size canvas = windows.front().image->size();
    double width = std::ceil(canvas.width);
    double height = std::ceil(canvas.height);
    if (!(width >= 1 && height >= 1) || width > std::numeric_limits<int>::max() ||
        height > std::numeric_limits<int>::max()) {
        return nullptr;
    }
    // An opaque canvas, black where nothing is drawn, one pixel per point.
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width), static_cast<int>(height));
    {
        std::unique_ptr<cairo_t, CairoContextDeleter> context(cairo_create(surface));
        platform::Rect bounds{{0, 0}, canvas};
        for (const auto* window : inDrawingOrder(windows)) {
            if (window->image) window->image->draw(context.get(), bounds);
            paintWindowAreas(context.get(), areas, *window, canvas);
        }
        paintAreas(context.get(), areas, hudWindowId);
    }
    return platform::Image::adopting(surface, 1.0);
}

std::expected<std::vector<std::uint8_t>, ScreenshotProcessing::Failure> ScreenshotProcessor::jpegData(
    const platform::Image& image) const {
    std::unique_ptr<void, CompressorDeleter> compressor(tjInitCompress());
    if (!compressor) return std::unexpected(Failure::JPGCompressionFailed);
    unsigned char* jpeg = nullptr;
    unsigned long jpegSize = 0;
    int status = tjCompress2(compressor.get(), image.pixels(), image.pixelWidth(), image.stride(), image.pixelHeight(),
                             cairoPixelFormat, &jpeg, &jpegSize, TJSAMP_420, qualityPercent(jpegQuality_), 0);
    std::vector<std::uint8_t> bytes;
    if (status == 0 && jpeg) bytes.assign(jpeg, jpeg + jpegSize);
    tjFree(jpeg);
    if (bytes.empty()) return std::unexpected(Failure::JPGCompressionFailed);
    return bytes;
}

std::expected<ScreenshotProcessing::EncodedFrame, ScreenshotProcessing::Failure> ScreenshotProcessor::mergeAndEncode(
    const Screenshot& screenshot) {
    auto merged = renderImage(screenshot.windows, screenshot.areas);
    if (!merged) return std::unexpected(Failure::noImage);
    auto bytes = jpegData(*merged);
    if (!bytes) return std::unexpected(bytes.error());
    return EncodedFrame{merged->size(), std::move(*bytes)};
}

}  // namespace QuorvaneSDK
