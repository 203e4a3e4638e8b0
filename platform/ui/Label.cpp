/*
 * Lays out and draws one line of text: its width is cut by the break mode, and the line is centred
 * vertically and placed horizontally by the alignment.
 */
#include "platform/ui/Label.h"

namespace QuorvanePlatform {

std::string Label::displayedText() const {
    if (lineBreakMode_ == LineBreakMode::byClipping) return text();
    return font().truncatedToFit(text(), bounds().width());
}

Size Label::sizeThatFits(Size) const {
    if (text().empty()) return {0, 0};
    return {font().width(text()), font().lineHeight()};
}

void Label::draw(cairo_t* context) const {
    std::string shown = displayedText();
    if (shown.empty()) return;
    Rect area = bounds();
    double width = font().width(shown);
    double x = area.minX();
    // Example: bounds from x 0 to 100 and text 40 wide give x = 50 - 20 = 30 when centred, or 100
    // - 40 = 60 when right-aligned.
    if (alignment_ == TextAlignment::center) x = area.midX() - width / 2;
    if (alignment_ == TextAlignment::right) x = area.maxX() - width;
    double y = area.midY() - font().lineHeight() / 2;
    beginTextDrawing(context);
    font().drawLine(context, shown, {x, y});
}

}  // namespace QuorvanePlatform
