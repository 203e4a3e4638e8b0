// The pass-through window and view, the two-state button, the alerts, the colours from
// hexadecimal text and the interface's images.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "QuorvaneSDK/UI/AlertType.h"
#include "QuorvaneSDK/UI/HexColor.h"
#include "QuorvaneSDK/UI/PassthroughView.h"
#include "QuorvaneSDK/UI/PassthroughWindow.h"
#include "QuorvaneSDK/UI/TwoStatesButton.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/Bundle.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/ViewController.h"

using namespace QuorvaneSDK;
using QuorvanePlatform::Rect;
using QuorvanePlatform::ViewColor;

namespace {

// Fixture that connects a fresh window scene to the shared application before each test, so the
// test's windows can join that scene and be found through the application.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { QuorvanePlatform::Application::shared().connectScene(scene); }
    void TearDown() override {
        // Work queued on the main run loop, such as an alert scheduled by presentAlert, runs here
        // while the scene is still connected, so it does not carry over into the next test.
        QuorvanePlatform::RunLoop::main().runUntilIdle();
        QuorvanePlatform::Application::shared().disconnectScene(*scene);
        // The permission alert test installs translations on the process-wide main bundle, so they
        // are cleared after every test.
        QuorvanePlatform::Bundle::main().setLocalizedStrings({});
    }

    std::shared_ptr<QuorvanePlatform::WindowScene> scene = std::make_shared<QuorvanePlatform::WindowScene>();
};

TEST_F(SceneTest, APassThroughOverlayLetsTouchesOffItsSubviewsReachTheWindowBelow) {
    auto app = std::make_shared<QuorvanePlatform::Window>(Rect{{0, 0}, {390, 844}});
    app->setRootView(std::make_shared<QuorvanePlatform::View>());
    app->setWindowScene(scene);
    auto overlay = std::make_shared<PassthroughWindow>(Rect{{0, 0}, {390, 844}});
    // The overlay is raised above the alert level, so the application's hit test asks it before
    // the app window below.
    overlay->setWindowLevel(QuorvanePlatform::WindowLevel::alert + 2000);
    auto root = std::make_shared<PassthroughView>();
    overlay->setRootView(root);
    overlay->setWindowScene(scene);
    auto panel = std::make_shared<QuorvanePlatform::View>(Rect{{95, 700}, {200, 74}});
    root->addSubview(panel);
    // A full-size PassthroughView is added after the panel, so it lies on top of it; the touch on
    // the panel must still reach the panel and not stop on this view.
    auto drawing = std::make_shared<PassthroughView>(Rect{{0, 0}, {390, 844}});
    root->addSubview(drawing);

    // The pass-through root is expected to be transparent.
    EXPECT_EQ(root->backgroundColor(), ViewColor::clearColor());
    // (20, 20) is on no subview of the overlay, so the hit falls through the overlay's
    // pass-through views to the app window's root view.
    auto onEmptyArea = QuorvanePlatform::Application::shared().hitTest({20, 20});
    EXPECT_EQ(onEmptyArea.window, app);
    EXPECT_EQ(onEmptyArea.view, app->rootView());
    // (100, 710) lies inside the panel's frame, which spans x 95 to 295 and y 700 to 774.
    auto onPanel = QuorvanePlatform::Application::shared().hitTest({100, 710});
    EXPECT_EQ(onPanel.window, overlay);
    EXPECT_EQ(onPanel.view, panel);
}

// One row of the toggle table: the button's setup before two taps, the action names those taps
// must run in order, and the index expected afterwards.
struct ToggleCase {
    const char* name;
    bool toggleEnabled;
    bool withDisabledState;
    bool disabled;
    int startIndex;
    std::vector<std::string> expectedActions;  // after two taps
    int expectedIndex;
};

TEST(TwoStatesButtonTests, ATapRunsTheShownStatesActionThenMovesOn) {
    // Traces: "two states" runs first, moves to 1, runs second, moves back to 0; with toggling off
    // the shown state's action runs each time and the index stays; a shown disabled state runs its
    // own action and keeps index 1; a disabled flag with no disabled state is ignored; a start
    // index of 5 ends with only "first" run and index 1.
    const ToggleCase cases[] = {
        {"two states", true, false, false, 0, {"first", "second"}, 0},
        {"switching off", false, false, false, 0, {"first", "first"}, 0},
        {"disabled state shown", true, true, true, 1, {"disabled", "disabled"}, 1},
        {"disabled state switched off", true, true, false, 1, {"second", "first"}, 1},
        {"disabled flag without a disabled state", true, false, true, 0, {"first", "second"}, 0},
        {"index outside the states", true, false, false, 5, {"first"}, 1},
    };
    for (const auto& testCase : cases) {
        std::vector<std::string> ran;
        // Each state shows a symbol named after it with ".fill" and records its name when run;
        // `ran` is fresh for each case and captured by reference, so every tap of that case lands
        // in it.
        auto state = [&ran](const char* name, ViewColor tint) {
            return TwoStatesButton::ButtonState{std::nullopt, std::string(name) + ".fill", tint,
                                                ViewColor::blackColor(),
                                                [&ran, name](TwoStatesButton&) { ran.push_back(name); }};
        };
        // Stays empty unless the case asks for a disabled state, so the button is built with or
        // without one.
        std::optional<TwoStatesButton::ButtonState> disabled;
        if (testCase.withDisabledState) disabled = state("disabled", ViewColor::whiteColor());
        auto button = std::make_shared<TwoStatesButton>(state("first", ViewColor::redColor()),
                                                        state("second", ViewColor::greenColor()), disabled,
                                                        Rect{{0, 0}, {32, 32}});
        button->setToggleEnabled(testCase.toggleEnabled);
        button->setIsDisabledState(testCase.disabled);
        button->setCurrentStateIndex(testCase.startIndex);
        // The taps are driven straight through toggle(), with no touch events.
        button->toggle();
        button->toggle();
        EXPECT_EQ(ran, testCase.expectedActions) << testCase.name;
        EXPECT_EQ(button->currentStateIndex(), testCase.expectedIndex) << testCase.name;
    }
}

TEST(TwoStatesButtonTests, ShowsTheLookOfItsStateAndAnswersTaps) {
    std::vector<std::string> ran;
    auto logo = QuorvanePlatform::ViewImage::named("logo_white");
    ASSERT_TRUE(logo);
    // The first state gives a symbol name but no image and no background; the second gives the
    // bundled logo image, a red tint and a green background.
    auto button = std::make_shared<TwoStatesButton>(
        TwoStatesButton::ButtonState{std::nullopt, "arrow.down.right.and.arrow.up.left", ViewColor::whiteColor(),
                                     std::nullopt, [&](TwoStatesButton&) { ran.push_back("minimise"); }},
        TwoStatesButton::ButtonState{logo, std::nullopt, ViewColor::redColor(), ViewColor::greenColor(),
                                     [&](TwoStatesButton&) { ran.push_back("restore"); }},
        std::nullopt, Rect{{0, 0}, {32, 32}});
    // At index 0 the button shows the first state's symbol, a clear background since that state
    // gives none, and that state's tint as both tint and title colour.
    EXPECT_EQ(button->currentImage()->name(), "arrow.down.right.and.arrow.up.left");
    EXPECT_EQ(button->backgroundColor(), ViewColor::clearColor());
    EXPECT_EQ(button->tintColor(), ViewColor::whiteColor());
    EXPECT_EQ(button->currentTitleColor(), ViewColor::whiteColor());

    // Setting the index directly changes the look to state 1 without running any action.
    button->setCurrentStateIndex(1);
    EXPECT_EQ(button->currentStateImage(), logo);
    EXPECT_EQ(button->currentImage(), logo);
    EXPECT_EQ(button->backgroundColor(), ViewColor::greenColor());
    EXPECT_EQ(button->tintColor(), ViewColor::redColor());

    // A touch that ends on the button is a tap.
    auto window = std::make_shared<QuorvanePlatform::Window>(Rect{{0, 0}, {100, 100}});
    window->addSubview(button);
    auto touch = std::make_shared<QuorvanePlatform::Touch>("finger", QuorvanePlatform::TouchPhase::began,
                                                           QuorvanePlatform::Point{10, 10});
    // The began and ended phases are sent as two events carrying the same touch; the end point
    // (12, 12) is still inside the 32 by 32 button.
    window->sendEvent(QuorvanePlatform::Event({touch}));
    touch->update(QuorvanePlatform::TouchPhase::ended, {12, 12});
    window->sendEvent(QuorvanePlatform::Event({touch}));
    // The tap runs the shown state's action (index 1, "restore") and then moves the index on to 0.
    EXPECT_EQ(ran, (std::vector<std::string>{"restore"}));
    EXPECT_EQ(button->currentStateIndex(), 0);
}

// Both names must load as bitmaps, not symbols, at least 32 wide; an unknown name gives an empty
// result.
TEST(InterfaceImagesTests, TheLogoAndTheScreenShareImageAreRealImagesOfTheSdk) {
    for (const char* name : {"logo_white", "screen_share"}) {
        auto image = QuorvanePlatform::ViewImage::named(name);
        ASSERT_TRUE(image) << name;
        EXPECT_FALSE(image->isSymbol());
        ASSERT_TRUE(image->bitmap()) << name;
        EXPECT_GE(image->size().width, 32) << name;
    }
    EXPECT_FALSE(QuorvanePlatform::ViewImage::named("no_such_image"));
}

TEST(HexColorTests, ReadsRGBAndARGBTextAndNeverFails) {
    // Reference colour for the six-digit forms, each channel as its byte over 255.
    const ViewColor panel{0x3b / 255.0, 0x46 / 255.0, 0x4c / 255.0, 1};
    struct Case {
        const char* text;
        ViewColor expected;
    };
    // Six digits read as RGB with alpha 1 and eight digits as alpha then RGB, with one optional
    // "#", surrounding whitespace and upper case accepted; any other length, such as "#fff", gives
    // the clear colour instead of failing.
    const Case cases[] = {
        {"#3b464c", panel},
        {"3B464C", panel},
        {"  #3b464c\n", panel},
        {"#803b464c", {0x3b / 255.0, 0x46 / 255.0, 0x4c / 255.0, 128 / 255.0}},
        {"#fff", ViewColor::clearColor()},
        {"", ViewColor::clearColor()},
        {"#3b464c0", ViewColor::clearColor()},
        {"##3b464c", ViewColor::clearColor()},           // seven characters after the first "#"
        {"3b46zz", {0, 0x3b / 255.0, 0x46 / 255.0, 1}},  // read up to the first non-digit
        {"zz3b46", {0, 0, 0, 1}},
        {"#f83502", {0xf8 / 255.0, 0x35 / 255.0, 0x02 / 255.0, 1}},
    };
    for (const auto& testCase : cases) { EXPECT_EQ(colorWithHex(testCase.text), testCase.expected) << testCase.text; }
}

// Permission alerts have a title, a message, an "Accept" button with no action and no second
// button; the end-of-session alert has no title, a "Disconnect" button holding the given callback,
// and "Cancel".
TEST(AlertContentTests, EachAlertHasItsTextsAndButtons) {
    auto microphone = alertContent(AlertType::microphoneDisabled());
    EXPECT_EQ(microphone.title, "Microphone Disabled");
    EXPECT_EQ(microphone.message, "Microphone access is disabled. Please enable it in Settings.");
    EXPECT_EQ(microphone.primaryButtonTitle, "Accept");
    EXPECT_FALSE(microphone.primaryAction);
    EXPECT_EQ(microphone.secondaryButtonTitle, std::nullopt);
    auto camera = alertContent(AlertType::cameraDisabled());
    EXPECT_EQ(camera.title, "Camera Disabled");
    EXPECT_EQ(camera.message, "Camera access is disabled. Please enable it in Settings.");
    // Any callback makes primaryAction non-empty; this one is never called here.
    auto end = alertContent(AlertType::endCoBrowse([] {}));
    EXPECT_EQ(end.title, std::nullopt);
    EXPECT_EQ(end.message, "Are you sure you want to end the CoBrowse Session?");
    EXPECT_EQ(end.primaryButtonTitle, "Disconnect");
    EXPECT_TRUE(end.primaryAction);
    EXPECT_EQ(end.secondaryButtonTitle, "Cancel");
}

// Fixture giving the scene a window whose root view controller can present, so presentAlert has
// somewhere to show its alert.
class PresentAlertTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        window->setRootViewController(root);
        window->setWindowScene(scene);
    }

    // The alert at the end of the root's presentation chain.
    std::shared_ptr<QuorvanePlatform::AlertController> shownAlert() {
        // Follows the presentation chain from the root to its last controller; null when nothing
        // is presented or that controller is not an alert.
        auto top = root->presentedViewController();
        while (top && top->presentedViewController()) top = top->presentedViewController();
        return std::dynamic_pointer_cast<QuorvanePlatform::AlertController>(top);
    }

    std::shared_ptr<QuorvanePlatform::Window> window =
        std::make_shared<QuorvanePlatform::Window>(Rect{{0, 0}, {390, 844}});
    std::shared_ptr<QuorvanePlatform::ViewController> root = std::make_shared<QuorvanePlatform::ViewController>();
};

TEST_F(PresentAlertTest, TheEndOfSessionAlertOffersDisconnectThenCancelAndOnlyDisconnectActs) {
    int disconnects = 0;
    // Each presentAlert call is followed by runUntilIdle before the alert is looked for.
    presentAlert(AlertType::endCoBrowse([&] { ++disconnects; }));
    QuorvanePlatform::RunLoop::main().runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), std::nullopt);
    EXPECT_EQ(alert->message(), "Are you sure you want to end the CoBrowse Session?");
    ASSERT_EQ(alert->actions().size(), 2u);
    EXPECT_EQ(alert->actions()[0].title, "Disconnect");
    // Both buttons use the default style, Disconnect first.
    EXPECT_EQ(alert->actions()[0].style, QuorvanePlatform::AlertAction::Style::default_);
    EXPECT_EQ(alert->actions()[1].title, "Cancel");
    EXPECT_EQ(alert->actions()[1].style, QuorvanePlatform::AlertAction::Style::default_);

    // Cancel dismisses the alert without calling the callback; a second alert is then shown to
    // check that Disconnect calls it exactly once.
    alert->tapAction("Cancel");
    EXPECT_EQ(disconnects, 0);
    EXPECT_FALSE(shownAlert());
    presentAlert(AlertType::endCoBrowse([&] { ++disconnects; }));
    QuorvanePlatform::RunLoop::main().runUntilIdle();
    shownAlert()->tapAction("Disconnect");
    EXPECT_EQ(disconnects, 1);
}

TEST_F(PresentAlertTest, APermissionAlertHasOneCancelButtonAndComesOnTopOfWhatIsPresented) {
    auto dialog = std::make_shared<QuorvanePlatform::ViewController>();
    // A dialog is already presented on the root, so the alert is expected on the dialog rather
    // than on the root.
    root->present(dialog, false);
    // Titles are looked up in the main bundle: the alert's title and "Accept" have entries and are
    // replaced, while the message has none and stays as it is.
    QuorvanePlatform::Bundle::main().setLocalizedStrings({{"Accept", "OK"}, {"Camera Disabled", "Kamera aus"}});
    presentAlert(AlertType::cameraDisabled());
    QuorvanePlatform::RunLoop::main().runUntilIdle();
    auto alert = std::dynamic_pointer_cast<QuorvanePlatform::AlertController>(dialog->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "Kamera aus");
    EXPECT_EQ(alert->message(), "Camera access is disabled. Please enable it in Settings.");
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions()[0].title, "OK");
    // The single button of a permission alert uses the cancel style.
    EXPECT_EQ(alert->actions()[0].style, QuorvanePlatform::AlertAction::Style::cancel);
}

// Three attempts, each missing one step less: no scene, a scene with no window, a window with no
// root view controller; each is expected to log an error line and show nothing.
TEST_F(SceneTest, AnAlertWithNowhereToShowIsDroppedWithAnErrorLine) {
    QuorvaneSDKTests::LogCapture log;
    auto& application = QuorvanePlatform::Application::shared();
    // The fixture's scene is disconnected to start from an application with no scene; it is
    // connected again below, so TearDown can still disconnect it.
    application.disconnectScene(*scene);
    ASSERT_TRUE(application.connectedScenes().empty());
    presentAlert(AlertType::microphoneDisabled());
    QuorvanePlatform::RunLoop::main().runUntilIdle();
    application.connectScene(scene);
    presentAlert(AlertType::microphoneDisabled());
    QuorvanePlatform::RunLoop::main().runUntilIdle();
    auto window = std::make_shared<QuorvanePlatform::Window>(Rect{{0, 0}, {390, 844}});
    window->setWindowScene(scene);
    presentAlert(AlertType::microphoneDisabled());
    QuorvanePlatform::RunLoop::main().runUntilIdle();
    // messages() drops the time, location and level mark, so only the texts are compared.
    EXPECT_EQ(log.messages(), (std::vector<std::string>{
                                  "Alert not shown: the application has no window scene",
                                  "Alert not shown: the window scene has no window",
                                  "Alert not shown: the first window has no root view controller",
                              }));
}

}  // namespace
