/*
 * Keeps the application's scenes and each window scene's windows, and routes touches to windows.
 * Window scenes hold windows weakly, drop expired ones whenever read or changed, and tell their
 * screen after each change. Application hit-tests from the topmost shown window down, converting
 * screen points into each window's bounds space. sendTouch remembers, per identifier, the window
 * and view a touch began on so its later phases follow it. Scene and window lists are guarded by
 * mutexes; the touch table is not.
 */
#include "platform/ui/Application.h"

#include <algorithm>

namespace QuorvanePlatform {

// A null screen falls back to Screen::main().
WindowScene::WindowScene(std::shared_ptr<Screen> screen) : screen_(screen ? std::move(screen) : Screen::main()) {}

std::vector<std::shared_ptr<Window>> WindowScene::windows() const {
    std::lock_guard lock(mutex_);
    // Pruning inside a const method is what needs windows_ to be mutable.
    std::erase_if(windows_, [](const auto& window) { return window.expired(); });
    std::vector<std::shared_ptr<Window>> live;
    for (const auto& window : windows_) {
        if (auto held = window.lock()) live.push_back(std::move(held));
    }
    return live;
}

void WindowScene::addWindow(const std::shared_ptr<Window>& window) {
    if (!window) return;
    {
        std::lock_guard lock(mutex_);
        // Adding a window already present moves it to the end, so it lies above earlier windows of
        // its level in windowsFromTop.
        std::erase_if(windows_, [&](const auto& held) { return held.expired() || held.lock() == window; });
        windows_.push_back(window);
    }
    // Called after the lock is released, so a screen that reads windows() from windowsChanged does
    // not block on mutex_.
    screen_->windowsChanged();
}

void WindowScene::removeWindow(const Window& window) {
    {
        std::lock_guard lock(mutex_);
        std::erase_if(windows_, [&](const auto& held) { return held.expired() || held.lock().get() == &window; });
    }
    screen_->windowsChanged();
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
    {
        std::lock_guard lock(mutex_);
        // Connecting the same scene twice is ignored and does not notify the screen.
        if (std::find(scenes_.begin(), scenes_.end(), scene) != scenes_.end()) return;
        scenes_.push_back(scene);
    }
    // Only window scenes tell their screen; other scenes connect silently.
    if (auto* windowScene = dynamic_cast<WindowScene*>(scene.get())) windowScene->screen()->windowsChanged();
}

void Application::disconnectScene(const Scene& scene) {
    {
        std::lock_guard lock(mutex_);
        std::erase_if(scenes_, [&](const auto& held) { return held.get() == &scene; });
    }
    if (auto* windowScene = dynamic_cast<const WindowScene*>(&scene)) windowScene->screen()->windowsChanged();
}

void Application::setURLOpener(URLOpener opener) {
    std::lock_guard lock(mutex_);
    urlOpener_ = std::move(opener);
}

void Application::open(const std::string& url) {
    URLOpener opener;
    {
        std::lock_guard lock(mutex_);
        // Copied under the lock and called outside it, so an opener may call setURLOpener or open
        // without deadlocking on mutex_.
        opener = urlOpener_;
    }
    if (opener) opener(url);
}

double Application::screenScale() const { return Screen::main()->scale(); }

void Application::setScreenScale(double scale) { Screen::main()->setScale(scale); }

std::vector<std::shared_ptr<Window>> Application::windowsFromTop() const {
    std::vector<std::shared_ptr<Window>> shown;
    for (const auto& scene : connectedScenes()) {
        auto* windowScene = dynamic_cast<WindowScene*>(scene.get());
        if (!windowScene) continue;
        for (auto& window : windowScene->windows()) {
            if (!window->isHidden()) shown.push_back(std::move(window));
        }
    }
    // Stable, so that of two windows on one level the later one stays above once reversed.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return a->windowLevel() < b->windowLevel(); });
    // Levels normal A, alert B and normal C, added in that order, sort to A, C, B and reverse to
    // B, C, A.
    std::reverse(shown.begin(), shown.end());
    return shown;
}

Application::Hit Application::hitTest(Point screenPoint) const {
    for (const auto& window : windowsFromTop()) {
        Rect frame = window->frame();
        // Subtract the frame origin and add the bounds origin: a window framed at (100, 50) with
        // bounds origin (0, 0) maps (130, 70) to (30, 20).
        Point inWindow{screenPoint.x - frame.minX() + window->bounds().minX(),
                       screenPoint.y - frame.minY() + window->bounds().minY()};
        if (auto view = window->hitTest(inWindow)) return {window, std::move(view)};
    }
    return {};
}

std::shared_ptr<Window> Application::sendTouch(const std::string& identifier, TouchPhase phase, Point screenPoint) {
    std::shared_ptr<Touch> touch;
    // Only a beginning phase hit-tests; a miss also discards any earlier touch with the same
    // identifier.
    if (phase == TouchPhase::began) {
        auto hit = hitTest(screenPoint);
        if (!hit.window) {
            touches_.erase(identifier);
            return nullptr;
        }
        // The location is filled in by update below, once the window is known.
        touch = std::make_shared<Touch>(identifier, phase, Point{});
        touch->setWindow(hit.window);
        touch->setView(hit.view);
        touches_[identifier] = touch;
    } else {
        auto found = touches_.find(identifier);
        // Later phases of a touch never seen beginning, or already ended, are dropped.
        if (found == touches_.end()) return nullptr;
        touch = found->second;
        // Ending phases forget the touch but still deliver this last event.
        if (phase == TouchPhase::ended || phase == TouchPhase::cancelled) touches_.erase(found);
    }
    auto window = touch->window();
    // When the touch reports no window, nothing is sent.
    if (!window) return nullptr;
    Rect frame = window->frame();
    touch->update(phase, {screenPoint.x - frame.minX() + window->bounds().minX(),
                          screenPoint.y - frame.minY() + window->bounds().minY()});
    window->sendEvent(Event({touch}));
    return window;
}

}  // namespace QuorvanePlatform
