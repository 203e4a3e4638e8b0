#pragma once

namespace QuorvanePlatform {

// A colour with components from 0 to 1 in the device's RGB space.
struct ViewColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static constexpr ViewColor withWhite(double white, double alpha) { return {white, white, white, alpha}; }
    ViewColor withAlphaComponent(double newAlpha) const { return {red, green, blue, newAlpha}; }

    // The platform's named colours.
    static constexpr ViewColor clearColor() { return {0, 0, 0, 0}; }
    static constexpr ViewColor blackColor() { return {0, 0, 0, 1}; }
    static constexpr ViewColor whiteColor() { return {1, 1, 1, 1}; }
    static constexpr ViewColor redColor() { return {1, 0, 0, 1}; }
    static constexpr ViewColor greenColor() { return {0, 1, 0, 1}; }
    static constexpr ViewColor blueColor() { return {0, 0, 1, 1}; }
    static constexpr ViewColor lightGrayColor() { return withWhite(2.0 / 3, 1); }
    static constexpr ViewColor darkGrayColor() { return withWhite(1.0 / 3, 1); }
    static constexpr ViewColor grayColor() { return withWhite(0.5, 1); }
    // The tint a view shows when neither it nor an ancestor chose one.
    static constexpr ViewColor systemBlue() { return {0, 122 / 255.0, 1, 1}; }
    // The palest system grey, as in light mode.
    static constexpr ViewColor systemGray6() { return {242 / 255.0, 242 / 255.0, 247 / 255.0, 1}; }

    friend bool operator==(const ViewColor&, const ViewColor&) = default;
};

}  // namespace QuorvanePlatform
