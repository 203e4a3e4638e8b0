/*
 * Shows, hides and draws a spinner view. Starting always shows it, and stopping hides it only
 * while hidesWhenStopped_ is set. draw paints eight round-capped spokes around the centre, each
 * more opaque than the one before.
 */
#include "platform/ui/ActivityIndicatorView.h"

#include <cairo.h>
#include <algorithm>
#include <cmath>

namespace QuorvanePlatform {

ActivityIndicatorView::ActivityIndicatorView(Style style)
    : View(Rect{{0, 0}, style == Style::large ? Size{37, 37} : Size{20, 20}}), style_(style) {
    // A new spinner starts hidden, since it is not animating and hidesWhenStopped_ starts true.
    setHidden(true);
}

void ActivityIndicatorView::startAnimating() {
    animating_ = true;
    setHidden(false);
}

void ActivityIndicatorView::stopAnimating() {
    animating_ = false;
    if (hidesWhenStopped_) setHidden(true);
}

void ActivityIndicatorView::setHidesWhenStopped(bool hides) {
    hidesWhenStopped_ = hides;
    // The setting takes effect at once only while stopped; a running spinner stays shown until
    // stopAnimating.
    if (!animating_) setHidden(hides);
}

void ActivityIndicatorView::draw(cairo_t* context) const {
    Rect area = bounds();
    double outer = std::min(area.width(), area.height()) / 2;
    // The negated test also returns for zero, negative and NaN sizes.
    if (!(outer > 0)) return;
    // Eight spokes, fading round the circle.
    cairo_set_line_width(context, std::max(1.0, outer / 5));
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    for (int spoke = 0; spoke < 8; ++spoke) {
        double angle = spoke * M_PI / 4;
        // Opacity runs from 0.25 at spoke 0 to 1.0 at spoke 7; spoke 3 gets 0.25 + 0.75 * 3/7,
        // about 0.57.
        double fade = 0.25 + 0.75 * spoke / 7.0;
        cairo_set_source_rgba(context, color_.red, color_.green, color_.blue, color_.alpha * fade);
        cairo_move_to(context, area.midX() + std::cos(angle) * outer * 0.45,
                      area.midY() + std::sin(angle) * outer * 0.45);
        cairo_line_to(context, area.midX() + std::cos(angle) * outer * 0.9,
                      area.midY() + std::sin(angle) * outer * 0.9);
        cairo_stroke(context);
    }
}

}  // namespace QuorvanePlatform
