#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Event.h"
#include "platform/ui/View.h"

namespace QuorvanePlatform {

class ViewController;
class WindowScene;

// The stacking levels of windows: a higher level lies above a lower one.
struct WindowLevel {
    static constexpr double normal = 0;
    static constexpr double statusBar = 1000;
    static constexpr double alert = 2000;
};

// The view at the top of a hierarchy shown on the screen, stacked with the other windows of its
// scene by `windowLevel`. Its content is its root view, when it has one. A hidden window is not
// on the screen: it receives no touches and captures leave it out.
class Window : public View {
public:
    // Runs after a window has delivered an event, with the window and the event.
    using EventMonitor = std::function<void(Window&, const Event&)>;

    explicit Window(Rect frame = {});
    ~Window() override;

    // Made once per window, so that a window can be named without holding it.
    const std::string& identifier() const { return identifier_; }

    double windowLevel() const { return windowLevel_; }
    void setWindowLevel(double level) { windowLevel_ = level; }

    std::shared_ptr<View> rootView() const { return rootView_; }
    // Replaces the previous root view, which leaves the window; the new one fills the window.
    void setRootView(std::shared_ptr<View> view);
    // Shows the controller's view as the root view (loading it if needed); the window holds the
    // controller.
    std::shared_ptr<ViewController> rootViewController() const { return rootViewController_; }
    void setRootViewController(std::shared_ptr<ViewController> controller);

    // A window that fills the screen has the bounds of its scene's screen as its frame, and
    // follows them; it is left out of what the screen's windows cover.
    bool fillsScreen() const { return fillsScreen_; }
    void setFillsScreen(bool fills);

    // Adds the window to `scene` (and takes it from the scene it was in); the scene holds it weakly.
    void setWindowScene(const std::shared_ptr<WindowScene>& scene);
    std::shared_ptr<WindowScene> windowScene() const { return scene_.lock(); }

    // The part of the window that bars and rounded corners do not cover, as insets.
    EdgeInsets windowSafeAreaInsets() const { return safeAreaInsets_; }
    void setWindowSafeAreaInsets(const EdgeInsets& insets);

    // Delivers `event`: a touch that begins is hit-tested to the view under it (none when the
    // window answers none); each touch then goes to the gesture recognisers of that view and its
    // ancestors, and to the view itself until a recogniser takes it. Afterwards the process-wide
    // event monitor, if one is installed, sees the event. Main thread only.
    virtual void sendEvent(const Event& event);

    // The process-wide hook that every window runs after delivering an event; an empty function
    // removes it. Safe from any thread; the monitor runs on the main thread.
    static void setEventMonitor(EventMonitor monitor);
    static bool hasEventMonitor();

protected:
    // Tells the scene's screen that the window may have changed size.
    void layoutSubviews() override;

private:
    void deliver(const Event& event);

    const std::string identifier_;
    double windowLevel_ = WindowLevel::normal;
    std::shared_ptr<View> rootView_;
    std::shared_ptr<ViewController> rootViewController_;
    std::weak_ptr<WindowScene> scene_;
    EdgeInsets safeAreaInsets_;
    bool fillsScreen_ = false;
};

}  // namespace QuorvanePlatform
