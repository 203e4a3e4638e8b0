#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "loopback/TestHub.h"
#include "platform/ui/Geometry.h"

namespace QuorvaneDemo {

// One session-replay event as the agent's side reads it off the hub.
struct AgentEvent {
    std::string type;
    std::size_t payloadBytes = 0;  // of the payload text as the hub message carries it
    bool compressed = false;
    std::optional<QuorvanePlatform::Size> metaSize;  // of a meta event
    std::vector<std::uint8_t> jpeg;                  // of a frame event
    int jpegWidth = 0;                               // as the JPEG header reads; 0 when unreadable
    int jpegHeight = 0;

    // "RRWebFullSnapshot: payload 1234 bytes (zlib), JPEG 390x844, 20480 bytes"
    std::string describe() const;
    // The decoded frame's colour at pixel (x, y), as red, green, blue; nothing when the frame
    // does not decode or the pixel lies outside it.
    std::optional<std::array<std::uint8_t, 3>> pixelAt(int x, int y) const;
};

// Every "event" the hub received so far, in order.
std::vector<AgentEvent> agentEvents(const testsupport::TestHub& hub);

}  // namespace QuorvaneDemo
