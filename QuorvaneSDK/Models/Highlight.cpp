/*
 * Keeps one highlight stroke behind a mutex, so the work queue can extend it while the main thread
 * reads copies of it.
 */
#include "QuorvaneSDK/Models/Highlight.h"

#include <utility>

namespace QuorvaneSDK {

Highlight::Highlight(std::string id, std::vector<QuorvanePlatform::Point> points)
    : id_(std::move(id)), points_(std::move(points)) {}

bool Highlight::append(QuorvanePlatform::Point point) {
    std::lock_guard lock(mutex_);
    // The cap check and the push happen under one lock, so concurrent appends never pass
    // maximumPoints.
    if (points_.size() >= maximumPoints) return false;
    points_.push_back(point);
    return true;
}

std::size_t Highlight::size() const {
    std::lock_guard lock(mutex_);
    return points_.size();
}

std::vector<QuorvanePlatform::Point> Highlight::points() const {
    std::lock_guard lock(mutex_);
    return points_;
}

// id_ is const and read without the lock; only the points are copied under it.
Highlight::Snapshot Highlight::snapshot() const { return Snapshot{id_, points()}; }

bool Highlight::requestDrawing() {
    std::lock_guard lock(mutex_);
    // Returns true only for the first request after the last snapshot was taken.
    return !std::exchange(drawingRequested_, true);
}

Highlight::Snapshot Highlight::takeDrawingSnapshot() {
    std::lock_guard lock(mutex_);
    // Clearing the flag under the same lock as the copy means a point appended afterwards finds it
    // false and requests a new drawing.
    drawingRequested_ = false;
    return Snapshot{id_, points_};
}

}  // namespace QuorvaneSDK
