#pragma once

#include <string>
#include <utility>

#include "platform/ui/Font.h"
#include "platform/ui/View.h"

namespace QuorvanePlatform {

// A view that shows text in one font and colour; Label and TextView place and cut it their own
// ways.
class TextContentView : public View {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    const Font& font() const { return font_; }
    void setFont(Font font) { font_ = font; }
    ViewColor textColor() const { return textColor_; }
    void setTextColor(ViewColor color) { textColor_ = color; }

protected:
    TextContentView(Rect frame, Font font) : View(frame), font_(font) {}

    // Clips the drawing to the bounds and takes the text colour.
    void beginTextDrawing(cairo_t* context) const;

private:
    std::string text_;
    Font font_;
    ViewColor textColor_ = ViewColor::blackColor();
};

}  // namespace QuorvanePlatform
