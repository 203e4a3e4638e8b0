#pragma once

#include <optional>
#include <string>

#include "QuorvaneSDK/Capture/Screenshot.h"

namespace QuorvaneSDK {

// Captures the application's windows with their redacted areas. Called on the main queue only.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    virtual std::optional<Screenshot> captureScreenshot() = 0;
    // The window that captures leave out (the overlay's, by QuorvanePlatform::Window::identifier()), or none.
    virtual void setWindowToSkip(std::optional<std::string> windowId) = 0;
};

}  // namespace QuorvaneSDK
