#pragma once

#include "platform/ui/TextContentView.h"

namespace QuorvanePlatform {

// A block of text that the user cannot edit or select, inside an inset. Each line of the text
// (split at line breaks) is drawn on its own; nothing wraps.
class TextView : public TextContentView {
public:
    // The space each line keeps on its left and right within the container.
    static constexpr double lineFragmentPadding = 5;

    explicit TextView(Rect frame = {}) : TextContentView(frame, Font::systemFont(12)) {}

    EdgeInsets textContainerInset() const { return inset_; }
    void setTextContainerInset(EdgeInsets inset) { inset_ = inset; }
    bool isEditable() const { return false; }
    bool isSelectable() const { return false; }

    // The widest line plus the padding and inset across; the lines plus the inset down.
    Size sizeThatFits(Size size) const override;

protected:
    void draw(cairo_t* context) const override;

private:
    EdgeInsets inset_{8, 0, 8, 0};
};

}  // namespace QuorvanePlatform
