#include "demo/SyntheticScreen.h"

namespace QuorvaneDemo {

std::optional<QuorvaneSDK::Screenshot> SyntheticScreen::captureScreenshot() {
    QuorvaneSDK::Screenshot screenshot;
    screenshot.windows.push_back({"frame-" + std::to_string(++framesCaptured_), 0, nullptr});
    screenshot.size = {width, height};
    return screenshot;
}

// The overlay has no window of its own here, so there is nothing to leave out.
void SyntheticScreen::setWindowToSkip(std::optional<std::string>) {}

}  // namespace QuorvaneDemo
