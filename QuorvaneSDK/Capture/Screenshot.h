#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Geometry.h"

namespace QuorvanePlatform {
class Image;  // a rendered window; defined by the capture pipeline
}

namespace QuorvaneSDK {

// A colour with components from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static constexpr Color black(double alpha = 1) { return {0, 0, 0, alpha}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }

    friend bool operator==(const Color&, const Color&) = default;
};

// One captured frame: per-window images and the areas to paint over them, and once merged and
// encoded, the JPEG bytes.
struct Screenshot {
    struct WindowInfo {
        std::string windowId;  // a new UUID per window and capture
        double windowLevel = 0;
        std::shared_ptr<const QuorvanePlatform::Image> image;  // as captured, a recording of the window's drawing
    };

    struct DataType {
        enum class Kind { jpg, png, uiimage };
        Kind kind = Kind::uiimage;
        double quality = 0;  // for jpg

        static DataType jpg(double quality) { return {Kind::jpg, quality}; }
        friend bool operator==(const DataType&, const DataType&) = default;
    };

    // A rectangle painted over the window whose windowId it names, or over everything when
    // windowId is "HUD". A roundedCorners of 0 or less paints square corners.
    struct Area {
        std::string windowId;
        QuorvanePlatform::Rect frame;
        Color color;
        Color strockeColor;
        double roundedCorners = 0;

        friend bool operator==(const Area&, const Area&) = default;
    };

    // Frames are merged and sent at one pixel per point whatever the screen's scale.
    static constexpr double canvasScale = 1;

    std::vector<WindowInfo> windows;
    QuorvanePlatform::Size size;  // of the first window's image, in points
    DataType dataType;
    std::optional<std::vector<std::uint8_t>> mergedData;
    std::vector<Area> areas;
};

// A redacted area of one window: black with a white outline.
inline Screenshot::Area SensitiveArea(std::string windowId, QuorvanePlatform::Rect frame) {
    return {std::move(windowId), frame, Color::black(), Color::white(), 0};
}

// The overlay's own controls, painted over every window.
inline Screenshot::Area HUDArea(QuorvanePlatform::Rect frame) {
    return {"HUD", frame, Color::black(0.25), Color::white(), 16};
}

}  // namespace QuorvaneSDK
