#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ui/Geometry.h"

namespace QuorvaneSDK {

// One highlight stroke of the agent. The manager extends it on the work queue while
// the drawing layer reads it on the main thread, so every holder shares one object
// (through std::shared_ptr) and reads it through a snapshot. A stroke keeps at most
// `maximumPoints` points: the agent's side sends one message per point, and a stroke
// without end would otherwise hold and redraw them all.
class Highlight {
public:
    static constexpr std::size_t maximumPoints = 10'000;

    struct Snapshot {
        std::string id;
        std::vector<QuorvanePlatform::Point> points;

        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };

    explicit Highlight(std::string id, std::vector<QuorvanePlatform::Point> points = {});

    Highlight(const Highlight&) = delete;
    Highlight& operator=(const Highlight&) = delete;

    const std::string& id() const { return id_; }
    // False, and the point dropped, when the stroke already has `maximumPoints`.
    bool append(QuorvanePlatform::Point point);
    std::size_t size() const;
    std::vector<QuorvanePlatform::Point> points() const;
    Snapshot snapshot() const;

    // Whether a drawing of the stroke is to be handed to the main queue: false while one handed
    // over before has not yet taken its snapshot, which will hold the points added since.
    bool requestDrawing();
    // The snapshot for the drawing that requestDrawing asked for; points added after it ask anew.
    Snapshot takeDrawingSnapshot();

private:
    const std::string id_;
    mutable std::mutex mutex_;
    std::vector<QuorvanePlatform::Point> points_;
    bool drawingRequested_ = false;
};

}  // namespace QuorvaneSDK
