#pragma once

#include <string>

#include "platform/ui/TextContentView.h"

namespace QuorvanePlatform {

enum class TextAlignment { left, center, right };
enum class LineBreakMode { byClipping, byTruncatingTail };

// One line of text, placed in the bounds by its alignment and cut to them by its break mode.
class Label : public TextContentView {
public:
    explicit Label(Rect frame = {}) : TextContentView(frame, Font::systemFont(17)) {}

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
    TextAlignment alignment_ = TextAlignment::left;
    LineBreakMode lineBreakMode_ = LineBreakMode::byTruncatingTail;
};

}  // namespace QuorvanePlatform
