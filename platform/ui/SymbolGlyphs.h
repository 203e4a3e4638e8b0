#pragma once

#include <string_view>

typedef struct _cairo cairo_t;

namespace QuorvanePlatform {

// The drawing of one system symbol in a square of `symbolGlyphSide` units from the origin, with
// the context's current source: ordinary path fills, strokes and clips only, so it records and
// replays like any other drawing. It leaves the context's state as it found it.
using SymbolGlyph = void (*)(cairo_t* context);

inline constexpr double symbolGlyphSide = 24;

// The glyph drawn for the symbol `name`; null when no glyph of that name is known.
SymbolGlyph symbolGlyph(std::string_view name);

// The neutral mark drawn for a symbol without a glyph: an empty rounded square.
void drawSymbolPlaceholder(cairo_t* context);

}  // namespace QuorvanePlatform
