#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/Window.h"

namespace platform {

// A part of the application's interface that the system connects to a display.
class Scene {
public:
    virtual ~Scene() = default;
};

// A scene that shows windows. It holds them weakly, as the application keeps its windows: a
// window released by its owner leaves the scene.
class WindowScene final : public Scene {
public:
    // The scene's live windows, in the order they were added.
    std::vector<std::shared_ptr<Window>> windows() const;
    void addWindow(const std::shared_ptr<Window>& window);
    void removeWindow(const Window& window);

private:
    mutable std::mutex mutex_;
    mutable std::vector<std::weak_ptr<Window>> windows_;
};

// The running application: its connected scenes and the device's screen scale.
class Application {
public:
    static Application& shared();

    std::vector<std::shared_ptr<Scene>> connectedScenes() const;
    void connectScene(std::shared_ptr<Scene> scene);
    void disconnectScene(const Scene& scene);

    // Pixels per point of the device's screen.
    double screenScale() const;
    void setScreenScale(double scale);

private:
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Scene>> scenes_;
    double screenScale_ = 1;
};

}  // namespace platform
