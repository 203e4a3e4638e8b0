#include "platform/ui/Image.h"

#include <cairo.h>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/SharedPixels.h"

namespace QuorvanePlatform {
namespace {

bool isDrawableFormat(cairo_format_t format) { return format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24; }

}  // namespace

std::shared_ptr<const Image> Image::adopting(cairo_surface_t* surface, double scale) {
    if (!surface) return nullptr;
    bool usable = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
                  cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE &&
                  isDrawableFormat(cairo_image_surface_get_format(surface)) &&
                  cairo_image_surface_get_width(surface) > 0 && cairo_image_surface_get_height(surface) > 0 &&
                  std::isfinite(scale) && scale > 0;
    if (!usable) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // Drawing may still be pending in the surface; pixels() reads memory directly.
    cairo_surface_flush(surface);
    return std::shared_ptr<const Image>(new Image(surface, scale));
}

std::shared_ptr<const Image> Image::filled(Size points, double scale, double red, double green, double blue) {
    double width = std::ceil(points.width * scale);
    double height = std::ceil(points.height * scale);
    if (!(width >= 1 && height >= 1) || width > std::numeric_limits<int>::max() ||
        height > std::numeric_limits<int>::max()) {
        return nullptr;
    }
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width), static_cast<int>(height));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_t* context = cairo_create(surface);
    cairo_set_source_rgb(context, red, green, blue);
    cairo_paint(context);
    cairo_destroy(context);
    return adopting(surface, scale);
}

std::shared_ptr<const Image> Image::fromPNG(const std::vector<unsigned char>& bytes, double scale) {
    struct Reader {
        const std::vector<unsigned char>& bytes;
        std::size_t offset = 0;
    } reader{bytes};
    auto read = [](void* closure, unsigned char* data, unsigned int length) {
        auto* source = static_cast<Reader*>(closure);
        if (source->bytes.size() - source->offset < length) return CAIRO_STATUS_READ_ERROR;
        std::copy_n(source->bytes.data() + source->offset, length, data);
        source->offset += length;
        return CAIRO_STATUS_SUCCESS;
    };
    return adopting(cairo_image_surface_create_from_png_stream(read, &reader), scale);
}

std::shared_ptr<const Image> Image::recording(cairo_surface_t* recording, Size points) {
    if (!recording) return nullptr;
    bool usable = cairo_surface_status(recording) == CAIRO_STATUS_SUCCESS &&
                  cairo_surface_get_type(recording) == CAIRO_SURFACE_TYPE_RECORDING && points.width > 0 &&
                  points.height > 0 && std::isfinite(points.width) && std::isfinite(points.height);
    if (!usable) {
        cairo_surface_destroy(recording);
        return nullptr;
    }
    cairo_surface_flush(recording);
    return std::shared_ptr<const Image>(new Image(recording, 1, points));
}

Image::~Image() { cairo_surface_destroy(surface_); }

Size Image::size() const {
    if (recorded_) return *recorded_;
    return {pixelWidth() / scale_, pixelHeight() / scale_};
}

int Image::pixelWidth() const {
    if (recorded_) return static_cast<int>(std::ceil(recorded_->width));
    return cairo_image_surface_get_width(surface_);
}

int Image::pixelHeight() const {
    if (recorded_) return static_cast<int>(std::ceil(recorded_->height));
    return cairo_image_surface_get_height(surface_);
}

const unsigned char* Image::pixels() const { return recorded_ ? nullptr : cairo_image_surface_get_data(surface_); }

int Image::stride() const { return recorded_ ? 0 : cairo_image_surface_get_stride(surface_); }

void Image::draw(cairo_t* context, const Rect& rect) const {
    // An empty rectangle would make a singular matrix, which puts the context in an error state.
    if (!(rect.width() > 0 && rect.height() > 0)) return;
    if (recorded_) {
        replay(context, rect);
    } else {
        drawPixels(context, rect);
    }
}

std::optional<Rect> Image::inkBounds() const {
    Rect whole{{0, 0}, size()};
    if (!recorded_) return whole;
    double x = 0, y = 0, width = 0, height = 0;
    {
        std::lock_guard lock(replaying_);
        cairo_recording_surface_ink_extents(surface_, &x, &y, &width, &height);
    }
    // A replay shows the recording only within its size.
    double left = std::max(x, 0.0);
    double top = std::max(y, 0.0);
    double right = std::min(x + width, whole.width());
    double bottom = std::min(y + height, whole.height());
    if (!(right > left && bottom > top)) return std::nullopt;
    return Rect{{left, top}, {right - left, bottom - top}};
}

// The commands run again against the target, scaled to `rect`: what they draw gets the target's
// resolution, with nothing rasterised in between.
void Image::replay(cairo_t* context, const Rect& rect) const {
    std::lock_guard lock(replaying_);
    cairo_save(context);
    cairo_translate(context, rect.minX(), rect.minY());
    cairo_scale(context, rect.width() / recorded_->width, rect.height() / recorded_->height);
    cairo_rectangle(context, 0, 0, recorded_->width, recorded_->height);
    cairo_clip(context);
    cairo_set_source_surface(context, surface_, 0, 0);
    cairo_paint(context);
    cairo_restore(context);
}

void Image::drawPixels(cairo_t* context, const Rect& rect) const {
    // Each rendering reads the pixels through a surface of its own, so threads drawing one image
    // at the same time share no Cairo object, and a recording keeps the image, not a copy of it.
    cairo_pattern_t* source = patternOverSharedPixels(pixels(), cairo_image_surface_get_format(surface_), pixelWidth(),
                                                      pixelHeight(), stride(), shared_from_this());
    // Edge pixels repeat outwards, so scaling does not blend the border with transparency.
    cairo_pattern_set_extend(source, CAIRO_EXTEND_PAD);
    // Bilinear keeps text of screen images at 2x and 3x as legible as Cairo's default filter
    // at about a twentieth of the cost when shrinking (see the processor's benchmark).
    cairo_pattern_set_filter(source, CAIRO_FILTER_BILINEAR);
    cairo_save(context);
    cairo_translate(context, rect.minX(), rect.minY());
    cairo_scale(context, rect.width() / pixelWidth(), rect.height() / pixelHeight());
    cairo_set_source(context, source);
    cairo_rectangle(context, 0, 0, pixelWidth(), pixelHeight());
    cairo_fill(context);
    cairo_restore(context);
    cairo_pattern_destroy(source);
}

}  // namespace QuorvanePlatform
