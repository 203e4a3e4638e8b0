#pragma once

#include <memory>

#include "platform/foundation/Cancellable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace QuorvaneDemo {

// The host's own interface, as the SDK sees it: one phone-sized window in a window scene of the
// application, showing a title bar, an orange card that slides down a step every tick of the
// main loop's timer (so consecutive captures differ), and a card-number field tagged to be
// redacted. Made, driven and released on the main thread.
class HostApp {
public:
    static constexpr QuorvanePlatform::Size windowSize{390, 844};
    // Where the card-number field sits, in window points.
    static constexpr QuorvanePlatform::Rect cardNumberFrame{{24, 700}, {342, 56}};

    HostApp();
    ~HostApp();
    HostApp(const HostApp&) = delete;
    HostApp& operator=(const HostApp&) = delete;

private:
    void moveCard();

    QuorvanePlatform::Application& application_ = QuorvanePlatform::Application::shared();
    std::shared_ptr<QuorvanePlatform::WindowScene> scene_ = std::make_shared<QuorvanePlatform::WindowScene>();
    std::shared_ptr<QuorvanePlatform::Window> window_;
    std::shared_ptr<QuorvanePlatform::View> card_;
    int cardStep_ = 0;
    QuorvanePlatform::Cancellable cardTimer_;
};

}  // namespace QuorvaneDemo
