#pragma once

#include <string>

#include "platform/foundation/Date.h"

namespace QuorvaneSDK {

// A running co-browse as the manager recorded it.
struct CoBrowseSession {
    std::string coBrowseId;
    QuorvanePlatform::Date startDate;  // when the session was recorded
    std::string agentName;
    std::string webRTCURL;  // the call address

    friend bool operator==(const CoBrowseSession&, const CoBrowseSession&) = default;
};

}  // namespace QuorvaneSDK
