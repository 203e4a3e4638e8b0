/*
 * Splits the text at each newline and sizes or draws it one line per font line height, offset by
 * the inset and the line fragment padding.
 */
#include "platform/ui/TextView.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace QuorvanePlatform {
namespace {

// Every newline starts a new line, so "a\n" gives two lines with the second one empty, and an
// empty text gives one empty line.
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t start = 0;
    while (true) {
        auto end = text.find('\n', start);
        found.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return found;
        start = end + 1;
    }
}

}  // namespace

Size TextView::sizeThatFits(Size) const {
    double widest = 0;
    auto all = lines(text());
    for (auto line : all) widest = std::max(widest, font().width(line));
    return {widest + 2 * lineFragmentPadding + inset_.left + inset_.right,
            static_cast<double>(all.size()) * font().lineHeight() + inset_.top + inset_.bottom};
}

void TextView::draw(cairo_t* context) const {
    Rect area = bounds();
    beginTextDrawing(context);
    double y = area.minY() + inset_.top;
    for (auto line : lines(text())) {
        font().drawLine(context, line, {area.minX() + inset_.left + lineFragmentPadding, y});
        // Lines advance from the top inset by the line height; anything past the bounds is cut
        // only by the clip from beginTextDrawing.
        y += font().lineHeight();
    }
}

}  // namespace QuorvanePlatform
