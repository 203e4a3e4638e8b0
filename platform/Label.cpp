/*
 * Chooses the text a label shows, measures it as one unwrapped line, and draws it clipped to the
 * bounds, placed across by its alignment and centred down.
 */
#include "platform/Label.h"

#include <cairo.h>

namespace platform {

std::string Label::displayedText() const {
    // Clipping shows the whole text; the clip in draw cuts whatever overflows.
    if (lineBreakMode_ == LineBreakMode::byClipping) return text_;
    return font_.truncatedToFit(text_, bounds().width());
}

// The offered size is ignored, because the text never wraps.
Size Label::sizeThatFits(Size) const {
    if (text_.empty()) return {0, 0};
    return {font_.width(text_), font_.lineHeight()};
}

void Label::draw(cairo_t* context) const {
    std::string shown = displayedText();
    if (shown.empty()) return;
    Rect area = bounds();
    double width = font_.width(shown);
    double x = area.minX();
    if (alignment_ == TextAlignment::center) x = area.midX() - width / 2;
    if (alignment_ == TextAlignment::right) x = area.maxX() - width;
    // E.g. a bounds height of 40 with a 17-point font (line height ceil(20.4) = 21) puts the
    // line's top 10.5 above midY.
    double y = area.midY() - font_.lineHeight() / 2;
    // There is no save here: drawHierarchy saves and restores around draw, which ends this clip.
    cairo_rectangle(context, area.minX(), area.minY(), area.width(), area.height());
    cairo_clip(context);
    cairo_set_source_rgba(context, textColor_.red, textColor_.green, textColor_.blue, textColor_.alpha);
    font_.drawLine(context, shown, {x, y});
}

}  // namespace platform
