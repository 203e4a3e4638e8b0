#pragma once

#include "platform/ui/Geometry.h"

typedef struct _cairo cairo_t;

namespace QuorvanePlatform {

// Fill and stroke a rounded rectangle (addRoundedRectangle's shape) with the context's source,
// as cairo_fill and cairo_stroke of that path would.
//
// Scan-converting a curved edge costs Cairo far more than compositing its coverage, and screens
// draw the same few controls over and over, frame after frame. So where the context's matrix is
// a translation and a uniform scale, a small shape's coverage is rasterised once for its size,
// line width and sub-pixel position on the target, kept, and composited from then on. Larger
// shapes, square corners and any other matrix take the path as before.
//
// A recording keeps the coverage at the recording's own resolution: replayed at another scale,
// it is resampled rather than rasterised again.
void fillRoundedRectangle(cairo_t* context, const Rect& rect, double radius);
void strokeRoundedRectangle(cairo_t* context, const Rect& rect, double radius, double lineWidth);

}  // namespace QuorvanePlatform
