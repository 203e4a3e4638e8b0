#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "QuorvaneSDK/Capture/FrameHandOff.h"
#include "SessionFakes.h"
#include "loopback/HangGuard.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/ui/Image.h"

using QuorvaneSDK::FrameHandOff;
using QuorvaneSDK::Screenshot;
using QuorvaneSDKTests::eventually;
using QuorvaneSDKTests::frameOfSize;

namespace {

class FrameHandOffTest : public ::testing::Test {
protected:
    void TearDown() override {
        captureQueue->waitUntilIdle();
        sendQueue->waitUntilIdle();
    }

    // Holds the send queue until the returned promise is kept.
    std::promise<void> holdSendQueue() {
        std::promise<void> gate;
        sendQueue->async([opened = gate.get_future().share()] { opened.wait(); });
        return gate;
    }

    std::shared_ptr<QuorvanePlatform::DispatchQueue> captureQueue =
        QuorvanePlatform::DispatchQueue::makeSerial("test.capture");
    std::shared_ptr<QuorvanePlatform::DispatchQueue> sendQueue =
        QuorvanePlatform::DispatchQueue::makeSerial("test.send");
    FrameHandOff handOff{captureQueue, sendQueue};
};

}  // namespace

// The caller waits for the windows to be read on their queue, not for the send, which gets the
// frame on its own queue and alone holds its window images.
TEST_F(FrameHandOffTest, CapturesOnTheCaptureQueueAndSendsFromTheSendQueueWithoutWaitingForTheSend) {
    std::weak_ptr<const QuorvanePlatform::Image> image;
    std::atomic<bool> capturedOnItsQueue = false;
    std::mutex mutex;
    std::optional<std::string> sentWindow;
    bool sentOnItsQueue = false;
    bool sendAloneHeldTheImage = false;
    auto gate = holdSendQueue();
    bool passed = handOff.pass(
        [&]() -> std::optional<Screenshot> {
            capturedOnItsQueue = captureQueue->isCurrent();
            auto frame = frameOfSize(390, 844, "W-1");
            frame.windows[0].image = QuorvanePlatform::Image::filled({390, 844}, 3, 1, 1, 1);
            image = frame.windows[0].image;
            return frame;
        },
        [&](Screenshot frame) {
        std::lock_guard lock(mutex);
        sentOnItsQueue = sendQueue->isCurrent();
        sentWindow = frame.windows.at(0).windowId;
        frame.windows.clear();
        sendAloneHeldTheImage = image.expired();
        });
    EXPECT_TRUE(passed);
    EXPECT_TRUE(capturedOnItsQueue);
    {
        std::lock_guard lock(mutex);
        EXPECT_FALSE(sentWindow) << "the pass waited for the send";
    }
    gate.set_value();
    sendQueue->waitUntilIdle();
    std::lock_guard lock(mutex);
    EXPECT_EQ(sentWindow, "W-1");
    EXPECT_TRUE(sentOnItsQueue);
    EXPECT_TRUE(sendAloneHeldTheImage) << "the queued item kept a copy of the frame";
}

// On the capture queue itself the capture runs at once: waiting for the queue there would never
// end.
TEST_F(FrameHandOffTest, OnTheCaptureQueueCapturesAtOnce) {
    std::atomic<bool> sent = false;
    auto result = std::make_shared<std::promise<bool>>();
    captureQueue->async([&, result] {
        result->set_value(handOff.pass([] { return std::optional<Screenshot>(frameOfSize(10, 10)); },
                                       [&](Screenshot) { sent = true; }));
    });
    auto passed = result->get_future();
    ASSERT_EQ(passed.wait_for(test_support::hangGuard), std::future_status::ready)
        << "the capture queue waited for itself";
    EXPECT_TRUE(passed.get());
    sendQueue->waitUntilIdle();
    EXPECT_TRUE(sent);
}

TEST_F(FrameHandOffTest, NoFrameCapturedSendsNothing) {
    std::atomic<bool> sent = false;
    EXPECT_FALSE(handOff.pass([] { return std::optional<Screenshot>(); }, [&](Screenshot) { sent = true; }));
    sendQueue->waitUntilIdle();
    EXPECT_FALSE(sent);
}
