/*
 * Checks the session models. A realtime configuration must hide its access token in every textual
 * form. Session equality must include the start moment. A highlight stroke is shared by every
 * holder of its pointer, keeps snapshots as frozen copies, bounds its points and allows one
 * waiting drawing request at a time. Readers taking snapshots while another thread appends must
 * see a growing prefix.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "QuorvaneSDK/Models/CoBrowseSession.h"
#include "QuorvaneSDK/Models/Highlight.h"
#include "QuorvaneSDK/Models/RealtimeConfig.h"

namespace QuorvaneSDK {
namespace {

// Only the secret-token tail is searched for, so any textual form that leaks even the end of the
// token fails.
constexpr const char* secretToken = "eyJhbGciOiJIUzI1NiJ9.secret-token";

TEST(RealtimeConfig, NoTextualFormShowsTheAccessToken) {
    RealtimeConfig config{secretToken, "silo-7"};
    std::ostringstream streamed;
    streamed << config;
    for (const std::string& text :
         {toString(config), streamed.str(), fmt::format("{}", config), ::testing::PrintToString(config)}) {
        EXPECT_EQ(text.find("secret-token"), std::string::npos) << text;
        EXPECT_NE(text.find("silo-7"), std::string::npos) << text;
    }
}

TEST(CoBrowseSession, SessionsRecordedAtDifferentMomentsDiffer) {
    CoBrowseSession first{"cb-1", QuorvanePlatform::Date::fromMillisecondsSince1970(1000), "Agent",
                          "https://call.example.org/room"};
    CoBrowseSession same = first;
    CoBrowseSession later = first;
    // Start dates one millisecond apart are enough for two sessions to compare unequal.
    later.startDate = QuorvanePlatform::Date::fromMillisecondsSince1970(1001);
    EXPECT_EQ(first, same);
    EXPECT_NE(first, later);
}

TEST(Highlight, HoldersShareTheStrokeAndSnapshotsAreFrozenCopies) {
    auto highlight = std::make_shared<Highlight>("A1B2", std::vector<QuorvanePlatform::Point>{{1, 1}});
    std::shared_ptr<Highlight> drawingLayerCopy = highlight;

    auto before = drawingLayerCopy->snapshot();
    // Appending through either pointer changes the one shared stroke, while the snapshot taken
    // before keeps its single point.
    highlight->append({2, 2});

    EXPECT_EQ(before, (Highlight::Snapshot{"A1B2", {{1, 1}}}));
    EXPECT_EQ(drawingLayerCopy->snapshot(), (Highlight::Snapshot{"A1B2", {{1, 1}, {2, 2}}}));
}

TEST(Highlight, KeepsItsFirstPointsUpToTheBoundAndAsksForOneDrawingAtATime) {
    Highlight highlight("H", {{0, 0}});
    for (std::size_t index = 1; index < Highlight::maximumPoints; ++index) {
        ASSERT_TRUE(highlight.append({double(index), 0}));
    }
    // Once maximumPoints are stored, a further point is refused and the earlier ones stay, so the
    // last kept point is maximumPoints - 1.
    EXPECT_FALSE(highlight.append({-1, -1}));
    EXPECT_EQ(highlight.size(), Highlight::maximumPoints);
    EXPECT_EQ(highlight.points().back(), (QuorvanePlatform::Point{double(Highlight::maximumPoints - 1), 0}));

    EXPECT_TRUE(highlight.requestDrawing());
    EXPECT_FALSE(highlight.requestDrawing()) << "one is already waiting";
    // Taking the drawing snapshot clears the waiting request, which is why the next request
    // succeeds again.
    EXPECT_EQ(highlight.takeDrawingSnapshot().points.size(), Highlight::maximumPoints);
    EXPECT_TRUE(highlight.requestDrawing()) << "the waiting one has taken its snapshot";
}

TEST(Highlight, SnapshotsTakenWhilePointsArriveSeeAGrowingPrefix) {
    constexpr int pointCount = 2000;
    Highlight highlight("H");
    std::jthread writer([&] {
        for (int i = 0; i < pointCount; ++i) highlight.append({double(i), double(i)});
    });
    std::size_t lastSize = 0;
    // The loop ends only when a snapshot shows all 2000 points. Each snapshot must be no shorter
    // than the one before and must hold exactly the points appended so far, in order.
    while (lastSize < static_cast<std::size_t>(pointCount)) {
        auto points = highlight.snapshot().points;
        ASSERT_GE(points.size(), lastSize);
        for (std::size_t i = 0; i < points.size(); ++i) {
            ASSERT_EQ(points[i], (QuorvanePlatform::Point{double(i), double(i)}));
        }
        lastSize = points.size();
    }
}

}  // namespace
}  // namespace QuorvaneSDK
