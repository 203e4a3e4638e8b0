#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "QuorvaneSDK/Capture/ScreenCapture.h"

namespace QuorvaneDemo {

// The host app's screen: one window of a phone's size, rendered at one pixel per point. Each
// capture is a new frame of it, whose card sits a little lower than the last. Main queue only.
class SyntheticScreen final : public QuorvaneSDK::ScreenCapture {
public:
    static constexpr int width = 390;
    static constexpr int height = 844;

    std::optional<QuorvaneSDK::Screenshot> captureScreenshot() override;
    void setWindowToSkip(std::optional<std::string> windowId) override;

private:
    std::uint64_t framesCaptured_ = 0;
};

}  // namespace QuorvaneDemo
