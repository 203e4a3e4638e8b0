/*
 * Renders what the application's shown windows look like, reads such images back, and drives the
 * windows as a user's finger would, for tests. image paints a black cairo surface and draws each
 * window's own rendering at its frame, lowest window first. findView searches windows from the
 * top, depth-first through their views. The taps send a began and an ended touch under one finger
 * identifier through the application, so a view found here can be tapped at its on-screen centre.
 */
#include "loopback/UserScreen.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <ranges>

#include "platform/ui/Application.h"
#include "platform/ui/Event.h"

namespace test_support {
namespace {

// A cairo ARGB32 surface of `width` x `height` pixels, or null.
cairo_surface_t* makeSurface(double width, double height) {
    // The negated test refuses NaN sizes too; sizes below one pixel, or too large for the int that
    // cairo takes, give null.
    if (!(width >= 1 && height >= 1) || width > std::numeric_limits<int>::max() ||
        height > std::numeric_limits<int>::max()) {
        return nullptr;
    }
    auto* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height));
    // cairo hands back an error surface rather than null on failure, and it still has to be
    // destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

std::string nextTouchIdentifier() {
    // Shared by every tap on any thread, so no two taps share a finger; the first is
    // "user-finger-1".
    static std::atomic<int> next = 0;
    return "user-finger-" + std::to_string(++next);
}

std::shared_ptr<QuorvanePlatform::View> findBelow(const std::shared_ptr<QuorvanePlatform::View>& view,
                                                  const std::function<bool(const QuorvanePlatform::View&)>& matches) {
    // A hidden view is skipped together with all it holds, even matching subviews; a view is
    // tested before its subviews.
    if (view->isHidden()) return nullptr;
    if (matches(*view)) return view;
    const auto& subviews = view->subviews();
    // The last subview counts as the topmost, so it is searched first.
    for (auto subview = subviews.rbegin(); subview != subviews.rend(); ++subview) {
        if (auto found = findBelow(*subview, matches)) return found;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<const QuorvanePlatform::Image> UserScreen::image(QuorvanePlatform::Size size, double scale) {
    // NaN, infinite, zero and negative scales give nothing before any surface is made.
    if (!(std::isfinite(scale) && scale > 0)) return nullptr;
    // Pixel sizes round up: 100.5 by 50 points at scale 2 give a 201 by 100 surface; an empty size
    // gives none.
    auto* surface = makeSurface(std::ceil(size.width * scale), std::ceil(size.height * scale));
    if (!surface) return nullptr;
    cairo_t* context = cairo_create(surface);
    cairo_set_source_rgb(context, 0, 0, 0);
    cairo_paint(context);
    cairo_scale(context, scale, scale);
    auto windows = QuorvanePlatform::Application::shared().windowsFromTop();
    // windowsFromTop lists the topmost first; reversed, higher windows are drawn over lower ones.
    for (const auto& window : std::views::reverse(windows)) {
        // The screen shows windows laid out. A window draws what it holds: its root view and
        // whatever is presented over it.
        window->layoutIfNeeded();
        if (auto rendered = window->renderImage(scale)) rendered->draw(context, window->frame());
    }
    // The surface is not destroyed here; it goes to Image::adopting.
    cairo_destroy(context);
    return QuorvanePlatform::Image::adopting(surface, scale);
}

std::expected<void, std::string> UserScreen::writePNG(const QuorvanePlatform::Image& image,
                                                      const std::filesystem::path& path) {
    auto* surface = makeSurface(image.pixelWidth(), image.pixelHeight());
    if (!surface) return std::unexpected("the image has no pixels");
    cairo_t* context = cairo_create(surface);
    // Drawing in points under the image's scale makes it fill the new surface pixel for pixel.
    cairo_scale(context, image.scale(), image.scale());
    image.draw(context, {{0, 0}, image.size()});
    cairo_destroy(context);
    auto status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        return std::unexpected("cannot write " + path.string() + ": " + cairo_status_to_string(status));
    }
    return {};
}

std::optional<std::array<std::uint8_t, 3>> UserScreen::colourAt(const QuorvanePlatform::Image& image,
                                                                QuorvanePlatform::Point point) {
    // Points to pixels, rounding down: at scale 2 the point (1.5, 0.2) reads pixel (3, 0).
    auto x = static_cast<int>(std::floor(point.x * image.scale()));
    auto y = static_cast<int>(std::floor(point.y * image.scale()));
    if (x < 0 || y < 0 || x >= image.pixelWidth() || y >= image.pixelHeight()) return std::nullopt;
    // cairo's ARGB32 stores each pixel as a native-order 32-bit word, so copying its bytes into a
    // word puts red, green and blue at bits 16, 8 and 0 on any machine. Colours are premultiplied
    // by alpha, so they are exact only for opaque pixels.
    std::uint32_t word = 0;
    std::copy_n(image.pixels() + static_cast<std::ptrdiff_t>(y) * image.stride() + x * 4, 4,
                reinterpret_cast<unsigned char*>(&word));
    return std::array<std::uint8_t, 3>{static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                                       static_cast<std::uint8_t>(word)};
}

std::shared_ptr<QuorvanePlatform::View> UserScreen::findView(
    const std::function<bool(const QuorvanePlatform::View&)>& matches) {
    for (const auto& window : QuorvanePlatform::Application::shared().windowsFromTop()) {
        if (auto found = findBelow(window, matches)) return found;
    }
    return nullptr;
}

std::optional<QuorvanePlatform::Point> UserScreen::centreOnScreen(const QuorvanePlatform::View& view) {
    auto window = view.window();
    if (!window) return std::nullopt;
    auto bounds = view.bounds();
    // Centre of the view's own bounds in window coordinates; nothing when the conversion fails.
    auto inWindow = view.convert(QuorvanePlatform::Point{bounds.midX(), bounds.midY()}, *window);
    if (!inWindow) return std::nullopt;
    auto frame = window->frame();
    auto windowBounds = window->bounds();
    // Window coordinates to screen: subtract the bounds origin, add the frame origin. Frame origin
    // (10, 20), bounds origin (0, 0) and (5, 5) in the window give (15, 25).
    return QuorvanePlatform::Point{inWindow->x - windowBounds.minX() + frame.minX(),
                                   inWindow->y - windowBounds.minY() + frame.minY()};
}

std::shared_ptr<QuorvanePlatform::Window> UserScreen::tap(QuorvanePlatform::Point point) {
    auto& application = QuorvanePlatform::Application::shared();
    auto finger = nextTouchIdentifier();
    auto window = application.sendTouch(finger, QuorvanePlatform::TouchPhase::began, point);
    // No ended touch is sent when the began touch landed on no window.
    if (!window) return nullptr;
    return application.sendTouch(finger, QuorvanePlatform::TouchPhase::ended, point);
}

std::shared_ptr<QuorvanePlatform::Window> UserScreen::tap(const QuorvanePlatform::View& view) {
    auto point = centreOnScreen(view);
    if (!point) return nullptr;
    // Taken first: what the tap does may take the view from its window.
    auto viewWindow = view.window();
    auto window = tap(*point);
    // A touch that another window took counts as a miss.
    return window == viewWindow ? window : nullptr;
}

}  // namespace test_support
