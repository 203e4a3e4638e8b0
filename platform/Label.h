#pragma once

#include <string>

#include "platform/Font.h"
#include "platform/View.h"

namespace platform {

enum class TextAlignment { left, center, right };
enum class LineBreakMode { byClipping, byTruncatingTail };

// One line of text, placed in the bounds by its alignment and cut to them by its break mode.
class Label : public View {
public:
    using View::View;

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    const Font& font() const { return font_; }
    void setFont(Font font) { font_ = font; }
    ViewColor textColor() const { return textColor_; }
    void setTextColor(ViewColor color) { textColor_ = color; }
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment alignment) { alignment_ = alignment; }
    LineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(LineBreakMode mode) { lineBreakMode_ = mode; }
    // The text as it shows in the current width.
    std::string displayedText() const;

    // The text's width and line height.
    Size sizeThatFits(Size size) const override;

protected:
    void draw(cairo_t* context) const override;

private:
    std::string text_;
    Font font_ = Font::systemFont(17);
    ViewColor textColor_ = ViewColor::blackColor();
    TextAlignment alignment_ = TextAlignment::left;
    LineBreakMode lineBreakMode_ = LineBreakMode::byTruncatingTail;
};

}  // namespace platform
