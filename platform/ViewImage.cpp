/*
 * Builds view images from a bundled PNG resource, from a supplied bitmap, or as a system symbol
 * that carries only its name, and sizes and draws them. An image with a bitmap draws through that
 * bitmap. A symbol without one is drawn as a tinted stroked circle. placeContent works out the
 * rect that content of a given size takes inside bounds under a content mode.
 */
#include "platform/ViewImage.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>

#include "platform/Bundle.h"
#include "platform/Image.h"

namespace QuorvanePlatform {

// A missing resource and bytes that do not decode both give nothing, so a caller can tell an
// unknown name from an image.
std::optional<ViewImage> ViewImage::named(std::string_view name) {
    auto bytes = Bundle::sdk().resource(name, "png");
    if (!bytes) return std::nullopt;
    auto bitmap = Image::fromPNG(*bytes, 1);
    if (!bitmap) return std::nullopt;
    return ViewImage(std::string(name), false, std::move(bitmap));
}

ViewImage ViewImage::systemNamed(std::string name) { return ViewImage(std::move(name), true, nullptr); }

ViewImage ViewImage::withBitmap(std::shared_ptr<const Image> bitmap, std::string name) {
    return ViewImage(std::move(name), false, std::move(bitmap));
}

Size ViewImage::size() const {
    // A symbol reports a fixed 20 by 20 size, and an image with neither a symbol nor a bitmap
    // reports an empty size.
    if (symbol_) return {20, 20};
    return bitmap_ ? bitmap_->size() : Size{};
}

void ViewImage::draw(cairo_t* context, const Rect& rect, const ViewColor& tint) const {
    // A bitmap takes precedence and ignores the tint.
    if (bitmap_) {
        bitmap_->draw(context, rect);
        return;
    }
    // A zero, negative or NaN side fails the comparison, so nothing is drawn.
    if (!symbol_ || !(rect.width() > 0 && rect.height() > 0)) return;
    // For example, a 40 by 20 rect gives radius 7 and line width 2.1, while a 4 by 4 rect gives
    // radius 1.4 and the line width floors at 1.
    double radius = std::min(rect.width(), rect.height()) * 0.35;
    // The save and restore pair keeps the path, line width and source from leaking into the
    // caller's drawing.
    cairo_save(context);
    cairo_new_path(context);
    cairo_arc(context, rect.midX(), rect.midY(), radius, 0, 2 * M_PI);
    cairo_set_line_width(context, std::max(1.0, radius * 0.3));
    cairo_set_source_rgba(context, tint.red, tint.green, tint.blue, tint.alpha);
    cairo_stroke(context);
    cairo_restore(context);
}

Rect placeContent(Size content, const Rect& bounds, ContentMode mode) {
    // Empty content returns the bounds, which avoids dividing by a zero size.
    if (mode == ContentMode::scaleToFill || !(content.width > 0 && content.height > 0)) return bounds;
    // Any other mode keeps the content at its own size, centred in the bounds.
    double scale = 1;
    if (mode == ContentMode::scaleAspectFit) {
        // For example, 100 by 50 content in 200 by 200 bounds gives fit scale min(2, 4) = 2, so
        // 200 by 100. Fill gives 4, so 400 by 200, which overhangs the bounds by 100 on each side.
        scale = std::min(bounds.width() / content.width, bounds.height() / content.height);
    } else if (mode == ContentMode::scaleAspectFill) {
        scale = std::max(bounds.width() / content.width, bounds.height() / content.height);
    }
    Size placed{content.width * scale, content.height * scale};
    return {{bounds.midX() - placed.width / 2, bounds.midY() - placed.height / 2}, placed};
}

}  // namespace QuorvanePlatform
