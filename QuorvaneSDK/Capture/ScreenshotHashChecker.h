#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "QuorvaneSDK/Capture/ScreenshotProcessing.h"

namespace QuorvaneSDK {

// While switched on, drops an encoded frame whose bytes hash to the digest of the last frame
// that passed. Only the last digest is kept, never a frame.
class ScreenshotHashChecker final : public ScreenshotHashChecking {
public:
    std::optional<Screenshot> process(Screenshot screenshot) override;
    bool skipScreenshotEnabled() const override;
    void setSkipScreenshotEnabled(bool enabled) override;
    void forgetPreviousDigest() override;

    // The digest of the last frame that passed the check.
    std::optional<std::string> previousCRC() const;

private:
    // The work queue is the only caller in the SDK; the lock keeps readers on other threads safe.
    mutable std::mutex mutex_;
    std::optional<std::string> previousCRC_;
    bool skipScreenshotEnabled_ = false;
};

}  // namespace QuorvaneSDK
