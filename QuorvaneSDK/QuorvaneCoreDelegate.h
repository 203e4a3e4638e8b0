#pragma once

#include <cstdint>
#include <optional>

#include "QuorvaneSDK/Models/CoBrowsingInvitation.h"

namespace QuorvaneSDK {

class QuorvaneCore;

// The host application's delegate, held weakly by the core and called on the main queue.
class QuorvaneCoreDelegate {
public:
    virtual ~QuorvaneCoreDelegate() = default;
    // Declared for the host application; the SDK shows its own dialog and never calls it.
    virtual void quorvaneCore(QuorvaneCore& core, const CoBrowsingInvitation& coBrowseInvitation) = 0;
    // The user's place in the organisation's queue; none once it is no longer reported.
    virtual void quorvaneCore(QuorvaneCore& core, std::optional<std::int64_t> coBrowseRequestPositionUpdated) = 0;
    virtual void quorvaneCoreCoBrowseRequestCanceledByAgent(QuorvaneCore& core) = 0;
};

}  // namespace QuorvaneSDK
