#pragma once

#include <cairo.h>

#include <memory>

namespace QuorvanePlatform {

// A pattern showing `pixels` from its origin, as a surface pattern over them would, with no
// extend; `owner` keeps the pixels alive for as long as Cairo holds the pattern or a copy of it.
// Each rendering reads the pixels through an image surface of its own made then, so threads
// drawing the same pixels at once share no Cairo object (Cairo never writes to a source or a
// mask), and a recording keeps the pattern as it is: a surface pattern would be copied into the
// recording whole once its surface is let go.
cairo_pattern_t* patternOverSharedPixels(const unsigned char* pixels, cairo_format_t format, int width, int height,
                                         int stride, std::shared_ptr<const void> owner);

}  // namespace QuorvanePlatform
