// The co-browse SDK as a host takes it in: the entry class with its configuration, errors and
// delegate, the redaction hooks, the SDK's hook in the windows' event dispatch, and the SDK's
// version.
#pragma once

#include "QuorvaneSDK/Capture/DataRedaction.h"
#include "QuorvaneSDK/Capture/DataRedactionEditor.h"
#include "QuorvaneSDK/Capture/WindowEventMonitoring.h"
#include "QuorvaneSDK/Models/CoBrowsingInvitation.h"
#include "QuorvaneSDK/QuorvaneConfig.h"
#include "QuorvaneSDK/QuorvaneCore.h"
#include "QuorvaneSDK/QuorvaneCoreDelegate.h"
#include "QuorvaneSDK/QuorvaneError.h"
#include "QuorvaneSDK/QuorvaneSDKVersion.h"
