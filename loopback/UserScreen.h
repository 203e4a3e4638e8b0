#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace test_support {

// What the user of the application on this machine sees and does: the shown windows of the
// application's scenes, each drawn at its frame from the lowest level up, and taps routed
// through the application as a finger's would be. Main thread only.
class UserScreen {
public:
    // The screen of `size` points at `scale` pixels per point; black where no window is.
    // Nothing when the size is empty.
    static std::shared_ptr<const QuorvanePlatform::Image> image(QuorvanePlatform::Size size, double scale);
    // `image` as a PNG file; the error tells what failed.
    static std::expected<void, std::string> writePNG(const QuorvanePlatform::Image& image,
                                                     const std::filesystem::path& path);
    // The colour at `point` (in points) of an opaque image, as red, green, blue; nothing outside it.
    static std::optional<std::array<std::uint8_t, 3>> colourAt(const QuorvanePlatform::Image& image,
                                                               QuorvanePlatform::Point point);

    // The first shown view that `matches`, looking through the shown windows from the top, each
    // from its root down (a view's subviews from the topmost); hidden views and what they hold
    // are left out. Nothing when none matches.
    static std::shared_ptr<QuorvanePlatform::View> findView(
        const std::function<bool(const QuorvanePlatform::View&)>& matches);
    // The first shown view of type T, as findView looks.
    template <class T>
    static std::shared_ptr<T> find(const std::function<bool(const T&)>& matches = {}) {
        return std::static_pointer_cast<T>(findView([&](const QuorvanePlatform::View& view) {
            auto* typed = dynamic_cast<const T*>(&view);
            return typed && (!matches || matches(*typed));
        }));
    }

    // Where `view`'s centre lies on the screen; nothing when the view is in no window.
    static std::optional<QuorvanePlatform::Point> centreOnScreen(const QuorvanePlatform::View& view);
    // A finger put down and lifted at `point` of the screen. The window that received the touch,
    // or nothing when it landed on none.
    static std::shared_ptr<QuorvanePlatform::Window> tap(QuorvanePlatform::Point point);
    // A tap on `view`'s centre; nothing when the view is in no window or the touch went elsewhere
    // (another window above it took it).
    static std::shared_ptr<QuorvanePlatform::Window> tap(const QuorvanePlatform::View& view);
};

}  // namespace test_support
