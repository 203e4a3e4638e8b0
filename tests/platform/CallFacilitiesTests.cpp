// Camera and microphone access as scripted by a test, the broadcast picker's button and the video view.

#include <gtest/gtest.h>

#include <optional>

#include "platform/call/CaptureDevice.h"
#include "platform/call/SystemBroadcastPickerView.h"
#include "platform/call/VideoView.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/ui/Image.h"

using namespace QuorvanePlatform;

namespace {

// CaptureDevice state is static: statuses, scripted answers, request counts and the torch flag
// carry over between calls. Resetting on both sides keeps each test from seeing another's
// leftovers.
class CaptureDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { CaptureDevice::reset(); }
    void TearDown() override { CaptureDevice::reset(); }

    // The answer a request gets, once the main queue has run.
    std::optional<bool> request(MediaType type) {
        std::optional<bool> answer;
        bool onMainQueue = false;
        // The callback records whether it ran on the main run loop. runUntilIdle then drains that
        // loop, so an answer that was held back returns nullopt.
        CaptureDevice::requestAccess(type, [&](bool granted) {
            onMainQueue = RunLoop::main().isCurrent();
            answer = granted;
        });
        RunLoop::main().runUntilIdle();
        // This is checked only when an answer arrived; otherwise onMainQueue was never set.
        if (answer) { EXPECT_TRUE(onMainQueue); }
        return answer;
    }
};

TEST_F(CaptureDeviceTest, EachMediumHasItsOwnStatusAndAnUnknownRawValueIsKept) {
    // 7 is not one of the named statuses. Reading it back shows the raw value is kept as it was
    // set.
    auto unknown = static_cast<AuthorizationStatus>(7);
    CaptureDevice::setAuthorizationStatus(MediaType::audio, AuthorizationStatus::denied);
    CaptureDevice::setAuthorizationStatus(MediaType::video, unknown);
    EXPECT_EQ(CaptureDevice::authorizationStatus(MediaType::audio), AuthorizationStatus::denied);
    EXPECT_EQ(CaptureDevice::authorizationStatus(MediaType::video), unknown);
    CaptureDevice::reset();
    // reset returns every medium to notDetermined.
    EXPECT_EQ(CaptureDevice::authorizationStatus(MediaType::audio), AuthorizationStatus::notDetermined);
}

TEST_F(CaptureDeviceTest, ARequestAsksOnlyWhileUndeterminedAndTheAnswerDecidesTheStatus) {
    CaptureDevice::setRequestAnswer(MediaType::video, true);
    EXPECT_EQ(request(MediaType::video), true);
    EXPECT_EQ(CaptureDevice::authorizationStatus(MediaType::video), AuthorizationStatus::authorized);
    // Audio had no scripted answer, so the default refusal applies and the status becomes denied.
    EXPECT_EQ(request(MediaType::audio), false) << "by default the user refuses";
    EXPECT_EQ(CaptureDevice::authorizationStatus(MediaType::audio), AuthorizationStatus::denied);

    // Decided: answered from the status without asking again.
    EXPECT_EQ(request(MediaType::video), true);
    // Restricted counts as decided, so the next request answers false without asking the user.
    CaptureDevice::setAuthorizationStatus(MediaType::video, AuthorizationStatus::restricted);
    EXPECT_EQ(request(MediaType::video), false);
    // Each medium was asked exactly once; the later video requests were answered from the stored
    // status.
    EXPECT_EQ(CaptureDevice::requestCount(MediaType::video), 1);
    EXPECT_EQ(CaptureDevice::requestCount(MediaType::audio), 1);
}

TEST_F(CaptureDeviceTest, AHeldRequestWaitsForTheUsersAnswer) {
    // A nullopt answer holds the request until answerRequests supplies one.
    CaptureDevice::setRequestAnswer(MediaType::audio, std::nullopt);
    std::optional<bool> answer;
    CaptureDevice::requestAccess(MediaType::audio, [&](bool granted) { answer = granted; });
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_EQ(CaptureDevice::requestCount(MediaType::audio), 1);

    // The held callback is delivered through the main queue, hence another runUntilIdle before the
    // check.
    CaptureDevice::answerRequests(MediaType::audio, true);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(answer, true);
    EXPECT_EQ(CaptureDevice::authorizationStatus(MediaType::audio), AuthorizationStatus::authorized);
}

TEST_F(CaptureDeviceTest, TheTorchIsThereOnlyWhenSet) {
    EXPECT_FALSE(CaptureDevice::defaultVideoDeviceHasTorch());
    CaptureDevice::setDefaultVideoDeviceHasTorch(true);
    EXPECT_TRUE(CaptureDevice::defaultVideoDeviceHasTorch());
}

TEST(SystemBroadcastPickerViewTest, ItsButtonOpensTheSheetWithTheExtensionAndMicrophoneChoice) {
    SystemBroadcastPickerView picker;
    EXPECT_TRUE(picker.showsMicrophoneButton());
    picker.setPreferredExtension("org.example.host.broadcast");
    picker.setShowsMicrophoneButton(false);
    // Two taps record two identical sheet openings, each carrying the extension and microphone
    // choice set at the time.
    picker.sendTouchUpInsideToButton();
    picker.sendTouchUpInsideToButton();
    using Opening = SystemBroadcastPickerView::SheetOpening;
    EXPECT_EQ(picker.sheetOpenings(), (std::vector<Opening>(2, Opening{"org.example.host.broadcast", false})));
}

TEST(VideoViewTest, DrawsItsAreaDarkWhereverItSits) {
    auto tile = std::make_shared<View>(Rect{{0, 0}, {40, 40}});
    tile->setBackgroundColor(ViewColor{1, 1, 1, 1});
    auto video = std::make_shared<VideoView>(Rect{{10, 10}, {20, 20}});
    video->setTrack(VideoTrack{"camera"});
    tile->addSubview(video);
    EXPECT_EQ(video->videoScaleMode(), VideoView::VideoScaleMode::fill);

    auto image = tile->renderImage(1);
    ASSERT_TRUE(image);
    auto pixel = [&](int x, int y) {
        // Reads one 32-bit pixel: the row is y times stride, and each pixel takes four bytes.
        return *reinterpret_cast<const std::uint32_t*>(image->pixels() + y * image->stride() + x * 4);
    };
    // (5,5) lies outside the video view's area from 10 to 30, so it shows the white tile. (20,20)
    // lies inside and shows the dark fill.
    EXPECT_EQ(pixel(5, 5), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(20, 20), 0xFF202020u);
}

}  // namespace
