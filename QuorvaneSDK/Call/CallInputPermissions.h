#pragma once

#include <functional>

#include "QuorvaneSDK/Models/CoBrowseConfig.h"
#include "platform/call/CaptureDevice.h"

namespace QuorvaneSDK {

// Whether the call may use the microphone and the camera: the session's configuration switches
// each on, and the system grants it. The answers may come later, on the main queue, when the user
// is asked.
struct CallInputPermissions {
    bool audio = false;
    bool video = false;

    // Whether the call may use `type`: false at once when `config` switches it off, else the
    // system's answer, asking the user when nothing is determined yet. `answer` runs once.
    static void check(const CoBrowseConfig& config, QuorvanePlatform::MediaType type,
                      std::function<void(bool granted)> answer);
    // Both asked at once; `answer` runs once, when both are answered.
    static void checkBoth(const CoBrowseConfig& config, std::function<void(CallInputPermissions granted)> answer);
};

}  // namespace QuorvaneSDK
