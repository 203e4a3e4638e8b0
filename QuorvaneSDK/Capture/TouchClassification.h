#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "QuorvaneSDK/Capture/TouchEvent.h"
#include "platform/dispatch/Clock.h"
#include "platform/ui/Geometry.h"

namespace QuorvaneSDK {

// How far (in points, on either axis) a touch's points may lie from their centroid while the
// touch still counts as staying in place.
inline constexpr double stationaryTolerance = 10.0;
// A touch held in place at least this long is a long press rather than a tap.
inline constexpr std::chrono::milliseconds longPressDuration{500};

// One touch being followed from its beginning to its end.
struct RawTouchInfo {
    std::string identifier;
    // Every later location of the touch, in order: moves, then where it ended or was cancelled.
    std::vector<QuorvanePlatform::Point> additionalPoints;
    QuorvanePlatform::Point initialPoint;
    QuorvanePlatform::Clock::time_point startDate;
    bool cancelled = false;

    QuorvanePlatform::Point lastPoint() const {
        return additionalPoints.empty() ? initialPoint : additionalPoints.back();
    }
};

// True when every point of the touch lies within the stationary tolerance of the points'
// centroid on both axes.
bool isStationary(const RawTouchInfo& touch);

// The kind of a finished touch that was held for `heldFor`.
TouchEvent classifyTouch(const RawTouchInfo& touch, std::chrono::nanoseconds heldFor);

}  // namespace QuorvaneSDK
