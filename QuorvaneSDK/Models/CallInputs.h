#pragma once

namespace QuorvaneSDK {

// Which of the call's inputs are on, as the call reports them and the service is told.
struct CallInputs {
    bool video = false;   // the camera
    bool audio = false;   // the microphone
    bool screen = false;  // the screen video (a broadcast of the screen)

    friend bool operator==(const CallInputs&, const CallInputs&) = default;
};

}  // namespace QuorvaneSDK
