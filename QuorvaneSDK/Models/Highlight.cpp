#include "QuorvaneSDK/Models/Highlight.h"

#include <utility>

namespace QuorvaneSDK {

Highlight::Highlight(std::string id, std::vector<QuorvanePlatform::Point> points)
    : id_(std::move(id)), points_(std::move(points)) {}

void Highlight::append(QuorvanePlatform::Point point) {
    std::lock_guard lock(mutex_);
    points_.push_back(point);
}

std::vector<QuorvanePlatform::Point> Highlight::points() const {
    std::lock_guard lock(mutex_);
    return points_;
}

Highlight::Snapshot Highlight::snapshot() const {
    return Snapshot{id_, points()};
}

}  // namespace QuorvaneSDK
