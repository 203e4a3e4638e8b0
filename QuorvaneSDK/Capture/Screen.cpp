#include "QuorvaneSDK/Capture/Screen.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/UUID.h"

namespace QuorvaneSDK {
namespace {

// The frame's canvas is the first window at one pixel per point. A window of another size is
// scaled onto it, so it renders at the scale that gives it the canvas's pixels (the larger of
// the two axes' ratios), but never above the screen's own scale: the screen has no finer detail.
double captureScale(platform::Size bounds, const std::optional<platform::Size>& canvas, double screenScale) {
    if (!canvas) return Screenshot::canvasScale;
    double scale = Screenshot::canvasScale * std::max(canvas->width / bounds.width, canvas->height / bounds.height);
    if (!(scale > 0)) return Screenshot::canvasScale;
    return std::min(scale, std::max(screenScale, Screenshot::canvasScale));
}

}  // namespace

std::optional<Screenshot> Screen::captureScreenshot() {
    auto& application = platform::Application::shared();
    auto scenes = application.connectedScenes();
    auto* scene = scenes.empty() ? nullptr : dynamic_cast<platform::WindowScene*>(scenes.front().get());
    if (!scene) return std::nullopt;

    auto skipped = windowToSkip();
    double screenScale = application.screenScale();
    std::optional<platform::Size> canvas;
    Screenshot screenshot;
    for (const auto& window : scene->windows()) {
        if (skipped && window->identifier() == *skipped) continue;
        // What a hidden window holds is not on the user's screen.
        if (window->isHidden()) continue;
        auto rootView = window->rootView();
        if (!rootView) continue;
        // A root view with empty bounds gives no image: such a window has nothing to show.
        auto image = rootView->renderImage(captureScale(rootView->bounds().size, canvas, screenScale));
        if (!image) continue;
        if (!canvas) canvas = image->size();
        std::string windowId = platform::makeUUIDString();
        screenshot.windows.push_back({windowId, window->windowLevel(), image});
        for (const auto& record : dataRedactionEditor.collectRedactions(*rootView)) {
            screenshot.areas.push_back(SensitiveArea(windowId, record.frame));
        }
    }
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
