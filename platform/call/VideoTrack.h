#pragma once

#include <string>

namespace QuorvanePlatform {

// A video stream of a call participant (its camera or its shared screen), known by its id.
struct VideoTrack {
    std::string id;

    friend bool operator==(const VideoTrack&, const VideoTrack&) = default;
};

}  // namespace QuorvanePlatform
