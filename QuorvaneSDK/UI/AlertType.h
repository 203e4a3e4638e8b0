#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace QuorvaneSDK {

// The alerts the SDK shows.
struct AlertType {
    struct MicrophoneDisabled {};
    struct CameraDisabled {};
    // Asks before the session ends; `onDisconnect` runs when the user confirms.
    struct EndCoBrowse {
        std::function<void()> onDisconnect;
    };

    static AlertType microphoneDisabled() { return {MicrophoneDisabled{}}; }
    static AlertType cameraDisabled() { return {CameraDisabled{}}; }
    static AlertType endCoBrowse(std::function<void()> onDisconnect) { return {EndCoBrowse{std::move(onDisconnect)}}; }

    std::variant<MicrophoneDisabled, CameraDisabled, EndCoBrowse> value;
};

// What an alert shows, its texts already translated through the host's main bundle.
struct AlertContent {
    std::optional<std::string> title;
    std::string message;
    std::string primaryButtonTitle;
    std::function<void()> primaryAction;
    std::optional<std::string> secondaryButtonTitle;
};

AlertContent alertContent(const AlertType& type);

// Shows the alert over the view controllers of the first window of the application's first
// scene: a primary button that runs the action followed by a secondary one, or a single cancel
// button. Without such a scene, window or root view controller the alert is dropped with an
// error line. Runs on the main queue: called from another thread, it is shown there shortly.
void presentAlert(const AlertType& type);

}  // namespace QuorvaneSDK
