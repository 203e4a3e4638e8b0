#pragma once

#include <cairo.h>

#include <memory>

namespace QuorvanePlatform {

// An image surface of its own over pixels that `owner` keeps alive for as long as Cairo holds the
// surface: a recording target may keep a source or a mask past the draw. Threads drawing the same
// pixels at once each draw through such a surface, so they share no Cairo object; Cairo never
// writes to a source or a mask.
cairo_surface_t* surfaceOverSharedPixels(const unsigned char* pixels, cairo_format_t format, int width, int height,
                                         int stride, std::shared_ptr<const void> owner);

// A pattern showing the same pixels from its origin, as a surface pattern of such a surface would,
// with no extend. A recording keeps it as it is, with `owner`, and each rendering of it reads the
// pixels through a surface of its own made then: a surface pattern would instead be copied into
// the recording whole when the surface is let go.
cairo_pattern_t* patternOverSharedPixels(const unsigned char* pixels, cairo_format_t format, int width, int height,
                                         int stride, std::shared_ptr<const void> owner);

}  // namespace QuorvanePlatform
