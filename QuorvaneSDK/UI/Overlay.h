#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneSDK/Models/CallInputs.h"
#include "QuorvaneSDK/Models/CoBrowseControlState.h"
#include "QuorvaneSDK/UI/AgentDrawing.h"
#include "QuorvaneSDK/UI/IncomingCoBrowseInfo.h"
#include "platform/ui/Geometry.h"

namespace QuorvaneSDK {

// The SDK's window above the application: the invitation dialog, the session's control panel
// and the agent's drawing layer. Called on the main queue only.
class Overlay {
public:
    struct Callbacks {
        std::function<void()> onCoBrowseControlClicked;  // the user confirmed ending the session
        std::function<void(const std::string&)> onCoBrowseUserParticipantUUIDUpdated;
        std::function<void(const CallInputs&)> onCoBrowseControlsUpdated;
    };

    virtual ~Overlay() = default;
    virtual void setupOverlayWindow() = 0;
    virtual void closeOverlayWindow() = 0;
    virtual void setCallbacks(Callbacks callbacks) = 0;
    virtual void setCoBrowseControlState(const CoBrowseControlState& state) = 0;
    virtual bool isPresenting() const = 0;
    virtual void present(IncomingCoBrowseInfo info) = 0;
    // Removes the blur and dismisses what is presented, if anything.
    virtual void dismissPresented() = 0;
    // Nothing while no session is shown.
    virtual std::shared_ptr<AgentDrawing> agentDrawing() const = 0;
    // The control panel and video tiles, in the overlay's coordinates; nothing without a panel.
    virtual std::optional<QuorvanePlatform::Rect> hudFrame() const = 0;
    // Identifies the overlay's own window, which captures leave out.
    virtual std::optional<std::string> windowId() const = 0;
};

}  // namespace QuorvaneSDK
