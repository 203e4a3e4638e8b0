/*
 * Builds a Screenshot from the windows of the application's first connected scene. Each kept
 * window gets a fresh identifier that ties its image to the redacted areas collected from its root
 * view. The identifier of the window to skip is guarded by a mutex.
 */
#include "QuorvaneSDK/Capture/Screen.h"

#include "platform/foundation/UUID.h"
#include "platform/ui/Application.h"
#include "platform/ui/Image.h"

namespace QuorvaneSDK {

std::optional<Screenshot> Screen::captureScreenshot() {
    auto& application = QuorvanePlatform::Application::shared();
    auto scenes = application.connectedScenes();
    // Only the first scene is looked at, and a first scene that is not a window scene gives no
    // frame.
    auto* scene = scenes.empty() ? nullptr : dynamic_cast<QuorvanePlatform::WindowScene*>(scenes.front().get());
    if (!scene) return std::nullopt;

    // Read once, so a skip set while the loop runs cannot apply to only part of the frame.
    auto skipped = windowToSkip();
    Screenshot screenshot;
    for (const auto& window : scene->windows()) {
        if (skipped && window->identifier() == *skipped) continue;
        // What a hidden window holds is not on the user's screen.
        if (window->isHidden()) continue;
        auto rootView = window->rootView();
        if (!rootView) continue;
        // A root view with empty bounds gives no image: such a window has nothing to show.
        auto image = rootView->recordImage();
        if (!image) continue;
        std::string windowId = QuorvanePlatform::makeUUIDString();
        screenshot.windows.push_back({windowId, window->windowLevel(), image});
        for (const auto& record : dataRedactionEditor.collectRedactions(*rootView)) {
            screenshot.areas.push_back(SensitiveArea(windowId, record.frame));
        }
    }
    // When no window is kept, the frame is still returned, with no windows and a default size.
    if (!screenshot.windows.empty()) screenshot.size = screenshot.windows.front().image->size();
    return screenshot;
}

void Screen::setWindowToSkip(std::optional<std::string> windowId) {
    std::lock_guard lock(mutex_);
    windowToSkipOnFindRoot_ = std::move(windowId);
}

std::optional<std::string> Screen::windowToSkip() const {
    std::lock_guard lock(mutex_);
    return windowToSkipOnFindRoot_;
}

}  // namespace QuorvaneSDK
