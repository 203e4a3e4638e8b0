#pragma once

#include <ostream>
#include <string>

#include <fmt/format.h>

namespace QuorvaneSDK {

// What customer registration yields: the hub's access token and the silo to connect to.
// Its textual forms never show the token.
struct RealtimeConfig {
    std::string accessToken;
    std::string siloId;

    friend bool operator==(const RealtimeConfig&, const RealtimeConfig&) = default;
};

std::string toString(const RealtimeConfig& config);
std::ostream& operator<<(std::ostream& stream, const RealtimeConfig& config);

}  // namespace QuorvaneSDK

template <>
struct fmt::formatter<QuorvaneSDK::RealtimeConfig> : fmt::formatter<std::string> {
    auto format(const QuorvaneSDK::RealtimeConfig& config, fmt::format_context& context) const {
        return fmt::formatter<std::string>::format(QuorvaneSDK::toString(config), context);
    }
};
