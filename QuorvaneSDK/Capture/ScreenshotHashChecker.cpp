/*
 * Filters encoded frames by the SHA-256 hex digest of their bytes. Each call holds one mutex, so
 * comparing with the last digest and updating it happen together.
 */
#include "QuorvaneSDK/Capture/ScreenshotHashChecker.h"

#include "QuorvaneSDK/Tools/SHA256HexDigest.h"
#include "platform/foundation/Log.h"

namespace QuorvaneSDK {

std::optional<Screenshot> ScreenshotHashChecker::process(Screenshot screenshot) {
    std::lock_guard lock(mutex_);
    // While switched off, frames pass untouched, and the stored digest is neither checked nor
    // changed.
    if (!skipScreenshotEnabled_) return screenshot;
    if (!screenshot.mergedData) {
        QLOG_ERROR("Screenshot without data cannot be processed for Hash check.");
        return std::nullopt;
    }
    auto digest = sha256HexDigest(*screenshot.mergedData);
    if (!digest) {
        // Sending a possible duplicate is harmless; dropping a changed frame is not.
        QLOG_ERROR("Screenshot digest could not be computed; sending the frame unchecked.");
        previousCRC_.reset();
        return screenshot;
    }
    // A frame passes when its digest differs from the stored one, including when none is stored.
    // For example, frames A, A, B give A sent, the second A dropped and B sent.
    if (previousCRC_ != digest) {
        previousCRC_ = std::move(digest);
        return screenshot;
    }
    QLOG_VERBOSE("Skipping screenshot as it is a duplicate");
    return std::nullopt;
}

bool ScreenshotHashChecker::skipScreenshotEnabled() const {
    std::lock_guard lock(mutex_);
    return skipScreenshotEnabled_;
}

void ScreenshotHashChecker::setSkipScreenshotEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    skipScreenshotEnabled_ = enabled;
}

// Once the digest is forgotten, the next frame passes even if it repeats the last one.
void ScreenshotHashChecker::forgetPreviousDigest() {
    std::lock_guard lock(mutex_);
    previousCRC_.reset();
}

std::optional<std::string> ScreenshotHashChecker::previousCRC() const {
    std::lock_guard lock(mutex_);
    return previousCRC_;
}

}  // namespace QuorvaneSDK
