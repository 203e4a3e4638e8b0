#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace QuorvaneSDK {

// The host application's description of its user, handed to QuorvaneCore.
class QuorvaneConfig {
public:
    // Throws QuorvaneError::invalidDeviceIdUUIDFormat unless `deviceId` is UUID text
    // (8-4-4-4-12 hexadecimal digits in either case, nothing before or after).
    QuorvaneConfig(std::string userId, std::string name, std::optional<std::string> email,
                   std::optional<bool> disableReplayForUser, std::optional<std::string> env, std::string deviceId);

    static bool isUUIDText(std::string_view text);

    const std::string& userId() const { return userId_; }
    const std::string& name() const { return name_; }
    const std::optional<std::string>& email() const { return email_; }
    std::optional<bool> disableReplayForUser() const { return disableReplayForUser_; }
    const std::optional<std::string>& env() const { return env_; }
    const std::string& deviceId() const { return deviceId_; }
    // When true, QuorvaneCore takes the built-in organisation id of its backend instead
    // of the host application's setting. The public constructor always leaves it false.
    bool overridePlistOrganisationIdWithConfig() const { return overridePlistOrganisationIdWithConfig_; }

    friend bool operator==(const QuorvaneConfig&, const QuorvaneConfig&) = default;

private:
    std::string userId_;
    std::string name_;
    std::optional<std::string> email_;
    std::optional<bool> disableReplayForUser_;
    std::optional<std::string> env_;
    std::string deviceId_;
    bool overridePlistOrganisationIdWithConfig_ = false;
};

}  // namespace QuorvaneSDK
