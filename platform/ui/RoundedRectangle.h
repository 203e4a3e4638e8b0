#pragma once

#include "platform/ui/Geometry.h"

typedef struct _cairo cairo_t;

namespace QuorvanePlatform {

// Adds `rect` to the context's current path as a sub-path of its own, with quarter-circle
// corners of `radius`. A rectangle of negative width or height is turned around first; the
// radius is kept between 0 and half the shorter side, and 0 gives square corners.
void addRoundedRectangle(cairo_t* context, Rect rect, double radius);

}  // namespace QuorvanePlatform
