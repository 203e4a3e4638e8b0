// The hook that hands every window's touches to the shared interceptor after delivery.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "QuorvaneSDK/Capture/TouchesInterceptor.h"
#include "QuorvaneSDK/Capture/WindowEventMonitoring.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"

using namespace QuorvaneSDK;
using QuorvanePlatform::Point;
using QuorvanePlatform::Rect;
using Phase = QuorvanePlatform::TouchPhase;

namespace {

// The window's origin sits 100 points down in the connected scene. TearDown turns the hook off
// through the main queue and disconnects the scene, so the next test starts with no hook
// installed.
class WindowEventMonitoringTest : public ::testing::Test {
protected:
    void SetUp() override {
        QuorvanePlatform::Application::shared().connectScene(scene);
        window->setRootView(std::make_shared<QuorvanePlatform::View>());
        window->setWindowScene(scene);
    }
    void TearDown() override {
        onMain([] { WindowEventMonitoring::monitorEvents(false); });
        QuorvanePlatform::Application::shared().disconnectScene(*scene);
    }

    // Posts the work to the main queue and drains the main loop, so the work has run before onMain
    // returns.
    static void onMain(std::function<void()> work) {
        QuorvanePlatform::DispatchQueue::main()->async(std::move(work));
        QuorvanePlatform::RunLoop::main().runUntilIdle();
    }

    std::shared_ptr<QuorvanePlatform::WindowScene> scene = std::make_shared<QuorvanePlatform::WindowScene>();
    std::shared_ptr<QuorvanePlatform::Window> window =
        std::make_shared<QuorvanePlatform::Window>(Rect{{0, 100}, {300, 400}});
};

TEST_F(WindowEventMonitoringTest, InstallsTheHookOnceAndRemovesIt) {
    onMain([] {
        WindowEventMonitoring::monitorEvents(true);
        // The second request finds the hook already installed and adds nothing.
        WindowEventMonitoring::monitorEvents(true);
    });
    EXPECT_TRUE(WindowEventMonitoring::isMonitoringEvents());
    EXPECT_TRUE(QuorvanePlatform::Window::hasEventMonitor());
    onMain([] { WindowEventMonitoring::monitorEvents(false); });
    EXPECT_FALSE(WindowEventMonitoring::isMonitoringEvents());
    EXPECT_FALSE(QuorvanePlatform::Window::hasEventMonitor());

    // From another thread the switch reaches the main queue, the last request winning.
    WindowEventMonitoring::monitorEvents(true);
    WindowEventMonitoring::monitorEvents(false);
    WindowEventMonitoring::monitorEvents(true);
    // None of the three queued requests has run before the loop turns.
    EXPECT_FALSE(WindowEventMonitoring::isMonitoringEvents());
    QuorvanePlatform::RunLoop::main().runUntilIdle();
    // Once the loop drains, the state matches the last request.
    EXPECT_TRUE(WindowEventMonitoring::isMonitoringEvents());
}

TEST_F(WindowEventMonitoringTest, TouchesThroughAWindowReachTheSharedInterceptorAfterDelivery) {
    auto button = std::make_shared<QuorvanePlatform::Button>(Rect{{0, 0}, {100, 100}});
    window->rootView()->addSubview(button);
    std::vector<std::string> order;
    button->addTarget([&](QuorvanePlatform::Control&) { order.push_back("button"); },
                      QuorvanePlatform::ControlEvent::touchUpOutside);
    std::vector<TouchEvent> events;
    auto subscription = TouchesInterceptor::shared()->subscribe([&](const TouchEvent& event) {
        order.push_back("interceptor");
        events.push_back(event);
    });
    // Subscribing switches the hook on through the main queue, so the loop must drain before the
    // check.
    QuorvanePlatform::RunLoop::main().runUntilIdle();
    EXPECT_TRUE(WindowEventMonitoring::isMonitoringEvents());

    auto& application = QuorvanePlatform::Application::shared();
    application.sendTouch("finger", Phase::began, {10, 110});
    application.sendTouch("finger", Phase::moved, {60, 210});
    application.sendTouch("finger", Phase::ended, {150, 310});
    application.sendTouch("other", Phase::began, {200, 200});
    application.sendTouch("other", Phase::cancelled, {201, 202});
    // Points are in the receiving window, whose origin is 100 points down.
    EXPECT_EQ(events,
              (std::vector{TouchEvent::swipe({10, 10}, {150, 210}), TouchEvent::cancel({200, 100}, {201, 102})}));
    // The button's target runs before the interceptor sees the ended touch, so the hook reads
    // touches after normal delivery. The second "interceptor" entry comes from the cancelled
    // touch, which began outside the button and fires nothing there.
    EXPECT_EQ(order, (std::vector<std::string>{"button", "interceptor", "interceptor"}));

    // The subscription's end removes the hook: later touches are not seen.
    subscription.cancel();
    QuorvanePlatform::RunLoop::main().runUntilIdle();
    EXPECT_FALSE(WindowEventMonitoring::isMonitoringEvents());
    application.sendTouch("late", Phase::began, {10, 110});
    application.sendTouch("late", Phase::cancelled, {10, 110});
    // Still only the two events from before the subscription ended.
    EXPECT_EQ(events.size(), 2u);
}

}  // namespace
