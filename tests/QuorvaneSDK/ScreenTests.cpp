/*
 * Tests Screen::captureScreenshot over windows added through the WindowSceneTest fixture: which
 * windows are kept, the frame size, the image's pixel scale and the window ids. A capture lists
 * each kept window with its level and image, and takes the frame size from the first kept window.
 * It leaves dataType, mergedData and areas empty. A skipped window is named by identifier and not
 * held. Capture yields nothing when the first connected scene is not a window scene.
 */
#include <gtest/gtest.h>

#include "WindowSceneFixture.h"
#include "platform/ui/Image.h"

namespace QuorvaneSDKTests {
namespace {

using QuorvaneSDK::Screenshot;

class ScreenTest : public WindowSceneTest {};

// The overlay at level 3000 is skipped by its identifier. The image is 390 x 844 pixels whatever
// application.screenScale() reports.
TEST_F(ScreenTest, LeavesOutTheOverlayWindowAndRendersAtOnePixelPerPointWhateverTheScreenScale) {
    addWindow({390, 844});
    auto overlay = addWindow({390, 844}, 3000);
    screen.setWindowToSkip(overlay->identifier());

    auto screenshot = screen.captureScreenshot();
    ASSERT_TRUE(screenshot);
    ASSERT_EQ(screenshot->windows.size(), 1u);
    EXPECT_EQ(screenshot->windows[0].windowLevel, 0);
    const auto& image = *screenshot->windows[0].image;
    EXPECT_EQ(image.size(), (QuorvanePlatform::Size{390, 844}));
    EXPECT_EQ(image.pixelWidth(), 390) << "at a screen scale of " << application.screenScale();
    EXPECT_EQ(image.pixelHeight(), 844);
    EXPECT_EQ(screenshot->size, (QuorvanePlatform::Size{390, 844}));
    EXPECT_EQ(screenshot->dataType, Screenshot::DataType{});
    EXPECT_EQ(screenshot->mergedData, std::nullopt);
    EXPECT_TRUE(screenshot->areas.empty());
}

// The frame size comes from the first window even though a later window sits at a higher level.
TEST_F(ScreenTest, TakesTheSizeOfTheFirstWindowWhateverTheLevels) {
    addWindow({390, 844});
    addWindow({300, 200}, 2000);  // an alert above the application

    auto screenshot = screen.captureScreenshot();
    ASSERT_TRUE(screenshot);
    ASSERT_EQ(screenshot->windows.size(), 2u);
    EXPECT_EQ(screenshot->windows[0].windowLevel, 0);
    EXPECT_EQ(screenshot->windows[1].windowLevel, 2000);
    EXPECT_EQ(screenshot->windows[1].image->size(), (QuorvanePlatform::Size{300, 200}));
    EXPECT_EQ(screenshot->size, (QuorvanePlatform::Size{390, 844}));
}

// After the skipped window is released, a new window at the same level is captured, and the weak
// pointer shows the skip held no reference to the old one.
TEST_F(ScreenTest, SkipsNothingOnceTheOverlayWindowIsReleased) {
    addWindow({390, 844});
    auto overlay = addWindow({390, 844}, 3000);
    std::weak_ptr<QuorvanePlatform::Window> weakOverlay = overlay;
    screen.setWindowToSkip(overlay->identifier());
    windows.pop_back();
    overlay.reset();
    EXPECT_TRUE(weakOverlay.expired());  // the skip does not hold the window

    addWindow({390, 844}, 3000);
    auto screenshot = screen.captureScreenshot();
    ASSERT_TRUE(screenshot);
    EXPECT_EQ(screenshot->windows.size(), 2u);
}

// Left out here are a hidden window, a window added without a root view (the false argument) and a
// root view with a zero frame. Their redacted views add no areas, so only the level-1 window
// remains and gives the size.
TEST_F(ScreenTest, LeavesOutHiddenWindowsAndWindowsWithoutARootViewOrWithNothingToDraw) {
    auto hidden = addWindow({390, 844}, 2);
    auto secret = std::make_shared<QuorvanePlatform::View>(QuorvanePlatform::Rect{{0, 0}, {50, 50}});
    secret->setTag(QuorvaneSDK::DataRedactionTag);
    hidden->rootView()->addSubview(secret);
    hidden->setHidden(true);
    auto bare = addWindow({390, 844}, 0, false);
    auto tagged = std::make_shared<QuorvanePlatform::View>(QuorvanePlatform::Rect{{0, 0}, {50, 50}});
    tagged->setTag(QuorvaneSDK::DataRedactionTag);
    bare->addSubview(tagged);
    auto empty = addWindow({390, 844});
    empty->rootView()->setFrame({{0, 0}, {0, 0}});
    addWindow({320, 480}, 1);

    auto screenshot = screen.captureScreenshot();
    ASSERT_TRUE(screenshot);
    ASSERT_EQ(screenshot->windows.size(), 1u);
    EXPECT_EQ(screenshot->windows[0].windowLevel, 1);
    EXPECT_EQ(screenshot->size, (QuorvanePlatform::Size{320, 480}));
    EXPECT_TRUE(screenshot->areas.empty());
}

// Skipping every window still yields a screenshot, with no windows and a 0 x 0 size, rather than
// nullopt.
TEST_F(ScreenTest, AScreenWithEveryWindowSkippedYieldsAnEmptyFrame) {
    auto only = addWindow({390, 844});
    screen.setWindowToSkip(only->identifier());
    auto screenshot = screen.captureScreenshot();
    ASSERT_TRUE(screenshot);
    EXPECT_TRUE(screenshot->windows.empty());
    EXPECT_EQ(screenshot->size, (QuorvanePlatform::Size{0, 0}));
}

// Ids are 36 characters long and differ between two captures of the same window.
TEST_F(ScreenTest, MakesFreshWindowIdsOnEveryCapture) {
    addWindow({390, 844});
    auto first = screen.captureScreenshot();
    auto second = screen.captureScreenshot();
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->windows.size(), 1u);
    ASSERT_EQ(second->windows.size(), 1u);
    EXPECT_EQ(first->windows[0].windowId.size(), 36u);
    EXPECT_NE(first->windows[0].windowId, second->windows[0].windowId);
}

// The scenes are disconnected at the end so the shared application is left without them for later
// tests.
TEST(ScreenWithoutWindowScene, CapturesNothing) {
    auto& application = QuorvanePlatform::Application::shared();
    QuorvaneSDK::Screen screen;
    EXPECT_EQ(screen.captureScreenshot(), std::nullopt) << "no scene";

    struct OtherScene final : QuorvanePlatform::Scene {};
    auto other = std::make_shared<OtherScene>();
    auto windowScene = std::make_shared<QuorvanePlatform::WindowScene>();
    application.connectScene(other);
    application.connectScene(windowScene);
    EXPECT_EQ(screen.captureScreenshot(), std::nullopt) << "the first scene shows no windows";
    application.disconnectScene(*other);
    application.disconnectScene(*windowScene);
}

}  // namespace
}  // namespace QuorvaneSDKTests
