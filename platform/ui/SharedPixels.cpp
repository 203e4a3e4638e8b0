/*
 * Builds a Cairo raster-source pattern over pixels it does not own. A heap record holds the pixel
 * layout and the owner, and the pattern and every copy Cairo makes of it share that record through
 * a count. Each copy adds one and each finish takes one; the last finish deletes the record and so
 * lets go of the owner. Each acquire wraps the pixels in a new image surface, and release destroys
 * it.
 */
#include "platform/ui/SharedPixels.h"

#include <atomic>

namespace QuorvanePlatform {
namespace {

// What a pattern over shared pixels and all of Cairo's copies of it share; the last copy
// finished deletes it.
struct SharedPixelsSource {
    const unsigned char* pixels;
    cairo_format_t format;
    int width;
    int height;
    int stride;
    std::shared_ptr<const void> owner;
    // Starts at one for the pattern made in patternOverSharedPixels.
    std::atomic<int> patterns{1};
};

cairo_surface_t* acquireSurface(cairo_pattern_t*, void* data, cairo_surface_t*, const cairo_rectangle_int_t*) {
    const auto& source = *static_cast<SharedPixelsSource*>(data);
    // The pattern holds the pixels' owner for as long as this surface can be in use.
    return cairo_image_surface_create_for_data(const_cast<unsigned char*>(source.pixels), source.format, source.width,
                                               source.height, source.stride);
}

void releaseSurface(cairo_pattern_t*, void*, cairo_surface_t* surface) { cairo_surface_destroy(surface); }

cairo_status_t copySource(cairo_pattern_t*, void* data, const cairo_pattern_t*) {
    static_cast<SharedPixelsSource*>(data)->patterns.fetch_add(1, std::memory_order_relaxed);
    return CAIRO_STATUS_SUCCESS;
}

void finishSource(cairo_pattern_t*, void* data) {
    auto* source = static_cast<SharedPixelsSource*>(data);
    // Only the finish that takes the count from one to zero deletes the record.
    if (source->patterns.fetch_sub(1, std::memory_order_acq_rel) == 1) delete source;
}

}  // namespace

cairo_pattern_t* patternOverSharedPixels(const unsigned char* pixels, cairo_format_t format, int width, int height,
                                         int stride, std::shared_ptr<const void> owner) {
    auto* source = new SharedPixelsSource{pixels, format, width, height, stride, std::move(owner)};
    // Content follows the format: A8 is alpha only, RGB24 is colour only, and any other format is
    // colour with alpha.
    cairo_content_t content = format == CAIRO_FORMAT_A8      ? CAIRO_CONTENT_ALPHA
                              : format == CAIRO_FORMAT_RGB24 ? CAIRO_CONTENT_COLOR
                                                             : CAIRO_CONTENT_COLOR_ALPHA;
    cairo_pattern_t* pattern = cairo_pattern_create_raster_source(source, content, width, height);
    // No finish callback is set yet, so the record is deleted here, and the failed pattern goes
    // back for the caller to check its status.
    if (cairo_pattern_status(pattern) != CAIRO_STATUS_SUCCESS) {
        delete source;
        return pattern;
    }
    cairo_raster_source_pattern_set_acquire(pattern, acquireSurface, releaseSurface);
    cairo_raster_source_pattern_set_copy(pattern, copySource);
    cairo_raster_source_pattern_set_finish(pattern, finishSource);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_NONE);
    return pattern;
}

}  // namespace QuorvanePlatform
