#pragma once

#include "QuorvaneSDK/Models/BackendCoBrowseConfig.h"

namespace QuorvaneSDK {

// The organisation's configuration as the SDK keeps it.
struct OrganizationConfig {
    bool isBlocked = false;
    BackendCoBrowseConfig coBrowse;

    friend bool operator==(const OrganizationConfig&, const OrganizationConfig&) = default;
};

}  // namespace QuorvaneSDK
