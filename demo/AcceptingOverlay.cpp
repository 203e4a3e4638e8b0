/*
 * A demo overlay that reports each UI step through the narrate callback instead of drawing, and
 * accepts every invitation by itself. present marks it presenting, narrates the dialog, then posts
 * the user's Accept to the main queue, so the invitation's accept runs after present has returned.
 * It offers no agent drawing or HUD frame and a fixed window id.
 */
#include "demo/AcceptingOverlay.h"

#include "platform/DispatchQueue.h"

namespace QuorvaneDemo {

AcceptingOverlay::AcceptingOverlay(Narrate narrate) : narrate_(std::move(narrate)) {}

void AcceptingOverlay::setupOverlayWindow() { narrate_("overlay: window opened above the app"); }

void AcceptingOverlay::closeOverlayWindow() { narrate_("overlay: window closed"); }

void AcceptingOverlay::setCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }

void AcceptingOverlay::setCoBrowseControlState(const QuorvaneSDK::CoBrowseControlState& state) {
    // Connected without a config also counts as hidden.
    if (state.kind == QuorvaneSDK::CoBrowseControlState::Kind::connected && state.config) {
        narrate_("overlay: control panel shown for a session with " + state.config->agentName.value_or("an agent"));
    } else {
        narrate_("overlay: control panel hidden");
    }
}

bool AcceptingOverlay::isPresenting() const { return presenting_; }

void AcceptingOverlay::present(QuorvaneSDK::IncomingCoBrowseInfo info) {
    presenting_ = true;
    narrate_("overlay: invitation dialog from " + info.fullname + " (\"" + info.footer.value_or("") + "\", " +
             info.privacyPolicyURL.value_or("no privacy link") + ")");
    platform::DispatchQueue::main()->async([narrate = narrate_, accept = std::move(info.accept)] {
        narrate("user: taps Accept");
        accept();
    });
}

void AcceptingOverlay::dismissPresented() {
    // Narrates only when a dialog was up, so repeated dismissals stay quiet.
    if (presenting_) narrate_("overlay: dialog dismissed");
    presenting_ = false;
}

std::shared_ptr<QuorvaneSDK::AgentDrawing> AcceptingOverlay::agentDrawing() const { return nullptr; }

std::optional<platform::Rect> AcceptingOverlay::hudFrame() const { return std::nullopt; }

std::optional<std::string> AcceptingOverlay::windowId() const { return "demo-overlay"; }

}  // namespace QuorvaneDemo
