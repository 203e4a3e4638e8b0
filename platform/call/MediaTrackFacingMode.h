#pragma once

#include <string>

namespace QuorvanePlatform {

// The side a camera faces. Kept as its raw text, so a value this side does not know (another
// camera's) survives: `user` and `environment` are the two known ones.
struct MediaTrackFacingMode {
    std::string rawValue;

    static MediaTrackFacingMode user() { return {"user"}; }
    static MediaTrackFacingMode environment() { return {"environment"}; }

    friend bool operator==(const MediaTrackFacingMode&, const MediaTrackFacingMode&) = default;
};

}  // namespace QuorvanePlatform
