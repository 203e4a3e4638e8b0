/*
 * Tests that redaction areas in a capture come from three sources: views tagged with
 * DataRedactionTag, DataRedaction containers placed in a window hierarchy, and developer
 * rectangles held in the shared DataRedactionEditor list. The fixture's capturedAreas takes a
 * screenshot from the WindowSceneTest screen and pairs each area with the index of the window
 * whose id it carries, so each expectation reads as (window index, frame). The tests check
 * conversion into window coordinates and the order of records. They also check that tagged views
 * and containers never stay in the shared list. The last test has the shared list take concurrent
 * writers while collections run.
 */
#include <gtest/gtest.h>

#include <thread>

#include "QuorvaneSDK/Capture/DataRedaction.h"
#include "QuorvaneSDK/QuorvaneCore.h"
#include "WindowSceneFixture.h"
#include "platform/foundation/Bundle.h"

namespace QuorvaneSDKTests {
namespace {

using QuorvanePlatform::Rect;
using QuorvanePlatform::View;
using QuorvaneSDK::DataRedaction;
using QuorvaneSDK::DataRedactionEditor;
using QuorvaneSDK::DataRedactionInformation;
using QuorvaneSDK::DataRedactionTag;
using QuorvaneSDK::Screenshot;
using Source = DataRedactionInformation::SourceType;

// Builds windows through WindowSceneTest and reads captures from its `screen`.
class DataRedactionTest : public WindowSceneTest {
protected:
    // The areas of the capture, each with the index of the window it covers.
    std::vector<std::pair<std::size_t, Rect>> capturedAreas() {
        auto screenshot = screen.captureScreenshot();
        EXPECT_TRUE(screenshot);
        std::vector<std::pair<std::size_t, Rect>> areas;
        // A failed capture is reported by the expectation above, and the test then sees no areas
        // at all.
        if (!screenshot) return areas;
        for (const auto& area : screenshot->areas) {
            // Rebuilding the area from its own windowId and frame and comparing catches any other
            // field that is set.
            EXPECT_EQ(area, QuorvaneSDK::SensitiveArea(area.windowId, area.frame));
            std::size_t index = 0;
            while (index < screenshot->windows.size() && screenshot->windows[index].windowId != area.windowId) ++index;
            // When no window matches, index equals windows.size(); the pair is still appended, so
            // the list comparison fails as well.
            EXPECT_LT(index, screenshot->windows.size()) << "an area of no captured window";
            areas.emplace_back(index, area.frame);
        }
        return areas;
    }

    // DataRedaction::make is given a factory that builds a plain View at the origin with the
    // requested size.
    static std::shared_ptr<DataRedaction> redactionOfSize(QuorvanePlatform::Size size) {
        return DataRedaction::make([size] { return std::make_shared<View>(Rect{{0, 0}, size}); });
    }
};

TEST_F(DataRedactionTest, ATaggedFieldInAScrolledContainerMovesWithTheScrollOffset) {
    auto root = addWindow({390, 844})->rootView();
    auto scroll = std::make_shared<View>(Rect{{0, 100}, {390, 600}});
    root->addSubview(scroll);
    auto field = std::make_shared<View>(Rect{{20, 400}, {200, 40}});
    field->setTag(DataRedactionTag);
    scroll->addSubview(field);
    // Scrolling moves the bounds origin to y 250, so the field's window y is 100 + 400 - 250 =
    // 250, and its x stays 0 + 20 = 20.
    scroll->setBounds({{0, 250}, {390, 600}});

    EXPECT_EQ(capturedAreas(), (std::vector<std::pair<std::size_t, Rect>>{{0, {{20, 250}, {200, 40}}}}));
}

TEST_F(DataRedactionTest, ATaggedContainerAndItsTaggedChildBothCountAfterEarlierRectangles) {
    // Appended to the static shared list before the window exists; the fixture is expected to
    // start it empty, since the assertion at the end counts one record.
    DataRedactionEditor::appendRedactions({{Source::Developer, {{1, 2}, {3, 4}}}});
    auto root = addWindow({390, 844})->rootView();
    auto container = std::make_shared<View>(Rect{{10, 10}, {300, 300}});
    container->setTag(DataRedactionTag);
    root->addSubview(container);
    auto child = std::make_shared<View>(Rect{{5, 5}, {50, 50}});
    child->setTag(DataRedactionTag);
    container->addSubview(child);

    auto records = screen.dataRedactionEditor.collectRedactions(*root);
    // Tagged views come first in hierarchy order, the child converted through its container (10 +
    // 5 = 15), and appended records follow.
    EXPECT_EQ(records, (std::vector<DataRedactionInformation>{{Source::UIKit, {{10, 10}, {300, 300}}},
                                                              {Source::UIKit, {{15, 15}, {50, 50}}},
                                                              {Source::Developer, {{1, 2}, {3, 4}}}}));
    // Tagged views are found afresh on every capture and never kept.
    EXPECT_EQ(DataRedactionEditor::redactions().size(), 1u);
}

TEST_F(DataRedactionTest, AContainerReportsOnlyWhileInAWindowHierarchy) {
    auto root = addWindow({390, 844})->rootView();
    auto redaction = redactionOfSize({100, 30});
    EXPECT_TRUE(capturedAreas().empty()) << "never shown";

    auto holder = std::make_shared<View>(Rect{{10, 200}, {300, 300}});
    root->addSubview(holder);
    holder->addSubview(redaction);
    // Holder at (10, 200) plus frame (5, 6) gives the window origin (15, 206).
    redaction->setFrame({{5, 6}, {100, 30}});
    EXPECT_EQ(capturedAreas(), (std::vector<std::pair<std::size_t, Rect>>{{0, {{15, 206}, {100, 30}}}}));

    redaction->removeFromSuperview();
    EXPECT_TRUE(capturedAreas().empty()) << "off the hierarchy, though still alive";
    // Even while the container was shown, its answers were not left in the shared list after this
    // last capture.
    EXPECT_TRUE(DataRedactionEditor::redactions().empty());
}

TEST_F(DataRedactionTest, AVisibleContainerIsPaintedOnEveryCapturedWindow) {
    auto first = addWindow({390, 844})->rootView();
    // The container goes only into the first window, yet the capture is expected to report it for
    // both.
    addWindow({300, 200}, 2000);
    auto redaction = redactionOfSize({100, 30});
    redaction->setFrame({{40, 50}, {100, 30}});
    first->addSubview(redaction);

    EXPECT_EQ(capturedAreas(),
              (std::vector<std::pair<std::size_t, Rect>>{{0, {{40, 50}, {100, 30}}}, {1, {{40, 50}, {100, 30}}}}));
    // Only the last window's answers stay until the next collection.
    EXPECT_EQ(DataRedactionEditor::redactions().size(), 1u);
}

TEST_F(DataRedactionTest, ReleasedContainersStopAnswering) {
    auto root = addWindow({390, 844})->rootView();
    auto redaction = redactionOfSize({100, 30});
    root->addSubview(redaction);
    // Removed and then released, so only the shared pointer's release separates this case from the
    // hierarchy test above.
    redaction->removeFromSuperview();
    redaction.reset();
    EXPECT_TRUE(capturedAreas().empty());
}

TEST_F(DataRedactionTest, DeveloperFramesOfEveryCallArePaintedOnEveryWindow) {
    // The info dictionary carries the organisation id only while the core is made, and is cleared
    // before any window exists.
    QuorvanePlatform::Bundle::main().setInfoDictionary(
        QuorvanePlatform::InfoDictionary{{"QuorvaneSDKOrganisationId", "org-1"}});
    QuorvaneSDK::QuorvaneConfig config{"user-1",     "Ada",        std::nullopt,
                                       std::nullopt, std::nullopt, "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0"};
    auto core = QuorvaneSDK::QuorvaneCore::make(config);
    core->setDataRedactionFrames({{{10, 20}, {30, 40}}});
    // The empty call sits between the two others, and both frames are still expected, so each call
    // adds frames and an empty one removes none.
    core->setDataRedactionFrames({});
    core->setDataRedactionFrames({{{50, 60}, {70, 80}}});
    QuorvanePlatform::Bundle::main().setInfoDictionary(std::nullopt);
    addWindow({390, 844});
    addWindow({300, 200}, 2000);

    // Two captures in a row give the same list, so a capture does not use up the developer frames.
    for (int capture = 0; capture < 2; ++capture) {
        EXPECT_EQ(capturedAreas(), (std::vector<std::pair<std::size_t, Rect>>{{0, {{10, 20}, {30, 40}}},
                                                                              {0, {{50, 60}, {70, 80}}},
                                                                              {1, {{10, 20}, {30, 40}}},
                                                                              {1, {{50, 60}, {70, 80}}}}));
    }
}

TEST(DataRedactionEditorTest, TheSharedListTakesWritersOnSeveralThreads) {
    // The list is static and shared across tests, so it is cleared before counting and again at
    // the end.
    DataRedactionEditor::removeAllRedactions();
    std::vector<std::thread> writers;
    for (int writer = 0; writer < 4; ++writer) {
        writers.emplace_back([] {
            for (int record = 0; record < 500; ++record) {
                DataRedactionEditor::appendRedactions({{Source::Developer, {{0, 0}, {1, 1}}}});
            }
        });
    }
    // Collections run meanwhile, as a capture on the main thread would.
    View root(Rect{{0, 0}, {10, 10}});
    DataRedactionEditor editor;
    // The root has no tagged views, so collections only read the shared list while the writers
    // append.
    for (int collection = 0; collection < 50; ++collection) editor.collectRedactions(root);
    for (auto& writer : writers) writer.join();
    // Four writers times 500 records each is 2000; a lost append would show as a smaller count.
    EXPECT_EQ(DataRedactionEditor::redactions().size(), 2000u);
    DataRedactionEditor::removeAllRedactions();
}

}  // namespace
}  // namespace QuorvaneSDKTests
