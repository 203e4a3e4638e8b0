#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/ui/Geometry.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace QuorvanePlatform {

// An immutable rendered image: pixels in a Cairo image surface, with a scale in pixels per
// point that gives its size in points; or a recording of drawing commands over a size in
// points, which becomes pixels only where it is drawn, at the target's own resolution.
class Image : public std::enable_shared_from_this<Image> {
public:
    // Takes over the caller's reference to `surface`, an ARGB32 or RGB24 image surface that
    // nothing draws into any more. Nothing (and the reference released) when it is not such a
    // surface, has no pixels, or the scale is not positive.
    static std::shared_ptr<const Image> adopting(cairo_surface_t* surface, double scale);
    // An image of one opaque colour (components from 0 to 1), as many pixels as `points` times
    // `scale` rounded up; nothing when that is empty or too large for Cairo.
    static std::shared_ptr<const Image> filled(Size points, double scale, double red, double green, double blue);

    // The image a PNG file holds, at `scale` pixels per point; nothing when the bytes are no PNG.
    static std::shared_ptr<const Image> fromPNG(const std::vector<unsigned char>& bytes, double scale);
    // Takes over the caller's reference to `recording`, a Cairo recording surface that nothing
    // draws into any more, showing `points` from its origin. Its scale is 1, its pixels none.
    // Nothing (and the reference released) when it is no recording or `points` is empty.
    static std::shared_ptr<const Image> recording(cairo_surface_t* recording, Size points);

    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    Size size() const;  // in points
    double scale() const { return scale_; }
    bool isRecording() const { return recorded_.has_value(); }
    // A recording's are those of its size rounded up.
    int pixelWidth() const;
    int pixelHeight() const;

    // Draws the whole image scaled into `rect` (in the context's user space); nothing when
    // `rect` is empty.
    void draw(cairo_t* context, const Rect& rect) const;
    // Where drawing the image can change a target, in its own points: for a recording the
    // extents of what its commands draw (nothing when they draw nothing), else the whole image.
    std::optional<Rect> inkBounds() const;

    // The pixels in Cairo's layout (native-endian 32-bit words, premultiplied alpha), row by
    // row `stride` bytes apart; null and 0 for a recording.
    const unsigned char* pixels() const;
    int stride() const;

private:
    Image(cairo_surface_t* surface, double scale, std::optional<Size> recorded = std::nullopt)
        : surface_(surface), scale_(scale), recorded_(recorded) {}

    void drawPixels(cairo_t* context, const Rect& rect) const;
    void replay(cairo_t* context, const Rect& rect) const;

    cairo_surface_t* const surface_;
    const double scale_;
    const std::optional<Size> recorded_;
    // A recording is replayed through its own surface, which one thread at a time may use.
    mutable std::mutex replaying_;
};

}  // namespace QuorvanePlatform
