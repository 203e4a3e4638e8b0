#pragma once

#include "platform/ui/View.h"

namespace QuorvanePlatform {

// A spinner. Stopped, it hides itself unless told otherwise.
class ActivityIndicatorView : public View {
public:
    enum class Style { medium, large };

    // A medium spinner is 20 points wide, a large one 37.
    explicit ActivityIndicatorView(Style style = Style::medium);

    Style style() const { return style_; }
    ViewColor color() const { return color_; }
    void setColor(ViewColor color) { color_ = color; }
    bool isAnimating() const { return animating_; }
    void startAnimating();
    void stopAnimating();
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides);

protected:
    void draw(cairo_t* context) const override;

private:
    Style style_;
    ViewColor color_ = ViewColor::grayColor();
    bool animating_ = false;
    bool hidesWhenStopped_ = true;
};

}  // namespace QuorvanePlatform
