// View controllers: the lazily made view, layout notifications, presenting and dismissing, the
// hosting controller and the alert controller.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/HostingController.h"
#include "platform/ui/Label.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "tests/support/MainLoopTest.h"

namespace {

using namespace std::chrono_literals;
using QuorvanePlatform::AlertAction;
using QuorvanePlatform::AlertController;
using QuorvanePlatform::Rect;
using QuorvanePlatform::View;
using QuorvanePlatform::ViewController;
using QuorvanePlatform::Window;

// Counts how often the view loads and how often it hears of a layout pass.
class RecordingController : public ViewController {
public:
    int loads = 0;
    int layouts = 0;
    void viewDidLoad() override { ++loads; }
    void viewDidLayoutSubviews() override { ++layouts; }
};

class ViewControllerTest : public test_support::MainLoopTest {
protected:
    void SetUp() override {
        MainLoopTest::SetUp();
        // The window joins a scene connected to the shared Application, with `root` as its root
        // controller.
        QuorvanePlatform::Application::shared().connectScene(scene);
        window->setWindowScene(scene);
        window->setRootViewController(root);
    }
    void TearDown() override {
        // The Application is process-wide, so the scene is disconnected again before the next
        // test.
        QuorvanePlatform::Application::shared().disconnectScene(*scene);
        MainLoopTest::TearDown();
    }

    std::shared_ptr<QuorvanePlatform::WindowScene> scene = std::make_shared<QuorvanePlatform::WindowScene>();
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{{0, 0}, {390, 844}});
    std::shared_ptr<RecordingController> root = std::make_shared<RecordingController>();
};

TEST_F(ViewControllerTest, MakesItsViewOnceAndHearsOfItsLayout) {
    auto controller = std::make_shared<RecordingController>();
    // The view is made only when first asked for.
    EXPECT_FALSE(controller->isViewLoaded());
    auto view = controller->view();
    // A second call returns the same view and does not load again.
    EXPECT_EQ(controller->view(), view);
    EXPECT_EQ(controller->loads, 1);

    // root's view was loaded while SetUp installed it, without view() being called here.
    EXPECT_EQ(root->loads, 1);
    EXPECT_EQ(root->view()->frame(), (Rect{{0, 0}, {390, 844}}));
    // Layout is delivered through the main loop, so the loop is run before the count is read.
    loop.runUntilIdle();
    int layouts = root->layouts;
    EXPECT_GE(layouts, 1);
    // Turning the window to 844x390 resizes the root view and, once the loop runs, causes exactly
    // one more layout pass.
    window->setFrame({{0, 0}, {844, 390}});
    loop.runUntilIdle();
    EXPECT_EQ(root->view()->frame(), (Rect{{0, 0}, {844, 390}}));
    EXPECT_EQ(root->layouts, layouts + 1);

    // A replaced view takes the old one's place as the window's root view.
    auto replacement = std::make_shared<View>();
    // The replacement is given the root view's current frame, 844x390.
    root->setView(replacement);
    EXPECT_EQ(window->rootView(), replacement);
    EXPECT_EQ(replacement->frame(), (Rect{{0, 0}, {844, 390}}));
}

TEST_F(ViewControllerTest, PresentsAChainOverTheWindowAndDismissesItWhole) {
    auto first = std::make_shared<ViewController>();
    auto second = std::make_shared<ViewController>();
    std::vector<std::string> done;
    // The completion for an animated present runs after 300 ms: it is missing at 299 ms and
    // present at 300 ms.
    root->present(first, true, [&] { done.push_back("first shown"); });
    EXPECT_EQ(root->presentedViewController(), first);
    EXPECT_EQ(first->presentingViewController(), root);
    EXPECT_EQ(first->view()->superview(), window);
    EXPECT_EQ(first->view()->frame(), window->bounds());

    // One presentation at a time.
    root->present(second, false);
    EXPECT_EQ(root->presentedViewController(), first);
    // The non-animated completion is recorded before the 300 ms mark, so "second shown" comes
    // before "first shown".
    first->present(second, false, [&] { done.push_back("second shown"); });
    EXPECT_EQ(first->presentedViewController(), second);
    runFor(299ms);
    EXPECT_EQ(done, (std::vector<std::string>{"second shown"}));
    runFor(1ms);
    EXPECT_EQ(done, (std::vector<std::string>{"second shown", "first shown"}));

    // A controller that presents nothing dismisses itself from its presenter.
    second->dismiss(false);
    EXPECT_EQ(first->presentedViewController(), nullptr);
    EXPECT_EQ(second->view()->superview(), nullptr);
    EXPECT_EQ(first->view()->superview(), window);

    // Dismissing from the bottom of a chain takes all of it.
    first->present(second, false);
    // The views of the whole chain leave the window at once; only the animated completion waits
    // 300 ms.
    root->dismiss(true, [&] { done.push_back("dismissed"); });
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(first->presentedViewController(), nullptr);
    EXPECT_EQ(second->presentingViewController(), nullptr);
    EXPECT_EQ(first->view()->superview(), nullptr);
    EXPECT_EQ(second->view()->superview(), nullptr);
    runFor(299ms);
    // At 299 ms the last entry is still "second shown".
    EXPECT_NE(done.back(), "dismissed");
    runFor(1ms);
    EXPECT_EQ(done.back(), "dismissed");
}

TEST_F(ViewControllerTest, RefusesToPresentFromAViewThatIsInNoWindow) {
    auto offscreen = std::make_shared<ViewController>();
    bool completed = false;
    // `offscreen` was never put in a window, so this present is refused and its completion does
    // not run even after a second.
    offscreen->present(std::make_shared<ViewController>(), false, [&] { completed = true; });
    runFor(1s);
    EXPECT_EQ(offscreen->presentedViewController(), nullptr);
    EXPECT_FALSE(completed);
}

TEST_F(ViewControllerTest, AHostingControllerKeepsItsModelAndMakesItsViewFromIt) {
    struct Card {
        std::string name;
    };
    // The controller keeps the Card as rootView() and builds its view by calling the factory with
    // it.
    auto hosting = std::make_shared<QuorvanePlatform::HostingController<Card>>(Card{"Ada"}, [](const Card& card) {
        auto label = std::make_shared<QuorvanePlatform::Label>();
        label->setText(card.name);
        return label;
    });
    EXPECT_EQ(hosting->rootView().name, "Ada");
    auto label = std::dynamic_pointer_cast<QuorvanePlatform::Label>(hosting->view());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Ada");
}

TEST_F(ViewControllerTest, AnAlertDismissesItselfThenRunsTheTappedActionsHandler) {
    auto alert = std::make_shared<AlertController>(std::nullopt, "Sure?");
    std::vector<std::string> ran;
    alert->addAction({"Disconnect", AlertAction::Style::default_,
                      [&] { ran.push_back(root->presentedViewController() ? "still shown" : "dismissed first"); }});
    alert->addAction({"Cancel", AlertAction::Style::cancel, nullptr});
    root->present(alert, true);
    ASSERT_EQ(alert->actions().size(), 2u);
    EXPECT_EQ(alert->actions()[1].style, AlertAction::Style::cancel);
    EXPECT_EQ(alert->title(), std::nullopt);
    EXPECT_EQ(alert->message(), "Sure?");

    // A tap by title returns true when an action has that title.
    EXPECT_TRUE(alert->tapAction("Disconnect"));
    EXPECT_EQ(ran, (std::vector<std::string>{"dismissed first"}));
    // There are only two actions, so index 5 finds none; "Accept" matches no title either.
    EXPECT_FALSE(alert->tapAction(5));
    EXPECT_FALSE(alert->tapAction("Accept"));

    // Its buttons are real: a touch on "Cancel" dismisses it and runs nothing.
    root->present(alert, false);
    // Layout gives the buttons their frames before their centre is computed.
    alert->view()->layoutIfNeeded();
    std::shared_ptr<QuorvanePlatform::Button> cancel;
    // The buttons sit two levels down, among the subviews of the alert view's own subviews.
    for (const auto& card : alert->view()->subviews()) {
        for (const auto& subview : card->subviews()) {
            auto button = std::dynamic_pointer_cast<QuorvanePlatform::Button>(subview);
            if (button && button->currentTitle() == "Cancel") cancel = button;
        }
    }
    ASSERT_TRUE(cancel);
    // convert returns an empty optional when the views share no ancestor; here the result is the
    // button's centre in window coordinates.
    auto center = cancel->convert(QuorvanePlatform::Point{cancel->bounds().midX(), cancel->bounds().midY()}, *window);
    ASSERT_TRUE(center);
    auto touch = std::make_shared<QuorvanePlatform::Touch>("finger", QuorvanePlatform::TouchPhase::began, *center);
    // A began touch followed by an ended touch at the same point acts as a tap.
    window->sendEvent(QuorvanePlatform::Event({touch}));
    touch->update(QuorvanePlatform::TouchPhase::ended, *center);
    window->sendEvent(QuorvanePlatform::Event({touch}));
    EXPECT_EQ(root->presentedViewController(), nullptr);
    // Still one entry: Cancel's null handler ran nothing.
    EXPECT_EQ(ran.size(), 1u);
}

}  // namespace
