#pragma once

#include "platform/call/MediaTrackFacingMode.h"

namespace QuorvanePlatform {

// The settings of the camera's track.
struct VideoMediaTrackSettings {
    MediaTrackFacingMode facingMode = MediaTrackFacingMode::user();
    bool torch = false;

    friend bool operator==(const VideoMediaTrackSettings&, const VideoMediaTrackSettings&) = default;
};

struct CameraInputSettings {
    bool isEnabled = true;
    VideoMediaTrackSettings settings;

    friend bool operator==(const CameraInputSettings&, const CameraInputSettings&) = default;
};

struct MicrophoneInputSettings {
    bool isEnabled = true;

    friend bool operator==(const MicrophoneInputSettings&, const MicrophoneInputSettings&) = default;
};

// The screen the host application broadcasts; sent while enabled and a broadcast runs.
struct ScreenVideoInputSettings {
    bool isEnabled = false;

    friend bool operator==(const ScreenVideoInputSettings&, const ScreenVideoInputSettings&) = default;
};

// A call client's inputs as they now are; the initial values are the defaults a join keeps for
// whatever it does not set.
struct InputSettings {
    CameraInputSettings camera;
    MicrophoneInputSettings microphone;
    ScreenVideoInputSettings screenVideo;

    friend bool operator==(const InputSettings&, const InputSettings&) = default;
};

}  // namespace QuorvanePlatform
