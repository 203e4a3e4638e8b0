#pragma once

#include <optional>
#include <string>

namespace QuorvaneSDK {

// The call configuration of one running session, for the control panel and the call.
struct CoBrowseConfig {
    std::optional<std::string> agentName;
    bool enableVideo = false;
    bool enableAudio = false;
    bool enableScreenShare = false;
    bool startWithCameraOff = false;
    bool startWithMicrophoneOff = false;
    std::string webRTCURL;

    friend bool operator==(const CoBrowseConfig&, const CoBrowseConfig&) = default;
};

}  // namespace QuorvaneSDK
