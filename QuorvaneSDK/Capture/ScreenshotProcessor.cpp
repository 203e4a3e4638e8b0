#include "QuorvaneSDK/Capture/ScreenshotProcessor.h"

#include <cairo.h>
#include <turbojpeg.h>
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "platform/ui/RoundedRectangleMasks.h"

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
struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// `kept` when it has this format and size, else a new surface put in its place; null when
// Cairo cannot make one.
cairo_surface_t* surfaceOf(Surface& kept, cairo_format_t format, int width, int height) {
    if (!kept || cairo_image_surface_get_format(kept.get()) != format ||
        cairo_image_surface_get_width(kept.get()) != width || cairo_image_surface_get_height(kept.get()) != height) {
        kept.reset(cairo_image_surface_create(format, width, height));
    }
    if (cairo_surface_status(kept.get()) != CAIRO_STATUS_SUCCESS) kept.reset();
    return kept.get();
}

// Clears all of the context's target (black on an opaque surface); Cairo then knows it clear.
void clear(cairo_t* context) {
    cairo_save(context);
    cairo_set_operator(context, CAIRO_OPERATOR_CLEAR);
    cairo_paint(context);
    cairo_restore(context);
}

void setColor(cairo_t* context, const Color& color) {
    cairo_set_source_rgba(context, color.red, color.green, color.blue, color.alpha);
}

// Fills the area's rectangle, then strokes its outline one point wide.
void paint(cairo_t* context, const Screenshot::Area& area) {
    setColor(context, area.color);
    QuorvanePlatform::fillRoundedRectangle(context, area.frame, area.roundedCorners);
    setColor(context, area.strockeColor);
    QuorvanePlatform::strokeRoundedRectangle(context, area.frame, area.roundedCorners, 1.0);
}

void paintAreas(cairo_t* context, const std::vector<Screenshot::Area>& areas, const std::string& windowId) {
    for (const auto& area : areas) {
        if (area.windowId == windowId) paint(context, area);
    }
}

// A window's areas are in its own points: an image scaled to the canvas takes them along, so
// each still covers the view it names.
void paintWindowAreas(cairo_t* context, const std::vector<Screenshot::Area>& areas,
                      const Screenshot::WindowInfo& window, QuorvanePlatform::Size canvas) {
    QuorvanePlatform::Size own = window.image ? window.image->size() : canvas;
    if (own == canvas || !(own.width > 0 && own.height > 0)) {
        paintAreas(context, areas, window.windowId);
        return;
    }
    cairo_save(context);
    cairo_scale(context, canvas.width / own.width, canvas.height / own.height);
    paintAreas(context, areas, window.windowId);
    cairo_restore(context);
}

// The pixels of `canvas` that drawing `image` scaled into `rect` can touch: its ink bounds
// rounded out to whole pixels, with a margin of two of its points for antialiasing and glyph
// edges; nothing when it draws nothing.
std::optional<cairo_rectangle_int_t> inkPixels(const QuorvanePlatform::Image& image, const QuorvanePlatform::Rect& rect,
                                               cairo_rectangle_int_t canvas) {
    auto ink = image.inkBounds();
    QuorvanePlatform::Size size = image.size();
    if (!ink || !(size.width > 0 && size.height > 0)) return std::nullopt;
    double scaleX = rect.width() / size.width;
    double scaleY = rect.height() / size.height;
    double margin = std::ceil(2 * std::max({1.0, scaleX, scaleY}));
    double left = std::max(std::floor(rect.minX() + ink->minX() * scaleX) - margin, double(canvas.x));
    double top = std::max(std::floor(rect.minY() + ink->minY() * scaleY) - margin, double(canvas.y));
    double right = std::min(std::ceil(rect.minX() + ink->maxX() * scaleX) + margin, double(canvas.x + canvas.width));
    double bottom = std::min(std::ceil(rect.minY() + ink->maxY() * scaleY) + margin, double(canvas.y + canvas.height));
    if (!(right > left && bottom > top)) return std::nullopt;
    return cairo_rectangle_int_t{int(left), int(top), int(right - left), int(bottom - top)};
}

// Memory for the layers of windows drawn over others: one canvas's worth of 32-bit pixels, of
// which each window uses the rectangle its drawing can touch.
class LayerPixels {
public:
    // A clear surface over `area` of a canvas `canvasWidth` pixels wide, whose device space is
    // the canvas's; null when Cairo cannot make one.
    Surface clearedSurface(cairo_rectangle_int_t area, int canvasWidth, int canvasHeight) {
        int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, canvasWidth);
        if (stride <= 0) return nullptr;
        std::size_t needed = std::size_t(stride) * std::size_t(canvasHeight);
        if (pixels_.size() < needed) pixels_.resize(needed);
        unsigned char* origin = pixels_.data() + std::size_t(area.y) * std::size_t(stride) + std::size_t(area.x) * 4;
        Surface surface(
            cairo_image_surface_create_for_data(origin, CAIRO_FORMAT_ARGB32, area.width, area.height, stride));
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
        cairo_surface_set_device_offset(surface.get(), -area.x, -area.y);
        std::unique_ptr<cairo_t, CairoContextDeleter> context(cairo_create(surface.get()));
        clear(context.get());
        return surface;
    }

private:
    std::vector<unsigned char> pixels_;
};

// Draws `image` into `rect` on the canvas through a layer, cleared and drawn as Cairo would
// make one for it, but only over the pixels the image can touch: the rest of such a layer
// stays clear and would leave the canvas as it is, so neither clearing nor laying it is needed.
// False, with nothing drawn, when there is no memory for the layer.
bool drawThroughLayer(cairo_t* canvas, LayerPixels& pixels, const QuorvanePlatform::Image& image,
                      const QuorvanePlatform::Rect& rect) {
    cairo_surface_t* target = cairo_get_target(canvas);
    int width = cairo_image_surface_get_width(target);
    int height = cairo_image_surface_get_height(target);
    auto ink = inkPixels(image, rect, {0, 0, width, height});
    if (!ink) return true;
    Surface layer = pixels.clearedSurface(*ink, width, height);
    if (!layer) return false;
    std::unique_ptr<cairo_t, CairoContextDeleter> layerContext(cairo_create(layer.get()));
    image.draw(layerContext.get(), rect);
    layerContext.reset();
    cairo_surface_flush(layer.get());
    cairo_save(canvas);
    cairo_rectangle(canvas, ink->x, ink->y, ink->width, ink->height);
    cairo_clip(canvas);
    cairo_set_source_surface(canvas, layer.get(), 0, 0);
    cairo_paint(canvas);
    cairo_restore(canvas);
    return true;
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

// A compressor and its output buffer, made once and used frame after frame.
class JpegEncoder {
public:
    JpegEncoder() : compressor_(tjInitCompress()) {}
    ~JpegEncoder() { tjFree(buffer_); }
    JpegEncoder(const JpegEncoder&) = delete;
    JpegEncoder& operator=(const JpegEncoder&) = delete;

    std::expected<std::vector<std::uint8_t>, ScreenshotProcessing::Failure> encode(const unsigned char* pixels,
                                                                                   int width, int stride, int height,
                                                                                   double quality) {
        using Failure = ScreenshotProcessing::Failure;
        if (!compressor_) return std::unexpected(Failure::JPGCompressionFailed);
        // The worst case for this size, so the encoder never needs another buffer.
        unsigned long capacity = tjBufSize(width, height, TJSAMP_420);
        if (capacity == static_cast<unsigned long>(-1)) return std::unexpected(Failure::JPGCompressionFailed);
        if (capacity > capacity_) {
            tjFree(buffer_);
            buffer_ = tjAlloc(static_cast<int>(capacity));
            capacity_ = buffer_ ? capacity : 0;
        }
        if (!buffer_) return std::unexpected(Failure::JPGCompressionFailed);
        unsigned long size = capacity_;
        int status = tjCompress2(compressor_.get(), pixels, width, stride, height, cairoPixelFormat, &buffer_, &size,
                                 TJSAMP_420, qualityPercent(quality), TJFLAG_NOREALLOC);
        if (status != 0 || size == 0) return std::unexpected(Failure::JPGCompressionFailed);
        return std::vector<std::uint8_t>(buffer_, buffer_ + size);
    }

private:
    std::unique_ptr<void, CompressorDeleter> compressor_;
    unsigned char* buffer_ = nullptr;
    unsigned long capacity_ = 0;
};

}  // namespace

struct ScreenshotProcessor::Surfaces {
    Surface canvas;      // the frame: opaque, one pixel per point
    LayerPixels layers;  // recorded windows that others lie under
    JpegEncoder encoder;
};

ScreenshotProcessor::ScreenshotProcessor(double jpegQuality)
    : jpegQuality_(jpegQuality), kept_(std::make_unique<Surfaces>()) {}

ScreenshotProcessor::~ScreenshotProcessor() = default;

cairo_surface_t* ScreenshotProcessor::merge(Surfaces& surfaces, const std::vector<Screenshot::WindowInfo>& windows,
                                            const std::vector<Screenshot::Area>& areas) {
    if (windows.empty() || !windows.front().image) return nullptr;
    QuorvanePlatform::Size canvasSize = windows.front().image->size();
    double width = std::ceil(canvasSize.width * Screenshot::canvasScale);
    double height = std::ceil(canvasSize.height * Screenshot::canvasScale);
    if (!(width >= 1 && height >= 1) || width > std::numeric_limits<int>::max() ||
        height > std::numeric_limits<int>::max()) {
        return nullptr;
    }
    cairo_surface_t* canvas = surfaceOf(surfaces.canvas, CAIRO_FORMAT_RGB24, int(width), int(height));
    if (!canvas) return nullptr;
    std::unique_ptr<cairo_t, CairoContextDeleter> context(cairo_create(canvas));
    clear(context.get());
    QuorvanePlatform::Rect bounds{{0, 0}, canvasSize};
    bool covered = false;
    for (const auto* window : inDrawingOrder(windows)) {
        if (window->image) {
            // Cairo replays a recording straight onto a target only while that is clear; onto
            // windows already drawn it would render the recording into a new surface of its own.
            // A layer stands in for that surface.
            bool layered = covered && window->image->isRecording() &&
                           drawThroughLayer(context.get(), surfaces.layers, *window->image, bounds);
            if (!layered) window->image->draw(context.get(), bounds);
            covered = true;
        }
        paintWindowAreas(context.get(), areas, *window, canvasSize);
    }
    paintAreas(context.get(), areas, hudWindowId);
    context.reset();
    cairo_surface_flush(canvas);
    return canvas;
}

std::shared_ptr<const QuorvanePlatform::Image> ScreenshotProcessor::renderImage(
    const std::vector<Screenshot::WindowInfo>& windows, const std::vector<Screenshot::Area>& areas) const {
    Surfaces surfaces;
    if (!merge(surfaces, windows, areas)) return nullptr;
    return QuorvanePlatform::Image::adopting(surfaces.canvas.release(), Screenshot::canvasScale);
}

std::expected<std::vector<std::uint8_t>, ScreenshotProcessing::Failure> ScreenshotProcessor::jpegData(
    const QuorvanePlatform::Image& image) const {
    if (!image.pixels()) return std::unexpected(Failure::JPGCompressionFailed);
    return JpegEncoder().encode(image.pixels(), image.pixelWidth(), image.stride(), image.pixelHeight(), jpegQuality_);
}

std::expected<ScreenshotProcessing::EncodedFrame, ScreenshotProcessing::Failure> ScreenshotProcessor::mergeAndEncode(
    const Screenshot& screenshot) {
    std::lock_guard lock(mutex_);
    cairo_surface_t* canvas = merge(*kept_, screenshot.windows, screenshot.areas);
    if (!canvas) return std::unexpected(Failure::noImage);
    int width = cairo_image_surface_get_width(canvas);
    int height = cairo_image_surface_get_height(canvas);
    auto bytes = kept_->encoder.encode(cairo_image_surface_get_data(canvas), width,
                                       cairo_image_surface_get_stride(canvas), height, jpegQuality_);
    if (!bytes) return std::unexpected(bytes.error());
    QuorvanePlatform::Size size{width / Screenshot::canvasScale, height / Screenshot::canvasScale};
    return EncodedFrame{size, std::move(*bytes)};
}

}  // namespace QuorvaneSDK
