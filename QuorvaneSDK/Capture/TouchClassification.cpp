/*
 * Sorts a finished touch into cancel, tap, long press or swipe, using its recorded points and how
 * long it was held. Cancellation is checked first, then stillness against the points' centroid,
 * then the hold time.
 */
#include "QuorvaneSDK/Capture/TouchClassification.h"

#include <algorithm>
#include <cmath>

namespace QuorvaneSDK {

bool isStationary(const RawTouchInfo& touch) {
    if (touch.additionalPoints.empty()) return true;

    auto count = static_cast<double>(touch.additionalPoints.size() + 1);
    QuorvanePlatform::Point sum = touch.initialPoint;
    for (const auto& point : touch.additionalPoints) {
        sum.x += point.x;
        sum.y += point.y;
    }
    QuorvanePlatform::Point centroid{sum.x / count, sum.y / count};

    auto nearCentroid = [&](const QuorvanePlatform::Point& point) {
        // Example: points (0,0) and (20,0) have centroid (10,0), and each lies 10 points off, so
        // the touch counts as still though it spans 20 points.
        return std::max(std::abs(point.x - centroid.x), std::abs(point.y - centroid.y)) <= stationaryTolerance;
    };
    return nearCentroid(touch.initialPoint) &&
           std::all_of(touch.additionalPoints.begin(), touch.additionalPoints.end(), nearCentroid);
}

TouchEvent classifyTouch(const RawTouchInfo& touch, std::chrono::nanoseconds heldFor) {
    if (touch.cancelled) return TouchEvent::cancel(touch.initialPoint, touch.lastPoint());
    if (isStationary(touch)) {
        return heldFor < longPressDuration ? TouchEvent::tap(touch.lastPoint())
                                           : TouchEvent::longPress(touch.lastPoint());
    }
    return TouchEvent::swipe(touch.initialPoint, touch.lastPoint());
}

}  // namespace QuorvaneSDK
