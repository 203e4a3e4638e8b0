/*
 * Loads images by name, either PNG bitmaps from the SDK bundle or system symbols drawn as vector
 * glyphs in a tint colour, and places content in a view's bounds by content mode.
 */
#include "platform/ui/ViewImage.h"

#include <cairo.h>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Image.h"

namespace QuorvanePlatform {
namespace {

void logMissingGlyphOnce(const std::string& name) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> logged;
    {
        std::lock_guard lock(mutex);
        // Lookup happens under the lock, but the log line is written after the lock is released.
        // Each name is logged only the first time.
        if (!logged.insert(name).second) return;
    }
    QLOG_DEBUG("No glyph for the system symbol \"{}\"; it is drawn as a placeholder", name);
}

}  // namespace

std::optional<ViewImage> ViewImage::named(std::string_view name) {
    auto bytes = Bundle::sdk().resource(name, "png");
    if (!bytes) return std::nullopt;
    // Decoded at scale 1. A resource that is missing or cannot be decoded gives nullopt.
    auto bitmap = Image::fromPNG(*bytes, 1);
    if (!bitmap) return std::nullopt;
    return ViewImage(std::string(name), false, std::move(bitmap));
}

ViewImage ViewImage::systemNamed(std::string name) {
    SymbolGlyph glyph = symbolGlyph(name);
    // A symbol image is returned even without a glyph, and drawSymbol then draws the placeholder.
    if (!glyph) logMissingGlyphOnce(name);
    return ViewImage(std::move(name), true, nullptr, glyph);
}

ViewImage ViewImage::withBitmap(std::shared_ptr<const Image> bitmap, std::string name) {
    return ViewImage(std::move(name), false, std::move(bitmap));
}

Size ViewImage::size() const {
    // Symbols report 20×20 points, whatever rect they are later drawn into.
    if (symbol_) return {20, 20};
    return bitmap_ ? bitmap_->size() : Size{};
}

void ViewImage::draw(cairo_t* context, const Rect& rect, const ViewColor& tint) const {
    // A bitmap is drawn as is, ignoring the tint.
    if (bitmap_) {
        bitmap_->draw(context, rect);
        return;
    }
    if (symbol_) drawSymbol(context, rect, tint);
}

void ViewImage::drawSymbol(cairo_t* context, const Rect& rect, const ViewColor& tint) const {
    double side = std::min(rect.width(), rect.height());
    // The negated test also rejects NaN sides.
    if (!(side > 0)) return;
    cairo_save(context);
    cairo_new_path(context);
    // The glyph fills a centred square. For a 100×60 rect the side is 60, starting 30 left of and
    // 30 above the centre.
    cairo_translate(context, rect.midX() - side / 2, rect.midY() - side / 2);
    cairo_scale(context, side / symbolGlyphSide, side / symbolGlyphSide);
    cairo_set_source_rgba(context, tint.red, tint.green, tint.blue, tint.alpha);
    if (glyph_)
        glyph_(context);
    else
        drawSymbolPlaceholder(context);
    cairo_restore(context);
}

Rect placeContent(Size content, const Rect& bounds, ContentMode mode) {
    // Example: content 200×100 in bounds 100×100 at the origin. Aspect fit takes scale 0.5, giving
    // 100×50 at (0, 25). Aspect fill takes scale 1, giving 200×100 at (−50, 0). The center mode
    // keeps scale 1.
    if (mode == ContentMode::scaleToFill || !(content.width > 0 && content.height > 0)) return bounds;
    double scale = 1;
    if (mode == ContentMode::scaleAspectFit) {
        scale = std::min(bounds.width() / content.width, bounds.height() / content.height);
    } else if (mode == ContentMode::scaleAspectFill) {
        scale = std::max(bounds.width() / content.width, bounds.height() / content.height);
    }
    Size placed{content.width * scale, content.height * scale};
    return {{bounds.midX() - placed.width / 2, bounds.midY() - placed.height / 2}, placed};
}

}  // namespace QuorvanePlatform
