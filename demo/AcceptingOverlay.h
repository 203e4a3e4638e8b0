#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneSDK/UI/Overlay.h"

namespace QuorvaneDemo {

// An overlay without a window: it tells what it is asked to show, and the user it stands for
// accepts every invitation it presents, a moment later on the main queue as a tap would.
// Main queue only, like a real overlay.
class AcceptingOverlay final : public QuorvaneSDK::Overlay {
public:
    using Narrate = std::function<void(const std::string&)>;

    explicit AcceptingOverlay(Narrate narrate);

    void setupOverlayWindow() override;
    void closeOverlayWindow() override;
    void setCallbacks(Callbacks callbacks) override;
    void setCoBrowseControlState(const QuorvaneSDK::CoBrowseControlState& state) override;
    bool isPresenting() const override;
    void present(QuorvaneSDK::IncomingCoBrowseInfo info) override;
    void dismissPresented() override;
    std::shared_ptr<QuorvaneSDK::AgentDrawing> agentDrawing() const override;
    std::optional<platform::Rect> hudFrame() const override;
    std::optional<std::string> windowId() const override;

private:
    Narrate narrate_;
    Callbacks callbacks_;
    bool presenting_ = false;
};

}  // namespace QuorvaneDemo
