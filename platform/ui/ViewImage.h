#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/Geometry.h"
#include "platform/ui/SymbolGlyphs.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewColor.h"

typedef struct _cairo cairo_t;

namespace QuorvanePlatform {

class Image;

// An image as views show it: a bitmap (a PNG from the SDK's resources, at one pixel per point),
// or a system symbol known by its name, drawn as its glyph in the tint colour (a neutral
// placeholder for a name without a glyph).
class ViewImage {
public:
    // The resource `name`.png of the SDK's bundle; nothing when there is none or it is no PNG.
    static std::optional<ViewImage> named(std::string_view name);
    // A system symbol: always made, also for a name without a glyph (logged once per name).
    static ViewImage systemNamed(std::string name);
    // A bitmap made elsewhere (null gives an image of size 0 that draws nothing).
    static ViewImage withBitmap(std::shared_ptr<const Image> bitmap, std::string name = {});

    // The resource name or the symbol name.
    const std::string& name() const { return name_; }
    bool isSymbol() const { return symbol_; }
    std::shared_ptr<const Image> bitmap() const { return bitmap_; }
    // The bitmap's size in points; symbols are 20 x 20.
    Size size() const;

    // Draws the image scaled into `rect`; a symbol in `tint`, as large as fits in `rect` and
    // centred in it.
    void draw(cairo_t* context, const Rect& rect, const ViewColor& tint) const;

    friend bool operator==(const ViewImage& a, const ViewImage& b) {
        return a.name_ == b.name_ && a.symbol_ == b.symbol_ && a.bitmap_ == b.bitmap_;
    }

private:
    ViewImage(std::string name, bool symbol, std::shared_ptr<const Image> bitmap, SymbolGlyph glyph = nullptr)
        : name_(std::move(name)), symbol_(symbol), bitmap_(std::move(bitmap)), glyph_(glyph) {}

    void drawSymbol(cairo_t* context, const Rect& rect, const ViewColor& tint) const;

    std::string name_;
    bool symbol_ = false;
    std::shared_ptr<const Image> bitmap_;
    SymbolGlyph glyph_ = nullptr;
};

// Where content of `content` size goes in `bounds` under `mode`.
Rect placeContent(Size content, const Rect& bounds, ContentMode mode);

}  // namespace QuorvanePlatform
