#pragma once

#include <string>

#include "platform/Font.h"
#include "platform/View.h"

namespace platform {

// A block of text that the user cannot edit or select, inside an inset. Each line of the text
// (split at line breaks) is drawn on its own; nothing wraps.
class TextView : public View {
public:
    // The space each line keeps on its left and right within the container.
    static constexpr double lineFragmentPadding = 5;

    using View::View;

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    const Font& font() const { return font_; }
    void setFont(Font font) { font_ = font; }
    ViewColor textColor() const { return textColor_; }
    void setTextColor(ViewColor color) { textColor_ = color; }
    EdgeInsets textContainerInset() const { return inset_; }
    void setTextContainerInset(EdgeInsets inset) { inset_ = inset; }
    bool isEditable() const { return false; }
    bool isSelectable() const { return false; }

    // The widest line plus the padding and inset across; the lines plus the inset down.
    Size sizeThatFits(Size size) const override;

protected:
    void draw(cairo_t* context) const override;

private:
    std::string text_;
    Font font_ = Font::systemFont(12);
    ViewColor textColor_ = ViewColor::blackColor();
    EdgeInsets inset_{8, 0, 8, 0};
};

}  // namespace platform
