/*
 * Keeps the shared application's connected scenes and screen scale, and each window scene's
 * windows, each list behind its own mutex.
 */
#include "platform/Application.h"

#include <algorithm>

namespace platform {

std::vector<std::shared_ptr<Window>> WindowScene::windows() const {
    std::lock_guard lock(mutex_);
    // Expired windows are pruned on every read, hence the mutable list; lock is still checked, as
    // a window may expire after the prune.
    std::erase_if(windows_, [](const auto& window) { return window.expired(); });
    std::vector<std::shared_ptr<Window>> live;
    for (const auto& window : windows_) {
        if (auto held = window.lock()) live.push_back(std::move(held));
    }
    return live;
}

void WindowScene::addWindow(const std::shared_ptr<Window>& window) {
    if (!window) return;
    // Adding a window already held moves it to the end rather than holding it twice.
    removeWindow(*window);
    std::lock_guard lock(mutex_);
    windows_.push_back(window);
}

void WindowScene::removeWindow(const Window& window) {
    std::lock_guard lock(mutex_);
    // Expired entries are dropped too while matching by address.
    std::erase_if(windows_, [&](const auto& held) { return held.expired() || held.lock().get() == &window; });
}

Application& Application::shared() {
    static Application application;
    return application;
}

std::vector<std::shared_ptr<Scene>> Application::connectedScenes() const {
    std::lock_guard lock(mutex_);
    return scenes_;
}

void Application::connectScene(std::shared_ptr<Scene> scene) {
    if (!scene) return;
    std::lock_guard lock(mutex_);
    // A scene already connected is not added a second time.
    if (std::find(scenes_.begin(), scenes_.end(), scene) == scenes_.end()) scenes_.push_back(std::move(scene));
}

void Application::disconnectScene(const Scene& scene) {
    std::lock_guard lock(mutex_);
    std::erase_if(scenes_, [&](const auto& held) { return held.get() == &scene; });
}

double Application::screenScale() const {
    std::lock_guard lock(mutex_);
    return screenScale_;
}

void Application::setScreenScale(double scale) {
    std::lock_guard lock(mutex_);
    // Zero, negative and NaN scales are ignored, keeping the previous scale.
    if (scale > 0) screenScale_ = scale;
}

}  // namespace platform
