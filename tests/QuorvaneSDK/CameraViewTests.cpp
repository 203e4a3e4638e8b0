// A video tile: its video view per track, its spinner, the upper button row built and removed with
// the expanded mark, and full-screen mode with its lower row above the safe area.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "QuorvaneSDK/UI/CameraView.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/ui/Control.h"
#include "platform/ui/Window.h"
#include "tests/support/MainLoopTest.h"

using namespace QuorvaneSDK;
using namespace std::chrono_literals;
using QuorvanePlatform::Rect;
using QuorvanePlatform::VideoTrack;
using QuorvanePlatform::ViewColor;
using ScaleMode = QuorvanePlatform::VideoView::VideoScaleMode;

namespace {

// Fixture for each camera-tile test: a 390 by 844 window and a 304 by 304 tile at (20, 500) placed
// in it, all driven by the base fixture's `loop`.
class CameraViewTest : public test_support::MainLoopTest {
protected:
    // The base SetUp runs first. The 47 top and 34 bottom insets are what the full-screen test
    // later finds: the upper row's top constant of 47, and the lower row sitting 34 above the
    // window's bottom.
    void SetUp() override {
        MainLoopTest::SetUp();
        // A phone-sized window with a notch and a home indicator.
        window->setWindowSafeAreaInsets({47, 0, 34, 0});
        window->addSubview(tile);
    }
    // Builds a state that has only an image symbol and a white tint. When `taps` is given, tapping
    // a button in this state appends the symbol, so a test can read the order of taps. With null
    // `taps` the action does nothing.
    static TwoStatesButton::ButtonState state(std::string symbol, std::vector<std::string>* taps = nullptr) {
        return {std::nullopt, symbol, ViewColor::whiteColor(), std::nullopt, [taps, symbol](TwoStatesButton&) {
                    if (taps) taps->push_back(symbol);
                }};
    }
    // 300 ms is the upper row's whole fade-out: at 299 ms the row is still attached, and 1 ms
    // later it is gone.
    void fade() { loop.runFor(300ms); }

    std::shared_ptr<QuorvanePlatform::Window> window =
        std::make_shared<QuorvanePlatform::Window>(Rect{{0, 0}, {390, 844}});
    // A 304-point square puts the spinner's centre at (152, 152) and the upper row at x = 304 - 8
    // - 104 = 192.
    std::shared_ptr<CameraView> tile = CameraView::make({{20, 500}, {304, 304}});
};

// Follows one tile through its track changes. Clearing a track that was never set creates nothing.
// The first track adds a view that fills the tile with clear background and `fill` scaling, and
// stops and hides the spinner. Another track reuses that view, clearing removes it, and a later
// track builds a new one while the spinner stays stopped.
TEST_F(CameraViewTest, ATileShowsItsTracksVideoAndGoesGreyWithoutOne) {
    auto spinner = tile->loadingIndicator();
    ASSERT_TRUE(spinner);
    EXPECT_EQ(tile->backgroundColor(), ViewColor::lightGrayColor());
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_EQ(spinner->color(), ViewColor::whiteColor());
    EXPECT_EQ(spinner->center(), (QuorvanePlatform::Point{152, 152}));

    tile->setTrack(std::nullopt);
    EXPECT_FALSE(tile->videoView()) << "no track on a tile that never had one changes nothing";
    EXPECT_TRUE(spinner->isAnimating());

    tile->setTrack(VideoTrack{"camera-1"});
    auto video = tile->videoView();
    ASSERT_TRUE(video);
    EXPECT_EQ(video->superview(), tile);
    EXPECT_EQ(video->frame(), (Rect{{0, 0}, {304, 304}}));
    EXPECT_EQ(video->videoScaleMode(), ScaleMode::fill);
    EXPECT_EQ(video->backgroundColor(), ViewColor::clearColor());
    EXPECT_EQ(video->track(), VideoTrack{"camera-1"});
    EXPECT_FALSE(spinner->isAnimating());
    EXPECT_TRUE(spinner->isHidden());

    tile->setTrack(VideoTrack{"camera-2"});
    EXPECT_EQ(tile->videoView(), video);
    EXPECT_EQ(video->track(), VideoTrack{"camera-2"});

    tile->setTrack(std::nullopt);
    EXPECT_FALSE(tile->videoView());
    EXPECT_FALSE(video->superview());

    tile->setTrack(VideoTrack{"camera-3"});
    ASSERT_TRUE(tile->videoView());
    EXPECT_NE(tile->videoView(), video) << "a later track gets a new video view";
    EXPECT_FALSE(spinner->isAnimating()) << "the spinner does not come back";

    // The video view follows a frame change only after a layout pass.
    tile->setFrame({{0, 0}, {200, 100}});
    tile->layoutIfNeeded();
    EXPECT_EQ(tile->videoView()->frame(), (Rect{{0, 0}, {200, 100}}));
}

// Each CameraViewButton gives one arranged button. An empty state list gives a zero-sized plain
// Button. One state gives a 48 by 48 TwoStatesButton rounded to 24, half its side. The third
// entry, with the false flag, has corner radius 0 and keeps only two of its three states.
TEST_F(CameraViewTest, ButtonsAreMadeFromTheirStates) {
    std::vector<std::string> taps;
    tile->setButtons({
        CameraViewButton{{}, true},
        CameraViewButton{{state("camera.rotate", &taps)}, true},
        CameraViewButton{{state("first", &taps), state("second", &taps), state("ignored", &taps)}, false},
    });
    tile->setIsExpanded(true);
    auto row = tile->actionButtonsStack();
    ASSERT_TRUE(row);
    auto buttons = row->arrangedSubviews();
    ASSERT_EQ(buttons.size(), 3u);

    EXPECT_FALSE(std::dynamic_pointer_cast<TwoStatesButton>(buttons[0])) << "an empty config gives a plain button";
    EXPECT_TRUE(std::dynamic_pointer_cast<QuorvanePlatform::Button>(buttons[0]));
    EXPECT_EQ(buttons[0]->frame().size, (QuorvanePlatform::Size{}));

    auto single = std::dynamic_pointer_cast<TwoStatesButton>(buttons[1]);
    ASSERT_TRUE(single);
    EXPECT_EQ(single->frame().size, (QuorvanePlatform::Size{48, 48}));
    EXPECT_EQ(single->layer().cornerRadius(), 24);
    ASSERT_TRUE(single->configuration());
    EXPECT_EQ(single->configuration()->imagePadding, 0);
    // A single-state button keeps its one image however often it is tapped, and its action still
    // runs on every tap.
    for (int tapCount = 0; tapCount < 3; ++tapCount) {
        single->sendActions(QuorvanePlatform::ControlEvent::touchUpInside);
        EXPECT_EQ(single->currentStateImage()->name(), "camera.rotate");
    }

    auto pair = std::dynamic_pointer_cast<TwoStatesButton>(buttons[2]);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->states().size(), 2u);
    EXPECT_EQ(pair->layer().cornerRadius(), 0);
    // The first tap runs the "first" action and the second tap runs "second". "ignored" never
    // appears because the button keeps only two states.
    pair->sendActions(QuorvanePlatform::ControlEvent::touchUpInside);
    pair->sendActions(QuorvanePlatform::ControlEvent::touchUpInside);
    EXPECT_EQ(taps, (std::vector<std::string>{"camera.rotate", "camera.rotate", "camera.rotate", "first", "second"}));
}

// Repeated expanding does not build a second row. Two 48-point buttons with spacing 8 give the row
// a width of 104. With the 8-point insets that puts it at x = 304 - 8 - 104 = 192, y = 8.
TEST_F(CameraViewTest, TheUpperRowLivesWhileExpandedAtTheTopRightAndFadesInAndOut) {
    tile->setButtons({CameraViewButton{{state("a")}, true}, CameraViewButton{{state("b")}, true}});
    tile->setIsExpanded(true);
    auto row = tile->actionButtonsStack();
    ASSERT_TRUE(row);
    tile->setIsExpanded(true);
    EXPECT_EQ(tile->actionButtonsStack(), row) << "built once";
    int rows = 0;
    for (const auto& view : tile->subviews())
        rows += std::dynamic_pointer_cast<QuorvanePlatform::StackView>(view) != nullptr;
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(row->alpha(), 1);
    EXPECT_EQ(row->spacing(), 8);
    EXPECT_EQ(row->alignment(), QuorvanePlatform::StackView::Alignment::trailing);
    EXPECT_EQ(row->frame(), (Rect{{304 - 8 - 104, 8}, {104, 48}}));
    EXPECT_EQ(tile->stackTopAnchorConstraint()->constant(), 8);
    EXPECT_EQ(tile->stackRightAnchorConstraint()->constant(), 8);

    // Collapsing sets alpha to 0 at once, but the row keeps its superview until the 300 ms fade
    // completes.
    tile->setIsExpanded(false);
    loop.runFor(299ms);
    EXPECT_EQ(row->superview(), tile) << "it stays while it fades";
    EXPECT_EQ(row->alpha(), 0);
    loop.runFor(1ms);
    EXPECT_FALSE(row->superview());
    EXPECT_FALSE(tile->actionButtonsStack());

    // A new row follows the tile's right edge.
    tile->setIsExpanded(true);
    // The rebuilt row is laid out against the new width: x = 200 - 8 - 104 = 88.
    tile->setFrame({{0, 0}, {200, 200}});
    tile->layoutIfNeeded();
    EXPECT_EQ(tile->actionButtonsStack()->frame(), (Rect{{200 - 8 - 104, 8}, {104, 48}}));
}

// The row is removed when its fade completes, even after the fade animation is cut short at 100
// ms.
TEST_F(CameraViewTest, TheUpperRowGoesWhenItsFadeEndsEvenInterruptedAndComesBackWhenExpandedMeanwhile) {
    tile->setButtons({CameraViewButton{{state("a")}, true}});
    tile->setIsExpanded(true);
    auto row = tile->actionButtonsStack();
    tile->setIsExpanded(false);
    loop.runFor(100ms);
    // Removing the animations does not cancel the removal: the row is still gone once the
    // remaining time runs.
    row->layer().removeAllAnimations();
    fade();
    EXPECT_FALSE(row->superview()) << "an interrupted fade removes the row as well";
    EXPECT_FALSE(tile->actionButtonsStack());
    tile->setIsExpanded(true);
    ASSERT_TRUE(tile->actionButtonsStack()) << "and a new one can be built";

    // Expanded again while the row fades out: the faded row goes and a visible one replaces it.
    row = tile->actionButtonsStack();
    // Expanding 100 ms into a fade-out does not revive the fading row. It is still removed, and a
    // separate row with alpha 1 takes its place.
    tile->setIsExpanded(false);
    loop.runFor(100ms);
    tile->setIsExpanded(true);
    fade();
    auto rebuilt = tile->actionButtonsStack();
    ASSERT_TRUE(rebuilt);
    EXPECT_NE(rebuilt, row);
    EXPECT_FALSE(row->superview());
    EXPECT_EQ(rebuilt->alpha(), 1);
}

// Full-screen mode switches the video to `fit` on a black background and hides the upper row with
// alpha 0. The row's top constant becomes the window's 47-point inset and its right constant
// becomes 0.
TEST_F(CameraViewTest, FullScreenLetterboxesOnBlackWithTheLowerRowAboveTheHomeIndicator) {
    tile->setTrack(VideoTrack{"camera"});
    tile->setButtons({CameraViewButton{{state("a")}, true}});
    tile->setFullscreenButtons({CameraViewButton{{state("flip")}, true}, CameraViewButton{{state("leave")}, true}});
    tile->setIsExpanded(true);
    tile->setFrame(window->bounds());
    tile->setVideoViewFullscreenMode(true);
    tile->applyFullscreenMode();

    EXPECT_EQ(tile->videoView()->videoScaleMode(), ScaleMode::fit);
    EXPECT_EQ(tile->backgroundColor(), ViewColor::blackColor());
    EXPECT_EQ(tile->actionButtonsStack()->alpha(), 0);
    EXPECT_EQ(tile->stackTopAnchorConstraint()->constant(), 47);
    EXPECT_EQ(tile->stackRightAnchorConstraint()->constant(), 0);
    auto lower = tile->fullscreenActionButtonsStack();
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->alignment(), QuorvanePlatform::StackView::Alignment::center);
    // The lower row holds two 58-point buttons with 8 spacing, so its width is 124. It is centred
    // on x = 195, half of 390, and its bottom sits at 844 - 34, which gives y = 752. Each button
    // is rounded to 29, half its side.
    double width = 2 * 58 + 8;
    EXPECT_EQ(lower->frame(), (Rect{{195 - width / 2, 844 - 34 - 58}, {width, 58}}));
    ASSERT_EQ(lower->arrangedSubviews().size(), 2u);
    EXPECT_EQ(lower->arrangedSubviews()[1]->layer().cornerRadius(), 29);

    // Entering again replaces the lower row instead of stacking a second one.
    tile->applyFullscreenMode();
    // Counts stack views other than the upper row. The count is 1 and the old lower row has no
    // superview, so applying the mode again swapped the row instead of adding one.
    int lowerRows = 0;
    for (const auto& view : tile->subviews()) {
        auto row = std::dynamic_pointer_cast<QuorvanePlatform::StackView>(view);
        lowerRows += row && row != tile->actionButtonsStack();
    }
    EXPECT_EQ(lowerRows, 1);
    EXPECT_FALSE(lower->superview());

    // Leaving full screen restores `fill`, the grey background, alpha 1 and the 8-point top
    // constant, and drops the lower row.
    tile->setVideoViewFullscreenMode(false);
    tile->applyFullscreenMode();
    EXPECT_EQ(tile->videoView()->videoScaleMode(), ScaleMode::fill);
    EXPECT_EQ(tile->backgroundColor(), ViewColor::lightGrayColor());
    EXPECT_FALSE(tile->fullscreenActionButtonsStack());
    EXPECT_EQ(tile->actionButtonsStack()->alpha(), 1);
    EXPECT_EQ(tile->stackTopAnchorConstraint()->constant(), 8);
}

}  // namespace
