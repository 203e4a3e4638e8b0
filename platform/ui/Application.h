#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ui/Event.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"

namespace QuorvanePlatform {

// A part of the application's interface that the system connects to a display.
class Scene {
public:
    virtual ~Scene() = default;
};

// A scene that shows windows on a screen. It holds them weakly, as the application keeps its
// windows: a window released by its owner leaves the scene.
class WindowScene final : public Scene {
public:
    explicit WindowScene(std::shared_ptr<Screen> screen = Screen::main());

    const std::shared_ptr<Screen>& screen() const { return screen_; }
    // The scene's live windows, in the order they were added.
    std::vector<std::shared_ptr<Window>> windows() const;
    void addWindow(const std::shared_ptr<Window>& window);
    void removeWindow(const Window& window);

private:
    const std::shared_ptr<Screen> screen_;
    mutable std::mutex mutex_;
    mutable std::vector<std::weak_ptr<Window>> windows_;
};

// The running application: its connected scenes, the device's screen, and the routing of the
// user's touches to its windows.
class Application {
public:
    static Application& shared();

    std::vector<std::shared_ptr<Scene>> connectedScenes() const;
    void connectScene(std::shared_ptr<Scene> scene);
    void disconnectScene(const Scene& scene);

    // Pixels per point of the device's screen (Screen::main()).
    double screenScale() const;
    void setScreenScale(double scale);

    // The shown windows of every connected window scene, from the highest level down (of two
    // windows on one level, the one added later lies above).
    std::vector<std::shared_ptr<Window>> windowsFromTop() const;

    struct Hit {
        std::shared_ptr<Window> window;
        std::shared_ptr<View> view;
    };
    // The view under `screenPoint`: each shown window is asked from the top down, and the first
    // that answers a view receives the touch; a window that answers none lets it pass below.
    Hit hitTest(Point screenPoint) const;

    // One phase of the user's touch `identifier` at `screenPoint`: a touch that begins goes to the
    // window the hit test finds; its later phases go to the same window. Returns that window
    // (nothing when the touch reached none, or its window is gone). Main thread only.
    std::shared_ptr<Window> sendTouch(const std::string& identifier, TouchPhase phase, Point screenPoint);

    // Asks the system to open `url` with whatever handles its scheme. What opening means is up
    // to the host (or a test), through the opener it sets; without one nothing is opened.
    using URLOpener = std::function<void(const std::string& url)>;
    void setURLOpener(URLOpener opener);
    void open(const std::string& url);

private:
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Scene>> scenes_;
    URLOpener urlOpener_;
    std::map<std::string, std::shared_ptr<Touch>> touches_;  // main thread only
};

}  // namespace QuorvanePlatform
