#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneSDK/Capture/ScreenshotProcessing.h"
#include "QuorvaneSDK/Models/CoBrowseSession.h"
#include "QuorvaneSDK/Models/Highlight.h"

namespace QuorvaneSDK {

// Told when the realtime session has no usable connection any more.
class RealtimeSessionDelegate {
public:
    virtual ~RealtimeSessionDelegate() = default;
    virtual void realtimeSessionDidDisconnect() = 0;
};

// The co-browse manager's state as the realtime session reads and writes it, and the hub's
// pushes the session hands on to it. Called on the core's work queue only.
class RealtimeCobrowsingDelegate {
public:
    virtual ~RealtimeCobrowsingDelegate() = default;

    virtual const std::optional<CoBrowseSession>& currentCoBrowseSession() const = 0;
    virtual void setCurrentCoBrowseSession(std::optional<CoBrowseSession> session) = 0;
    virtual std::shared_ptr<Highlight> currentHighlight() const = 0;
    virtual void setCurrentHighlight(std::shared_ptr<Highlight> highlight) = 0;
    virtual bool coBrowseOngoing() const = 0;
    virtual void setCoBrowseOngoing(bool ongoing) = 0;
    virtual ScreenshotHashChecking& hashChecker() = 0;

    virtual void coBrowseEnded() = 0;
    virtual void highlightPointReceived(double x, double y) = 0;
    virtual void cursorMoved(double x, double y) = 0;
    // Forgets the open highlight, and every stroke shown goes.
    virtual void highlightsCleared() = 0;
    virtual void agentClicked(double x, double y) = 0;
    virtual void snapshotRequired() = 0;
    virtual void invitationReceived(const std::string& coBrowseId, const std::string& agentName) = 0;
    // Each reported queue position; std::nullopt once when it is no longer reported.
    virtual void coBrowseRequestPositionUpdated(std::optional<std::int64_t> position) = 0;
    virtual void coBrowseRequestCancelledByAgent() = 0;
};

}  // namespace QuorvaneSDK
