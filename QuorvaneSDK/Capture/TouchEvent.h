#pragma once

#include <variant>

#include "platform/ui/Geometry.h"

namespace QuorvaneSDK {

// A finished touch of the user, classified. Points are in the coordinates of the window that
// received the touch.
struct TouchEvent {
    // A short touch that stayed in place; where it ended.
    struct Tap {
        QuorvanePlatform::Point point;
        friend bool operator==(const Tap&, const Tap&) = default;
    };
    // A touch that stayed in place for the long-press duration or more; where it ended.
    struct LongPress {
        QuorvanePlatform::Point point;
        friend bool operator==(const LongPress&, const LongPress&) = default;
    };
    // A touch that moved; its first and last points.
    struct Swipe {
        QuorvanePlatform::Point from;
        QuorvanePlatform::Point to;
        friend bool operator==(const Swipe&, const Swipe&) = default;
    };
    // A touch the system cancelled; its first and last points.
    struct Cancel {
        QuorvanePlatform::Point from;
        QuorvanePlatform::Point to;
        friend bool operator==(const Cancel&, const Cancel&) = default;
    };

    static TouchEvent tap(QuorvanePlatform::Point point) { return {Tap{point}}; }
    static TouchEvent longPress(QuorvanePlatform::Point point) { return {LongPress{point}}; }
    static TouchEvent swipe(QuorvanePlatform::Point from, QuorvanePlatform::Point to) { return {Swipe{from, to}}; }
    static TouchEvent cancel(QuorvanePlatform::Point from, QuorvanePlatform::Point to) { return {Cancel{from, to}}; }

    bool isSwipe() const { return std::holds_alternative<Swipe>(value); }

    std::variant<Tap, LongPress, Swipe, Cancel> value;
    friend bool operator==(const TouchEvent&, const TouchEvent&) = default;
};

}  // namespace QuorvaneSDK
