// A core made without a processor or duplicate check of the host's own merges, encodes and
// de-duplicates frames for real.

#include "CoreTestFixture.h"
#include "ReplayFrame.h"
#include "platform/ui/Image.h"

using namespace QuorvaneSDK;
using namespace QuorvaneSDKTests;
using nlohmann::json;

namespace {

class QuorvaneCoreDefaultCaptureTest : public CoreTest {
protected:
    void captureFrame(std::shared_ptr<const QuorvanePlatform::Image> image) {
        Screenshot screenshot;
        screenshot.windows = {{"window", 0, image}};
        screenshot.size = image->size();
        screen->next = screenshot;
        runScheduledCapture(false);
    }
};

// The size in pixels of the JPEG inside a replay event.
std::optional<std::pair<int, int>> jpegSizeIn(const json& replay) {
    auto frame = decodeFrameIn(replay);
    if (!frame) return std::nullopt;
    return std::pair{frame->width, frame->height};
}

}  // namespace

TEST_F(QuorvaneCoreDefaultCaptureTest, FramesGoOutAsPointSizedJpegsAndARepeatedFrameIsDropped) {
    makeCore(FrameProcessing::sdks);
    ASSERT_TRUE(startAcceptedCoBrowse());

    auto white = QuorvanePlatform::Image::filled({390, 844}, 3, 1, 1, 1);
    auto grey = QuorvanePlatform::Image::filled({390, 844}, 3, 0.5, 0.5, 0.5);
    captureFrame(white);  // full frame
    captureFrame(white);  // the first incremental frame of the session passes
    captureFrame(white);  // a duplicate
    captureFrame(grey);
    ASSERT_TRUE(waitForInvocations(hub, "event", 4));
    auto events = receivedEvents(hub);
    EXPECT_EQ(eventTypes(hub),
              (std::vector<std::string>{"RRWebMeta", "RRWebFullSnapshot", "RRWebOther", "RRWebOther"}));
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(jpegSizeIn(events[i].replay), (std::pair{390, 844})) << i;
    // Had the duplicate gone out, it would be the fourth event, equal to the third.
    EXPECT_NE(events[3].replay.dump(), events[2].replay.dump());
}
