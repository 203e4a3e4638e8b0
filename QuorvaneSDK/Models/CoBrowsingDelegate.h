#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneSDK/Models/CoBrowseSession.h"
#include "QuorvaneSDK/Models/CoBrowsingInvitation.h"
#include "QuorvaneSDK/Models/Highlight.h"

namespace QuorvaneSDK {

class CoBrowsing;

// How the co-browse manager reports to its owner. The manager holds it weakly and
// calls it on the core's work queue; coordinates are frame points, unscaled.
class CoBrowsingDelegate {
public:
    virtual ~CoBrowsingDelegate() = default;

    virtual void displayInvitationDialog(const CoBrowsingInvitation& invitation) = 0;
    // Each reported queue position; std::nullopt once when it is no longer reported.
    virtual void coBrowseRequestPositionUpdated(std::optional<std::int64_t> position) = 0;
    virtual void coBrowseRequestCancelledByAgent() = 0;
    // `name` is the running session's agent name, null without a session: one shared text for
    // the whole session, as the cursor moves many times a second.
    virtual void agentCursorMoved(const std::shared_ptr<const std::string>& name, double x, double y) = 0;
    // The open stroke itself: later points extend the same object.
    virtual void agentHighlightUpdated(const std::shared_ptr<Highlight>& highlight) = 0;
    virtual void agentHighlightsCleared() = 0;
    virtual void agentClicked(double x, double y) = 0;
    virtual void snapshotRequired() = 0;
    virtual void coBrowseSessionStarted(CoBrowsing& coBrowsing, const CoBrowseSession& session) = 0;
    virtual void coBrowseSessionEnded() = 0;
};

}  // namespace QuorvaneSDK
