#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "QuorvaneSDK/Capture/DataRedactionEditor.h"
#include "QuorvaneSDK/Capture/ScreenCapture.h"

namespace QuorvaneSDK {

// Captures every shown window of the application's first scene, except the one to skip, each
// into an image of its own with the window's redacted areas. The images are recordings of the
// windows' drawing: they become pixels only on the frame's canvas, at one pixel per point,
// whatever the screen's scale and however many windows there are.
class Screen final : public ScreenCapture {
public:
    // Nothing when the application has no scene or its first scene shows no windows. Main
    // thread only.
    std::optional<Screenshot> captureScreenshot() override;
    // Names the window by its identifier, so that the skip never keeps the window alive.
    void setWindowToSkip(std::optional<std::string> windowId) override;

    DataRedactionEditor dataRedactionEditor;

private:
    std::optional<std::string> windowToSkip() const;

    mutable std::mutex mutex_;
    std::optional<std::string> windowToSkipOnFindRoot_;
};

}  // namespace QuorvaneSDK
