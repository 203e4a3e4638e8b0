/*
 * Tests how a Screen's bounds are worked out and passed to windows that fill the screen. A fixture
 * connects a fresh scene on its own screen to the shared Application and gives it one filling
 * window. With no bounds set, the screen is the union of its scene's other windows: it updates
 * when a window is added or removed and, for a resize, on the next run-loop pass. Bounds that are
 * set override the union until nullopt clears them. The last case ties the application's scale to
 * the main screen's and checks that a scale of 0 is ignored.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/dispatch/RunLoop.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"

using QuorvanePlatform::Rect;

namespace {

// A scene of its own screen, connected for the test, with a window that fills the screen.
class PlatformScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        application.connectScene(scene);
        // Set before the window joins the scene, so it takes the screen's bounds as its frame on
        // joining, as the late window later shows.
        filling->setFillsScreen(true);
        filling->setWindowScene(scene);
    }
    void TearDown() override {
        application.disconnectScene(*scene);
        // Drains the shared main loop so nothing this test queued runs during the next test.
        loop.runUntilIdle();
    }

    std::shared_ptr<QuorvanePlatform::Window> addWindow(Rect frame) {
        auto window = std::make_shared<QuorvanePlatform::Window>(frame);
        window->setWindowScene(scene);
        return window;
    }

    // These objects are process-wide and shared by every test; only screen, scene and filling are
    // new for each test.
    QuorvanePlatform::RunLoop& loop = QuorvanePlatform::RunLoop::main();
    QuorvanePlatform::Application& application = QuorvanePlatform::Application::shared();
    std::shared_ptr<QuorvanePlatform::Screen> screen = std::make_shared<QuorvanePlatform::Screen>();
    std::shared_ptr<QuorvanePlatform::WindowScene> scene = std::make_shared<QuorvanePlatform::WindowScene>(screen);
    std::shared_ptr<QuorvanePlatform::Window> filling = std::make_shared<QuorvanePlatform::Window>();
};

TEST_F(PlatformScreenTest, AScreenWithoutGivenBoundsIsWhatTheOtherWindowsCoverAndFollowsThem) {
    // With no other window yet, the screen and the filling window both have the empty rect.
    EXPECT_EQ(screen->bounds(), Rect{});
    EXPECT_EQ(filling->frame(), Rect{});

    auto host = addWindow({{0, 0}, {390, 844}});
    EXPECT_EQ(screen->bounds(), (Rect{{0, 0}, {390, 844}}));
    EXPECT_EQ(filling->frame(), (Rect{{0, 0}, {390, 844}}));

    // A resize reaches the screen with the next layout pass.
    host->setFrame({{0, 0}, {844, 390}});
    loop.runUntilIdle();
    EXPECT_EQ(filling->frame(), (Rect{{0, 0}, {844, 390}}));

    auto sheet = addWindow({{100, 300}, {844, 200}});
    // The union of host and sheet: the sheet reaches x 100+844=944 and y 300+200=500, and the host
    // keeps the origin at 0,0.
    EXPECT_EQ(filling->frame(), (Rect{{0, 0}, {944, 500}}));
    scene->removeWindow(*sheet);
    // Removing a window updates the filling frame at once, with no pump needed.
    EXPECT_EQ(filling->frame(), (Rect{{0, 0}, {844, 390}}));

    // A window of another screen's scene counts for that screen only.
    auto other = std::make_shared<QuorvanePlatform::WindowScene>();
    application.connectScene(other);
    auto elsewhere = std::make_shared<QuorvanePlatform::Window>(Rect{{0, 0}, {1000, 1000}});
    elsewhere->setWindowScene(other);
    EXPECT_EQ(filling->frame(), (Rect{{0, 0}, {844, 390}}));
    // Disconnected so the other scene does not stay in the shared application after the test.
    application.disconnectScene(*other);
}

TEST_F(PlatformScreenTest, GivenBoundsAreTheScreensWhateverTheWindowsCover) {
    auto host = addWindow({{0, 0}, {200, 200}});
    // Set bounds replace the 200 by 200 that the host covers, and they reach the filling window
    // without a pump.
    screen->setBounds(Rect{{0, 0}, {390, 844}});
    EXPECT_EQ(filling->frame(), (Rect{{0, 0}, {390, 844}}));
    host->setFrame({{0, 0}, {100, 100}});
    loop.runUntilIdle();
    // Shrinking the host while bounds are set leaves the filling frame unchanged.
    EXPECT_EQ(filling->frame(), (Rect{{0, 0}, {390, 844}}));

    screen->setBounds(Rect{{0, 0}, {844, 390}});
    EXPECT_EQ(filling->frame(), (Rect{{0, 0}, {844, 390}}));
    auto late = std::make_shared<QuorvanePlatform::Window>();
    late->setFillsScreen(true);
    late->setWindowScene(scene);
    // A new window that fills the screen takes the current bounds as soon as it joins the scene.
    EXPECT_EQ(late->frame(), (Rect{{0, 0}, {844, 390}}));

    // Taken back, the screen is again what the windows cover.
    screen->setBounds(std::nullopt);
    // The host was shrunk to 100 by 100 earlier, and once bounds are cleared the screen follows
    // that union.
    EXPECT_EQ(filling->frame(), (Rect{{0, 0}, {100, 100}}));
}

TEST_F(PlatformScreenTest, TheApplicationsScaleIsTheMainScreens) {
    // A scene made without a screen uses Screen::main().
    EXPECT_EQ(QuorvanePlatform::WindowScene().screen(), QuorvanePlatform::Screen::main());
    application.setScreenScale(3);
    EXPECT_EQ(QuorvanePlatform::Screen::main()->scale(), 3);
    application.setScreenScale(0);
    // A scale of 0 is ignored, so the scale stays at 3.
    EXPECT_EQ(application.screenScale(), 3);
    // Set back to 1 so the shared application does not keep scale 3 for later tests.
    application.setScreenScale(1);
}

}  // namespace
