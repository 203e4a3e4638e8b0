// System symbols as views draw them: a glyph of its own for every name the SDK's buttons use,
// tinted, scaled into the rect it is given; a placeholder for any other name.

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <spdlog/sinks/ringbuffer_sink.h>

#include "platform/foundation/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/ViewImage.h"

namespace {

using QuorvanePlatform::Rect;
using QuorvanePlatform::ViewColor;
using QuorvanePlatform::ViewImage;

// Every symbol name the SDK's views ask for.
const std::vector<std::string> sdkSymbolNames{
    "mic.fill",
    "mic.slash.fill",
    "video.fill",
    "video.slash.fill",
    "phone.down.fill",
    "arrow.up.left.and.arrow.down.right",
    "arrow.down.right.and.arrow.up.left",
    "camera.rotate",
    "flashlight.off.fill",
    "eye",
};

constexpr double canvasPoints = 40;
constexpr double screenScale = 3;
const Rect squareRect{{5, 7}, {20, 20}};

struct Pixels {
    int side = 0;
    std::vector<std::uint32_t> argb;  // premultiplied, row by row

    std::uint32_t at(int x, int y) const { return argb[y * side + x]; }
    static int alpha(std::uint32_t pixel) { return pixel >> 24; }
    bool operator==(const Pixels&) const = default;
};

Pixels pixelsOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Pixels pixels;
    pixels.side = cairo_image_surface_get_width(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < pixels.side; ++y) {
        auto row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        pixels.argb.insert(pixels.argb.end(), row, row + pixels.side);
    }
    return pixels;
}

// The symbol drawn into `rect` of a transparent canvas at the screen scale.
Pixels render(const std::string& name, const ViewColor& tint, const Rect& rect = squareRect) {
    int side = static_cast<int>(canvasPoints * screenScale);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* context = cairo_create(surface);
    cairo_scale(context, screenScale, screenScale);
    ViewImage::systemNamed(name).draw(context, rect, tint);
    cairo_destroy(context);
    Pixels pixels = pixelsOf(surface);
    cairo_surface_destroy(surface);
    return pixels;
}

// The same, drawn into a recording first and replayed, as a captured view is.
Pixels renderReplayed(const std::string& name, const ViewColor& tint) {
    cairo_rectangle_t extents{0, 0, canvasPoints, canvasPoints};
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    cairo_t* recorder = cairo_create(recording);
    ViewImage::systemNamed(name).draw(recorder, squareRect, tint);
    cairo_destroy(recorder);
    auto image = QuorvanePlatform::Image::recording(recording, {canvasPoints, canvasPoints});

    int side = static_cast<int>(canvasPoints * screenScale);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* context = cairo_create(surface);
    cairo_scale(context, screenScale, screenScale);
    image->draw(context, {{0, 0}, {canvasPoints, canvasPoints}});
    cairo_destroy(context);
    Pixels pixels = pixelsOf(surface);
    cairo_surface_destroy(surface);
    return pixels;
}

struct InkBounds {
    int minX, minY, maxX, maxY;  // in pixels, inclusive
};

std::optional<InkBounds> inkBounds(const Pixels& pixels) {
    std::optional<InkBounds> bounds;
    for (int y = 0; y < pixels.side; ++y) {
        for (int x = 0; x < pixels.side; ++x) {
            if (Pixels::alpha(pixels.at(x, y)) == 0) continue;
            if (!bounds) bounds = InkBounds{x, y, x, y};
            bounds->minX = std::min(bounds->minX, x);
            bounds->minY = std::min(bounds->minY, y);
            bounds->maxX = std::max(bounds->maxX, x);
            bounds->maxY = std::max(bounds->maxY, y);
        }
    }
    return bounds;
}

// How much of the ink of `a` differs from `b`: the sum of the alpha differences over the sum of
// the alpha of `a`.
double inkDifference(const Pixels& a, const Pixels& b) {
    double differing = 0, total = 0;
    for (std::size_t i = 0; i < a.argb.size(); ++i) {
        differing += std::abs(Pixels::alpha(a.argb[i]) - Pixels::alpha(b.argb[i]));
        total += Pixels::alpha(a.argb[i]);
    }
    return total > 0 ? differing / total : 1;
}

const ViewColor white = ViewColor::whiteColor();

TEST(SymbolGlyphs, EverySymbolTheSdkNamesHasItsOwnGlyphScaledIntoTheRect) {
    Pixels placeholder = render("no.such.symbol", white);
    std::vector<Pixels> drawn;
    for (const auto& name : sdkSymbolNames) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(ViewImage::systemNamed(name).isSymbol());
        Pixels pixels = render(name, white);
        EXPECT_NE(pixels, placeholder) << "drawn as the placeholder";

        // Inside the rect, and filling most of it.
        auto ink = inkBounds(pixels);
        ASSERT_TRUE(ink) << "draws nothing";
        EXPECT_GE(ink->minX, squareRect.minX() * screenScale);
        EXPECT_GE(ink->minY, squareRect.minY() * screenScale);
        EXPECT_LT(ink->maxX, squareRect.maxX() * screenScale);
        EXPECT_LT(ink->maxY, squareRect.maxY() * screenScale);
        int inkSide = std::max(ink->maxX - ink->minX, ink->maxY - ink->minY) + 1;
        EXPECT_GE(inkSide, 0.75 * squareRect.width() * screenScale);

        // A rect of another shape gets the glyph unstretched, centred, as wide as the rect.
        EXPECT_EQ(render(name, white, {{5, 2}, {20, 30}}), pixels) << "not centred in a tall rect";

        // The capture replays views through recordings; the glyph comes out the same there, but
        // for the smoothing of its edges.
        EXPECT_LT(inkDifference(pixels, renderReplayed(name, white)), 0.02);
        drawn.push_back(std::move(pixels));
    }

    for (std::size_t a = 0; a < drawn.size(); ++a) {
        for (std::size_t b = a + 1; b < drawn.size(); ++b) {
            EXPECT_NE(drawn[a], drawn[b]) << sdkSymbolNames[a] << " and " << sdkSymbolNames[b] << " look the same";
        }
    }
}

TEST(SymbolGlyphs, AGlyphTakesTheTintAndPaintsEachPointOnce) {
    // A translucent tint shows both: every inked pixel has the tint's colour, and nowhere is the
    // alpha more than the tint's (which painting a point twice would give).
    ViewColor tint{0.2, 0.6, 0.8, 0.5};
    std::vector<std::string> names = sdkSymbolNames;
    names.push_back("no.such.symbol");
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        Pixels pixels = render(name, tint);
        int largestAlpha = 0;
        for (std::uint32_t pixel : pixels.argb) {
            int alpha = Pixels::alpha(pixel);
            largestAlpha = std::max(largestAlpha, alpha);
            if (alpha < 64) continue;  // edges: premultiplied rounding blurs their colour
            double red = ((pixel >> 16) & 0xff) / double(alpha), green = ((pixel >> 8) & 0xff) / double(alpha),
                   blue = (pixel & 0xff) / double(alpha);
            ASSERT_NEAR(red, tint.red, 0.02) << "pixel " << std::hex << pixel;
            ASSERT_NEAR(green, tint.green, 0.02) << "pixel " << std::hex << pixel;
            ASSERT_NEAR(blue, tint.blue, 0.02) << "pixel " << std::hex << pixel;
        }
        EXPECT_NEAR(largestAlpha, 128, 1);
    }
}

TEST(SymbolGlyphs, AnUnknownNameDrawsThePlaceholderAndIsLoggedOncePerName) {
    // Names of their own on each run, since a name is logged once per process.
    static int run = 0;
    ++run;
    std::string firstName = "unheard.of.first." + std::to_string(run);
    std::string secondName = "unheard.of.second." + std::to_string(run);
    auto lines = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(100);
    QuorvanePlatform::Log::setDestination(lines);
    QuorvanePlatform::Log::logger().set_level(spdlog::level::debug);
    ViewImage first = ViewImage::systemNamed(firstName);
    ViewImage::systemNamed(firstName);
    ViewImage::systemNamed(secondName);
    ViewImage::systemNamed("mic.fill");
    QuorvanePlatform::Log::logger().set_level(spdlog::level::info);
    QuorvanePlatform::Log::restoreDefaultDestination();

    auto logged = lines->last_formatted();
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find('"' + firstName + '"'), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("🐸"), std::string::npos) << "not at debug level: " << logged[0];
    EXPECT_NE(logged[1].find('"' + secondName + '"'), std::string::npos) << logged[1];

    // Both unknown names draw the same neutral mark, and it is not blank.
    EXPECT_EQ(first.name(), firstName);
    EXPECT_TRUE(first.isSymbol());
    Pixels placeholder = render(firstName, white);
    EXPECT_TRUE(inkBounds(placeholder));
    EXPECT_EQ(render(secondName, white), placeholder);
}

}  // namespace
