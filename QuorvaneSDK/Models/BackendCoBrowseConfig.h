#pragma once

#include <optional>
#include <string>

namespace QuorvaneSDK {

// The organisation's co-browse settings as the backend gives them.
struct BackendCoBrowseConfig {
    bool enableAudio = false;
    bool enableVideo = false;
    bool enableScreenShare = false;
    bool startWithMicrophoneOff = false;
    bool startWithCameraOff = false;
    std::optional<std::string> privacyPolicyURL;
    std::optional<std::string> privacyPolicyCustomText;

    friend bool operator==(const BackendCoBrowseConfig&, const BackendCoBrowseConfig&) = default;
};

}  // namespace QuorvaneSDK
