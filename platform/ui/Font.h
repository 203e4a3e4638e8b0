#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ui/Geometry.h"

typedef struct _cairo cairo_t;

namespace QuorvanePlatform {

// The system font at a size and weight. Text is measured by the glyphs of the machine's
// sans-serif face, unhinted, as drawLine draws them; a line is 1.2 times the size high, rounded
// up to whole points.
struct Font {
    enum class Weight { light, regular, bold };

    double pointSize = 17;
    Weight weight = Weight::regular;

    static Font systemFont(double size, Weight weight = Weight::regular) { return {size, weight}; }
    static Font boldSystemFont(double size) { return {size, Weight::bold}; }

    double lineHeight() const;
    // The width of `text` (UTF-8) on one line.
    double width(std::string_view text) const;
    // The length in bytes of the longest run of whole characters at the start of `text` that fits
    // in `width`. Measuring stops where the text leaves the width, so a long text costs no more
    // than the part of it that fits.
    std::size_t fittingPrefixLength(std::string_view text, double width) const;
    // The longest prefix of `text` that fits in `width` followed by "…", or the text when it fits.
    std::string truncatedToFit(std::string_view text, double width) const;
    // Draws one line of text with its top-left corner at `origin`.
    void drawLine(cairo_t* context, std::string_view text, Point origin) const;

    friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace QuorvanePlatform
