/*
 * Formats a RealtimeConfig for logs with the token masked; the stream and fmt forms both go
 * through toString.
 */
#include "QuorvaneSDK/Models/RealtimeConfig.h"

namespace QuorvaneSDK {

std::string toString(const RealtimeConfig& config) {
    return "RealtimeConfig(accessToken: <redacted>, siloId: " + config.siloId + ")";
}

std::ostream& operator<<(std::ostream& stream, const RealtimeConfig& config) { return stream << toString(config); }

}  // namespace QuorvaneSDK
