#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace QuorvaneSDK {

// One highlight stroke of the agent. The manager extends it on the work queue while
// the drawing layer reads it on the main thread, so every holder shares one object
// (through std::shared_ptr) and reads it through a snapshot.
class Highlight {
public:
    struct Snapshot {
        std::string id;
        std::vector<QuorvanePlatform::Point> points;

        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };

    explicit Highlight(std::string id, std::vector<QuorvanePlatform::Point> points = {});

    Highlight(const Highlight&) = delete;
    Highlight& operator=(const Highlight&) = delete;

    const std::string& id() const { return id_; }
    void append(QuorvanePlatform::Point point);
    std::vector<QuorvanePlatform::Point> points() const;
    Snapshot snapshot() const;

private:
    const std::string id_;
    mutable std::mutex mutex_;
    std::vector<QuorvanePlatform::Point> points_;
};

}  // namespace QuorvaneSDK
