// The agent's drawing layer: where the cursor and its name go, when each mark leaves on the main
// run loop's manual clock, how strokes draw, and that no mark takes a touch.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "QuorvaneSDK/UI/AgentDrawingView.h"
#include "QuorvaneSDK/UI/PassthroughView.h"
#include "QuorvaneSDK/UI/PassthroughWindow.h"
#include "QuorvaneSDK/UI/PulseView.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/ui/Application.h"
#include "platform/ui/Image.h"
#include "tests/support/MainLoopTest.h"

using namespace QuorvaneSDK;
using namespace std::chrono_literals;
using QuorvanePlatform::Point;
using QuorvanePlatform::Rect;

namespace {

// A drawing layer over a 390 x 844 screen, with the main run loop on a manual clock.
class AgentDrawingViewTest : public test_support::MainLoopTest {
protected:
    // Drops the fixture's reference to the drawing view before the base teardown runs, so the view
    // and anything it still holds go away while the main-loop fixture is still in place.
    void TearDown() override {
        drawing.reset();
        MainLoopTest::TearDown();
    }

    // Looks only at the drawing view's direct subviews and adds one for each that the predicate
    // accepts, so marks nested deeper are never counted.
    std::size_t count(const auto& predicate) const {
        std::size_t found = 0;
        for (const auto& view : drawing->subviews()) found += predicate(*view) ? 1 : 0;
        return found;
    }
    // Counts every HighlightView still attached, including strokes that have already left
    // currentHighlights but are still fading out.
    std::size_t strokesShown() const {
        return count(
            [](const QuorvanePlatform::View& view) { return dynamic_cast<const HighlightView*>(&view) != nullptr; });
    }
    std::size_t pulsesShown() const {
        return count(
            [](const QuorvanePlatform::View& view) { return dynamic_cast<const PulseView*>(&view) != nullptr; });
    }

    // Each test gets a fresh view covering a 390 x 844 area at the origin.
    std::shared_ptr<AgentDrawingView> drawing = std::make_shared<AgentDrawingView>(Rect{{0, 0}, {390, 844}});
};

// Reads the 32-bit word for column x of row y: the row starts y * stride bytes in, and each pixel
// takes 4 bytes. For example, (50, 20) is at byte 20 * stride + 200. There is no bounds check, so
// callers keep x and y inside the image.
std::uint32_t pixelAt(const QuorvanePlatform::Image& image, int x, int y) {
    return *reinterpret_cast<const std::uint32_t*>(image.pixels() + y * image.stride() + x * 4);
}

// The cursor's frame origin is the given point, so its tip sits at (100, 200). The label is offset
// by (10, 14), which puts it at (110, 214).
TEST_F(AgentDrawingViewTest, PutsTheCursorsTipOnThePointAndItsNameJustBelowRight) {
    drawing->updateCursor("Ann Agent", 100, 200);

    auto cursor = drawing->cursorView();
    auto label = drawing->cursorTextView();
    ASSERT_TRUE(cursor);
    ASSERT_TRUE(label);
    EXPECT_EQ(cursor->frame(), (Rect{{100, 200}, {12, 16}}));
    EXPECT_EQ(cursor->superview(), drawing);
    EXPECT_EQ(label->frame().origin, (Point{110, 214}));
    EXPECT_EQ(label->text(), "Ann Agent");
    auto font = QuorvanePlatform::Font::systemFont(12);
    // The label is 6 points wider than the name's width and 4 points taller than one line of the
    // 12-point system font.
    EXPECT_EQ(label->frame().size, (QuorvanePlatform::Size{font.width("Ann Agent") + 6, font.lineHeight() + 4}));
    EXPECT_FALSE(label->isUserInteractionEnabled());
    // The cursor lies above its label.
    EXPECT_EQ(drawing->subviews(), (std::vector<std::shared_ptr<QuorvanePlatform::View>>{label, cursor}));

    // The arrow fits a 12 x 16 box. It starts and ends at the tip (0, 0), and quad curves round
    // its two lower corners.
    QuorvanePlatform::BezierPath arrow;
    arrow.move({0, 0});
    arrow.addLine({12, 10});
    arrow.addQuadCurve({10, 12}, {12, 12});
    arrow.addLine({4, 16});
    arrow.addQuadCurve({2, 14}, {2, 16});
    arrow.addLine({0, 0});
    arrow.close();
    EXPECT_EQ(cursor->shapeLayer().path, arrow);

    // Moving by (10, 10) reuses the same cursor view and shifts the label by the same amount, to
    // (120, 224). The count of two subviews shows that no duplicate mark is added.
    drawing->updateCursor("Ann Agent", 110, 210);
    EXPECT_EQ(drawing->cursorView(), cursor);
    EXPECT_EQ(cursor->frame().origin, (Point{110, 210}));
    EXPECT_EQ(label->frame().origin, (Point{120, 224}));
    EXPECT_EQ(drawing->subviews().size(), 2u);
}

// A missing name adds the cursor alone, with no label view at all.
TEST_F(AgentDrawingViewTest, ACursorWithoutANameHasNoLabel) {
    drawing->updateCursor(std::nullopt, 100, 200);
    EXPECT_TRUE(drawing->cursorView());
    EXPECT_FALSE(drawing->cursorTextView());
    EXPECT_EQ(drawing->subviews().size(), 1u);
}

TEST_F(AgentDrawingViewTest, TheCursorStaysWhileItMovesAndItsNameLeavesAfterTwoSeconds) {
    drawing->updateCursor("Ann", 10, 10);  // t = 0
    auto label = drawing->cursorTextView();
    // These moves land every 500 ms up to t = 1.5. They show that moving the cursor does not
    // restart the label's two-second time.
    for (int move = 1; move <= 3; ++move) {  // t = 0.5, 1.0, 1.5
        runFor(500ms);
        drawing->updateCursor("Ann", 10 + move, 10);
    }
    runFor(490ms);  // t = 1.99
    EXPECT_EQ(label->superview(), drawing) << "the name fades from 1 s to 2 s";
    runFor(10ms);  // t = 2.0
    EXPECT_FALSE(label->superview());
    EXPECT_FALSE(drawing->cursorTextView());

    // While this cursor stays, further updates with the same name do not bring the label back.
    drawing->updateCursor("Ann", 20, 10);  // the cursor is still shown: no new name
    auto cursor = drawing->cursorView();
    ASSERT_TRUE(cursor);
    EXPECT_FALSE(drawing->cursorTextView());
    runFor(1290ms);  // t = 3.29
    EXPECT_EQ(cursor->superview(), drawing) << "the cursor fades from 3.0 s to 3.3 s";
    runFor(10ms);  // t = 3.3: 1.3 s after the last move
    EXPECT_FALSE(cursor->superview());
    EXPECT_FALSE(drawing->cursorView());
    EXPECT_TRUE(drawing->subviews().empty());

    // Once the cursor has gone, the next update builds a new cursor view, and a new label comes
    // with it.
    drawing->updateCursor("Ann", 30, 10);
    EXPECT_TRUE(drawing->cursorView());
    EXPECT_NE(drawing->cursorView(), cursor);
    EXPECT_TRUE(drawing->cursorTextView()) << "a new cursor brings its name again";
}

// The first click's disc is 14 x 14 and centred on the point: 50 - 7 = 43 and 60 - 7 = 53. Its
// corner radius of 7 is half the side, which makes it round. Its transform and alpha already read
// as the animation's end values, scale 8 and alpha 0. Each pulse leaves 0.5 s after its own
// showClick, so the first goes at t = 0.5 and the second at t = 0.7.
TEST_F(AgentDrawingViewTest, AClickIsADiscThatGrowsAndFadesForHalfASecond) {
    drawing->showClick(50, 60);
    runFor(200ms);
    drawing->showClick(80, 90);
    ASSERT_EQ(pulsesShown(), 2u);
    // Index 0 is the first click, so the older pulse lies below the newer one.
    const auto& pulse = *drawing->subviews()[0];
    EXPECT_EQ(pulse.frame(), (Rect{{43, 53}, {14, 14}}));
    EXPECT_EQ(pulse.backgroundColor(), (QuorvanePlatform::ViewColor{0.56, 0.77, 0.54, 1.0}));
    EXPECT_EQ(pulse.layer().cornerRadius(), 7);
    EXPECT_TRUE(pulse.clipsToBounds());
    EXPECT_EQ(pulse.transform(), QuorvanePlatform::AffineTransform::scale(8, 8));
    EXPECT_EQ(pulse.alpha(), 0);

    runFor(290ms);  // t = 0.49
    EXPECT_EQ(pulsesShown(), 2u);
    runFor(10ms);  // t = 0.5: the first one ends, the second runs on
    EXPECT_EQ(pulsesShown(), 1u);
    runFor(200ms);
    EXPECT_EQ(pulsesShown(), 0u);
}

// The last new id is drawn at t = 1, so the highlights clear at t = 5. The update at t = 3 does
// not restart that time. The views then fade for 0.8 s and leave at t = 5.8, which is 4.8 s after
// t = 1.
TEST_F(AgentDrawingViewTest, HighlightsLeaveTogether4Point8SecondsAfterTheLastNewOne) {
    drawing->drawHighlight({"first", {{10, 10}, {20, 20}}});  // t = 0
    runFor(1s);
    drawing->drawHighlight({"second", {{30, 30}, {40, 40}}});  // t = 1
    runFor(2s);
    drawing->drawHighlight({"first", {{10, 10}, {20, 20}, {30, 20}}});  // t = 3: an update, no delay
    ASSERT_EQ(strokesShown(), 2u);
    // An updated stroke keeps its view and takes the new points. It draws 10 points wide at alpha
    // 0.8 across the whole bounds of the drawing view.
    auto first = drawing->currentHighlights().at("first");
    EXPECT_EQ(first->points(), (std::vector<Point>{{10, 10}, {20, 20}, {30, 20}}));
    EXPECT_EQ(first->lineWidth(), 10);
    EXPECT_EQ(first->highlightColor(), (QuorvanePlatform::ViewColor{0.56, 0.77, 0.54, 0.8}));
    EXPECT_EQ(first->frame(), drawing->bounds());

    // At t = 5 the map is empty, but the fading views are still subviews; strokesShown still
    // counts them below.
    runFor(2s);  // t = 5: the timer clears them; they fade
    EXPECT_TRUE(drawing->currentHighlights().empty());
    // Reusing the id "first" during the fade makes a separate view, which outlives the two fading
    // ones.
    drawing->drawHighlight({"first", {{1, 1}}});  // during the fade: a new stroke
    EXPECT_NE(drawing->currentHighlights().at("first"), first);
    EXPECT_EQ(strokesShown(), 3u);
    runFor(790ms);  // t = 5.79
    EXPECT_EQ(strokesShown(), 3u);
    runFor(10ms);  // t = 5.8
    EXPECT_EQ(strokesShown(), 1u);
    EXPECT_FALSE(first->superview());
}

// Clearing with nothing shown has no effect. Clearing at t = 1 cancels the timer from the draw at
// t = 0, which would have fired at t = 4. Stroke "b", drawn at t = 2, therefore lasts until t = 6,
// and at t = 5 the map still holds it.
TEST_F(AgentDrawingViewTest, ClearingStopsTheTimerSoALaterStrokeKeepsItsOwnFourSeconds) {
    drawing->clearHighlights();                           // nothing shown: nothing happens
    drawing->drawHighlight({"a", {{10, 10}, {20, 20}}});  // t = 0
    runFor(1s);
    drawing->clearHighlights();  // t = 1
    EXPECT_TRUE(drawing->currentHighlights().empty());
    runFor(1s);  // t = 2: the fade is over
    EXPECT_EQ(strokesShown(), 0u);
    drawing->drawHighlight({"b", {{10, 10}, {20, 20}}});
    runFor(3s);  // t = 5: past the first stroke's timer
    EXPECT_EQ(drawing->currentHighlights().size(), 1u);
    runFor(1s);  // t = 6
    EXPECT_TRUE(drawing->currentHighlights().empty());
}

// A single point draws no pixels along row 20 from x = 20 to 39. For the two-point line, width 10
// gives a half-width of 5. Row 16 is 4 from the centre and is covered; row 26 is 6 away and is
// not. The round cap covers (27, 20), which is 3 past the end. It misses (25, 15), which is about
// 7.1 from the end, although a square cap would cover that pixel.
TEST_F(AgentDrawingViewTest, AStrokeOfOnePointDrawsNothingAndOfTwoARoundCappedTenPointLine) {
    auto stroke = std::make_shared<HighlightView>(Rect{{0, 0}, {100, 40}});
    stroke->setLineWidth(10);
    stroke->setHighlightColor({0, 0, 1, 1});
    stroke->setPoints({{30, 20}});
    auto dot = stroke->renderImage(1);
    for (int x = 20; x < 40; ++x) EXPECT_EQ(pixelAt(*dot, x, 20), 0u) << "x " << x;

    stroke->setPoints({{30, 20}, {70, 20}});
    auto line = stroke->renderImage(1);
    EXPECT_EQ(pixelAt(*line, 50, 20), 0xFF0000FFu);
    EXPECT_EQ(pixelAt(*line, 50, 16), 0xFF0000FFu);  // within half the width
    EXPECT_EQ(pixelAt(*line, 50, 26), 0u);
    EXPECT_EQ(pixelAt(*line, 27, 20), 0xFF0000FFu);  // the round cap reaches past the end
    EXPECT_EQ(pixelAt(*line, 25, 15), 0u);           // but is round, not square
}

// The stroke is half transparent, so any overlap that blended twice would darken the pixels. Rows
// 20 and 17 lie within the 5-point half-width, and both must match a single pass exactly.
TEST_F(AgentDrawingViewTest, ALongStrokeCrossingItselfLooksAsOneTranslucentStroke) {
    auto stroke = std::make_shared<HighlightView>(Rect{{0, 0}, {100, 40}});
    stroke->setLineWidth(10);
    stroke->setHighlightColor({0, 0, 1, 0.5});
    stroke->setPoints({{20, 20}, {80, 20}});
    auto single = stroke->renderImage(1);
    // Back and forth over the same line, far more points than one piece of the drawing holds.
    std::vector<Point> points;
    // Even turns sit at x = 20 and odd turns at x = 80, so the 300 points retrace the same segment
    // 299 times.
    for (int turn = 0; turn < 300; ++turn) points.push_back({turn % 2 == 0 ? 20.0 : 80.0, 20});
    stroke->setPoints(points);
    auto repeated = stroke->renderImage(1);
    for (int x : {25, 50, 75}) {
        EXPECT_EQ(pixelAt(*repeated, x, 20), pixelAt(*single, x, 20)) << "x " << x;
        EXPECT_EQ(pixelAt(*repeated, x, 17), pixelAt(*single, x, 17)) << "x " << x;
    }
}

// The ids are s0 through s39, and the checks show the limit is 32. The eight oldest, s0 to s7, are
// evicted, and s8 is the oldest kept. Updating an existing id evicts nothing. The eviction log
// line appears once for all eight evictions.
TEST_F(AgentDrawingViewTest, AtMostThirtyTwoStrokesAreShownTheOldestMakingRoomWithOneLogLine) {
    QuorvaneSDKTests::LogCapture log;
    for (int index = 0; index < 40; ++index) drawing->drawHighlight({"s" + std::to_string(index), {{1, 1}, {2, 2}}});
    EXPECT_EQ(drawing->currentHighlights().size(), AgentDrawingView::maximumHighlights);
    EXPECT_EQ(strokesShown(), AgentDrawingView::maximumHighlights);
    EXPECT_FALSE(drawing->currentHighlights().contains("s7"));
    EXPECT_TRUE(drawing->currentHighlights().contains("s8"));
    EXPECT_TRUE(drawing->currentHighlights().contains("s39"));
    drawing->drawHighlight({"s8", {{1, 1}, {2, 2}, {3, 3}}});  // an update takes no room
    EXPECT_TRUE(drawing->currentHighlights().contains("s8"));
    EXPECT_EQ(log.count("highlights at once"), 1u);
}

// "Åsa " is four characters and five bytes, and the name repeats it past a million bytes. The
// label keeps 25 repeats, which is 100 characters, then adds an ellipsis. The cut is by
// characters, not bytes, so the last two-byte character is never split.
TEST_F(AgentDrawingViewTest, AMegabyteNameShowsOnlyItsFirstHundredCharacters) {
    std::string name;
    while (name.size() < 1'000'000) name += "\u00c5sa ";  // two-byte characters
    drawing->updateCursor(name, 100, 200);
    auto label = drawing->cursorTextView();
    ASSERT_TRUE(label);
    std::string expected;
    for (int index = 0; index < 25; ++index) expected += "\u00c5sa ";
    EXPECT_EQ(label->text(), expected + "\u2026");
    EXPECT_LT(label->frame().width(), 1000);
    EXPECT_TRUE(label->renderImage(1));
}

// An application window sits under an overlay window placed above alert level. The drawing view is
// inside the overlay's PassthroughView. The probe points hit the cursor, its label, the click
// pulse, the highlight and an empty spot, and each must reach the application's root view.
TEST_F(AgentDrawingViewTest, TouchesOnEveryMarkReachTheApplicationBelow) {
    auto scene = std::make_shared<QuorvanePlatform::WindowScene>();
    QuorvanePlatform::Application::shared().connectScene(scene);
    auto app = std::make_shared<QuorvanePlatform::Window>(Rect{{0, 0}, {390, 844}});
    app->setRootView(std::make_shared<QuorvanePlatform::View>());
    app->setWindowScene(scene);
    auto overlay = std::make_shared<PassthroughWindow>(Rect{{0, 0}, {390, 844}});
    overlay->setWindowLevel(QuorvanePlatform::WindowLevel::alert + 2000);
    overlay->setRootView(std::make_shared<PassthroughView>());
    overlay->setWindowScene(scene);
    overlay->rootView()->addSubview(drawing);

    drawing->updateCursor("A rather long agent name", 100, 200);
    drawing->showClick(300, 300);
    drawing->drawHighlight({"h", {{50, 500}, {250, 500}}});
    const Point onMarks[] = {{101, 203}, {140, 220}, {300, 300}, {150, 500}, {5, 5}};
    for (auto point : onMarks) {
        auto hit = QuorvanePlatform::Application::shared().hitTest(point);
        EXPECT_EQ(hit.window, app) << point.x << ", " << point.y;
        EXPECT_EQ(hit.view, app->rootView()) << point.x << ", " << point.y;
    }
    // Disconnects the scene from the shared Application so that it does not stay connected into
    // later tests.
    QuorvanePlatform::Application::shared().disconnectScene(*scene);
}

}  // namespace
