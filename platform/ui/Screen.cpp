/*
 * Gives the screen's bounds and scale under a mutex and keeps full-screen windows sized to those
 * bounds. The bounds are either set explicitly or, when they are not, the union of the frames of
 * the other windows on this screen; windowsChanged pushes the current bounds to every full-screen
 * window.
 */
#include "platform/ui/Screen.h"

#include <algorithm>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/Window.h"

namespace QuorvanePlatform {
namespace {

Rect united(const Rect& a, const Rect& b) {
    double minX = std::min(a.minX(), b.minX());
    double minY = std::min(a.minY(), b.minY());
    // Example: (0, 0, 10, 10) and (5, 5, 10, 10) unite to (0, 0, 15, 15).
    return {{minX, minY}, {std::max(a.maxX(), b.maxX()) - minX, std::max(a.maxY(), b.maxY()) - minY}};
}

// The windows of the connected scenes shown on `screen`.
std::vector<std::shared_ptr<Window>> windowsOn(const Screen& screen) {
    std::vector<std::shared_ptr<Window>> windows;
    for (const auto& scene : Application::shared().connectedScenes()) {
        auto* windowScene = dynamic_cast<WindowScene*>(scene.get());
        if (!windowScene || windowScene->screen().get() != &screen) continue;
        for (auto& window : windowScene->windows()) windows.push_back(std::move(window));
    }
    return windows;
}

}  // namespace

const std::shared_ptr<Screen>& Screen::main() {
    static const std::shared_ptr<Screen> screen = std::make_shared<Screen>();
    return screen;
}

Rect Screen::bounds() const {
    {
        std::lock_guard lock(mutex_);
        // The lock covers only the given bounds; the covered bounds are read from the windows
        // without it.
        if (givenBounds_) return *givenBounds_;
    }
    return coveredBounds();
}

void Screen::setBounds(std::optional<Rect> bounds) {
    {
        std::lock_guard lock(mutex_);
        givenBounds_ = bounds;
    }
    windowsChanged();
}

double Screen::scale() const {
    std::lock_guard lock(mutex_);
    return scale_;
}

void Screen::setScale(double scale) {
    std::lock_guard lock(mutex_);
    // Zero, negative and NaN scales are ignored, keeping the previous scale.
    if (scale > 0) scale_ = scale;
}

Rect Screen::coveredBounds() const {
    std::optional<Rect> covered;
    for (const auto& window : windowsOn(*this)) {
        // Full-screen windows are left out because their frames follow the bounds computed here,
        // and their stale frames would otherwise hold the bounds at their own size.
        if (window->fillsScreen()) continue;
        covered = covered ? united(*covered, window->frame()) : window->frame();
    }
    return covered.value_or(Rect{});
}

void Screen::windowsChanged() {
    auto current = bounds();
    for (const auto& window : windowsOn(*this)) {
        if (window->fillsScreen() && window->frame() != current) window->setFrame(current);
    }
}

}  // namespace QuorvanePlatform
