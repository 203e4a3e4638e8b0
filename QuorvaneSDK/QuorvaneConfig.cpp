/*
 * Builds the user configuration handed to the core and checks its device id, so no configuration
 * can exist with a device id that is not UUID text.
 */
#include "QuorvaneSDK/QuorvaneConfig.h"

#include <algorithm>
#include <array>
#include <utility>

#include "QuorvaneSDK/QuorvaneError.h"

namespace QuorvaneSDK {
namespace {

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

bool QuorvaneConfig::isUUIDText(std::string_view text) {
    constexpr std::size_t uuidLength = 36;
    // The four hyphens split the 36 characters into groups of 8, 4, 4, 4 and 12 hex digits.
    constexpr std::array<std::size_t, 4> hyphenPositions{8, 13, 18, 23};
    if (text.size() != uuidLength) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool hyphenHere = std::find(hyphenPositions.begin(), hyphenPositions.end(), i) != hyphenPositions.end();
        // A hyphen is required at exactly those indices and a hex digit everywhere else, so
        // braces, spaces or a missing hyphen all fail.
        if (hyphenHere ? text[i] != '-' : !isHexDigit(text[i])) return false;
    }
    return true;
}

QuorvaneConfig::QuorvaneConfig(std::string userId, std::string name, std::optional<std::string> email,
                               std::optional<bool> disableReplayForUser, std::optional<std::string> env,
                               std::string deviceId)
    : userId_(std::move(userId)),
      name_(std::move(name)),
      email_(std::move(email)),
      disableReplayForUser_(disableReplayForUser),
      env_(std::move(env)),
      deviceId_(std::move(deviceId)) {
    // Checked after the members are moved in, so the test reads deviceId_ and not the moved-from
    // parameter.
    if (!isUUIDText(deviceId_)) throw QuorvaneError(QuorvaneError::invalidDeviceIdUUIDFormat);
}

}  // namespace QuorvaneSDK
