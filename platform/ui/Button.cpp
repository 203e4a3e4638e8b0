/*
 * Resolves a button's per-state title, colour and image, then measures and draws them. lookUp
 * falls back to the normal state's entry when a state has none or holds an empty optional.
 * sizeThatFits sets image, padding and title side by side. draw centres that content horizontally,
 * fits the image to the height and truncates the title to the width left.
 */
#include "platform/ui/Button.h"

#include <cairo.h>
#include <algorithm>

namespace QuorvanePlatform {

template <typename T>
std::optional<T> Button::lookUp(const std::map<ControlState, std::optional<T>>& values, ControlState state) {
    // A state set to nullopt counts as unset and falls back; if only normal has the title "OK",
    // the highlighted state also shows "OK". A nullopt stored for normal stays empty.
    if (auto own = values.find(state); own != values.end() && own->second) return own->second;
    if (auto normal = values.find(ControlState::normal); normal != values.end()) return normal->second;
    return std::nullopt;
}

void Button::setTitle(std::optional<std::string> title, ControlState state) { titles_[state] = std::move(title); }

std::optional<std::string> Button::title(ControlState state) const { return lookUp(titles_, state); }

void Button::setTitleColor(std::optional<ViewColor> color, ControlState state) { titleColors_[state] = color; }

std::optional<ViewColor> Button::titleColor(ControlState state) const { return lookUp(titleColors_, state); }

void Button::setImage(std::optional<ViewImage> image, ControlState state) { images_[state] = std::move(image); }

std::optional<ViewImage> Button::image(ControlState state) const { return lookUp(images_, state); }

// Without a title colour for this state or for normal, the title follows tintColor.
ViewColor Button::currentTitleColor() const { return titleColor(state()).value_or(tintColor()); }

Size Button::sizeThatFits(Size) const {
    auto shownImage = currentImage();
    auto shownTitle = currentTitle();
    Size imageSize = shownImage ? shownImage->size() : Size{};
    double padding = configuration_ ? configuration_->imagePadding : 0;
    double titleWidth = shownTitle ? titleFont_.width(*shownTitle) : 0;
    // Padding is counted only when both an image and a title show.
    double gap = shownImage && shownTitle ? padding : 0;
    return {imageSize.width + gap + titleWidth, std::max(imageSize.height, shownTitle ? titleFont_.lineHeight() : 0)};
}

void Button::draw(cairo_t* context) const {
    Rect area = bounds();
    auto shownImage = currentImage();
    auto shownTitle = currentTitle();
    Size content = sizeThatFits(area.size);
    double x = area.midX() - content.width / 2;
    if (shownImage) {
        Size imageSize = shownImage->size();
        double height = std::min(imageSize.height, area.height());
        // The image is shrunk to the bounds height, keeping its aspect: a 40x20 image in a 10-high
        // button draws at 20x10.
        double width = imageSize.height > 0 ? imageSize.width * height / imageSize.height : 0;
        // Without a title, the image is centred on its fitted width instead of its natural content
        // width.
        if (!shownTitle) x = area.midX() - width / 2;
        shownImage->draw(context, {{x, area.midY() - height / 2}, {width, height}}, tintColor());
        x += width + (configuration_ ? configuration_->imagePadding : 0);
    }
    if (shownTitle && !shownTitle->empty()) {
        ViewColor color = currentTitleColor();
        cairo_set_source_rgba(context, color.red, color.green, color.blue, color.alpha);
        // The title is truncated to the width from x to the right edge, clamped at zero.
        titleFont_.drawLine(context, titleFont_.truncatedToFit(*shownTitle, std::max(0.0, area.maxX() - x)),
                            {x, area.midY() - titleFont_.lineHeight() / 2});
    }
}

}  // namespace QuorvanePlatform
