// A window's delivery of touches to controls and gesture recognisers, and the process-wide hook
// that sees each event after delivery.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Event.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace {

using QuorvanePlatform::Button;
using QuorvanePlatform::Control;
using QuorvanePlatform::ControlEvent;
using QuorvanePlatform::Event;
using QuorvanePlatform::GestureRecognizer;
using QuorvanePlatform::Point;
using QuorvanePlatform::Rect;
using QuorvanePlatform::Touch;
using QuorvanePlatform::TouchPhase;
using QuorvanePlatform::View;
using QuorvanePlatform::Window;

// Gives the labels the tests record; "?" covers a value outside the switch.
const char* name(ControlEvent event) {
    switch (event) {
    case ControlEvent::touchDown: return "down";
    case ControlEvent::touchUpInside: return "up inside";
    case ControlEvent::touchUpOutside: return "up outside";
    case ControlEvent::touchCancel: return "cancel";
    case ControlEvent::valueChanged: return "changed";
    }
    return "?";
}

class WindowEventTest : public ::testing::Test {
protected:
    // The button covers (100,100) to (150,130) inside root. Each of the four touch events appends
    // "button <name>" to `seen`; valueChanged is not watched.
    void SetUp() override {
        window->setRootView(root);
        root->addSubview(button);
        for (auto event : {ControlEvent::touchDown, ControlEvent::touchUpInside, ControlEvent::touchUpOutside,
                           ControlEvent::touchCancel}) {
            button->addTarget([this, event](Control&) { seen.push_back(std::string("button ") + name(event)); }, event);
        }
    }
    // The monitor is set for the whole process, so it is cleared after each test.
    void TearDown() override { Window::setEventMonitor(nullptr); }

    // One finger through `path`: began at the first point, moved through the middle ones, ended
    // (or cancelled) at the last.
    void drag(std::vector<Point> path, bool cancelled = false) {
        // The first point is sent as began, middle points as moved, and the last as ended or
        // cancelled, one Event per point. A single-point path sends only began.
        auto touch = std::make_shared<Touch>("finger", TouchPhase::began, path.front());
        for (std::size_t index = 0; index < path.size(); ++index) {
            TouchPhase phase = index == 0 ? TouchPhase::began : TouchPhase::moved;
            if (index + 1 == path.size() && index > 0) phase = cancelled ? TouchPhase::cancelled : TouchPhase::ended;
            touch->update(phase, path[index]);
            window->sendEvent(Event({touch}));
        }
    }

    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{{0, 0}, {300, 300}});
    std::shared_ptr<View> root = std::make_shared<View>();
    std::shared_ptr<Button> button = std::make_shared<Button>(Rect{{100, 100}, {50, 30}});
    std::vector<std::string> seen;
};

TEST_F(WindowEventTest, AButtonSendsItsControlEventsByWhereTheTouchEnds) {
    // Every point stays inside the button, so the touch ends as up inside and the highlight is
    // cleared.
    drag({{110, 110}, {112, 112}, {120, 115}});
    EXPECT_EQ(seen, (std::vector<std::string>{"button down", "button up inside"}));
    EXPECT_FALSE(button->isHighlighted());

    seen.clear();
    // The touch ends at (250,250), outside the button.
    drag({{110, 110}, {200, 200}, {250, 250}});
    EXPECT_EQ(seen, (std::vector<std::string>{"button down", "button up outside"}));

    seen.clear();
    drag({{110, 110}, {110, 110}}, true);
    EXPECT_EQ(seen, (std::vector<std::string>{"button down", "button cancel"}));

    seen.clear();
    button->setEnabled(false);
    // A disabled button sends nothing.
    drag({{110, 110}, {110, 110}});
    EXPECT_TRUE(seen.empty());
}

TEST_F(WindowEventTest, TheEventMonitorSeesEachEventAfterItWasDelivered) {
    std::vector<TouchPhase> phases;
    Window::setEventMonitor([&](Window& receiver, const Event& event) {
        EXPECT_EQ(&receiver, window.get());
        seen.push_back("monitor");
        for (const auto& touch : event.allTouches()) phases.push_back(touch->phase());
    });
    EXPECT_TRUE(Window::hasEventMonitor());
    drag({{110, 110}, {120, 115}});
    // For each event the button's action runs before the monitor sees it.
    EXPECT_EQ(seen, (std::vector<std::string>{"button down", "monitor", "button up inside", "monitor"}));
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::began, TouchPhase::ended}));

    Window::setEventMonitor(nullptr);
    EXPECT_FALSE(Window::hasEventMonitor());
    seen.clear();
    // (5,5) misses the button, and no monitor is set, so nothing is recorded.
    drag({{5, 5}, {5, 5}});
    EXPECT_TRUE(seen.empty());
}

TEST_F(WindowEventTest, ATapRecogniserRunsItsActionsButLeavesATapOnAControlToTheControl) {
    auto tap = std::make_shared<QuorvanePlatform::TapGestureRecognizer>();
    tap->addTarget([&](GestureRecognizer& recognizer) {
        // The location in root's coordinates is where the touch ended, (24,33) for the first drag.
        Point at = recognizer.location(root.get());
        seen.push_back("tap at " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
    });
    root->addGestureRecognizer(tap);
    EXPECT_EQ(tap->view(), root);

    drag({{20, 30}, {24, 33}});
    // A move of (4,3) still counted as a tap; a move of 40 points does not.
    drag({{20, 30}, {60, 30}});  // moved too far: no tap
    // A tap that lands on the button goes to the button, not to the recogniser.
    drag({{110, 110}, {110, 110}});
    EXPECT_EQ(seen, (std::vector<std::string>{"tap at 24,33", "button down", "button up inside"}));
}

TEST_F(WindowEventTest, APanFollowsTheFingerAndTakesTheTouchFromTheButtonItBeganOn) {
    auto pan = std::make_shared<QuorvanePlatform::PanGestureRecognizer>();
    std::vector<std::pair<GestureRecognizer::State, Point>> steps;
    pan->addTarget([&](GestureRecognizer& recognizer) {
        auto& panning = static_cast<QuorvanePlatform::PanGestureRecognizer&>(recognizer);
        steps.emplace_back(recognizer.state(), panning.translation(root.get()));
        // As a dragged view does: move by the translation, then start counting afresh.
        panning.setTranslation({0, 0}, root.get());
    });
    root->addGestureRecognizer(pan);

    // Resetting the translation makes each step report the move since the last callback: (5,10),
    // (15,20), (1,1).
    drag({{110, 110}, {115, 120}, {130, 140}, {131, 141}});
    using State = GestureRecognizer::State;
    // Four points give three steps, because the pan begins at the first move, not at touch down.
    EXPECT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0], std::make_pair(State::began, Point{5, 10}));
    EXPECT_EQ(steps[1], std::make_pair(State::changed, Point{15, 20}));
    EXPECT_EQ(steps[2], std::make_pair(State::ended, Point{1, 1}));
    // Once the pan began, the button got a cancel instead of an up event.
    EXPECT_EQ(seen, (std::vector<std::string>{"button down", "button cancel"}));

    // A touch that does not move is no pan; the button keeps it. Tests may also drive a pan.
    steps.clear();
    seen.clear();
    drag({{110, 110}, {110, 110}});
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(seen, (std::vector<std::string>{"button down", "button up inside"}));
    // simulateTranslation drives the state and translation without touches; ended reports the
    // given (-40,7).
    pan->simulateTranslation(State::began, {0, 0});
    pan->simulateTranslation(State::ended, {-40, 7});
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1], std::make_pair(State::ended, Point{-40, 7}));
}

}  // namespace
