#include "platform/Font.h"

#include <cairo.h>
#include <cmath>
#include <string>

namespace QuorvanePlatform {
namespace {

// The number of characters: every byte that does not continue a UTF-8 sequence.
std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char byte : text) {
        if ((byte & 0xC0) != 0x80) ++count;
    }
    return count;
}

// The byte length of the first `characters` characters.
std::size_t prefixBytes(std::string_view text, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if ((static_cast<unsigned char>(text[index]) & 0xC0) != 0x80) {
            if (seen == characters) return index;
            ++seen;
        }
    }
    return text.size();
}

double advance(const Font& font) { return font.pointSize * (font.weight == Font::Weight::bold ? 0.6 : 0.55); }

const cairo_font_options_t* unhinted() {
    static const cairo_font_options_t* const options = [] {
        cairo_font_options_t* made = cairo_font_options_create();
        cairo_font_options_set_hint_style(made, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(made, CAIRO_HINT_METRICS_OFF);
        return made;
    }();
    return options;
}

}  // namespace

double Font::lineHeight() const { return std::ceil(pointSize * 1.2); }

double Font::width(std::string_view text) const { return static_cast<double>(characterCount(text)) * advance(*this); }

std::string Font::truncatedToFit(std::string_view text, double available) const {
    if (width(text) <= available) return std::string(text);
    static constexpr std::string_view ellipsis = "\u2026";
    double step = advance(*this);
    double room = available - step;  // the ellipsis is one character wide
    std::size_t keep = room > 0 ? static_cast<std::size_t>(std::floor(room / step)) : 0;
    return std::string(text.substr(0, prefixBytes(text, keep))) + std::string(ellipsis);
}

void Font::drawLine(cairo_t* context, std::string_view text, Point origin) const {
    if (text.empty()) return;
    cairo_save(context);
    cairo_select_font_face(context, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           weight == Weight::bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, pointSize);
    // Unhinted outlines and advances: text keeps its shape and its glyphs' places at every
    // scale, so a frame rendered at one pixel per point shows it as the screen does.
    cairo_set_font_options(context, unhinted());
    // The baseline sits where the metrics put it: about four fifths down the line.
    cairo_move_to(context, origin.x, origin.y + lineHeight() * 0.8);
    cairo_show_text(context, std::string(text).c_str());
    cairo_restore(context);
}

}  // namespace QuorvanePlatform
