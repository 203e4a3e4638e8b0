#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "QuorvaneSDK/Capture/FrameHandOff.h"
#include "SessionFakes.h"
#include "loopback/HangGuard.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/ui/Image.h"

using QuorvaneSDK::FrameHandOff;
using QuorvaneSDK::Screenshot;
using QuorvaneSDKTests::frameOfSize;

namespace {

class FrameHandOffTest : public ::testing::Test {
protected:
    void TearDown() override {
        captureQueue->waitUntilIdle();
        sendQueue->waitUntilIdle();
    }

    // Holds the queue until the returned promise is kept.
    static std::promise<void> holdQueue(QuorvanePlatform::DispatchQueue& queue) {
        std::promise<void> gate;
        queue.async([opened = gate.get_future().share()] { opened.wait(); });
        return gate;
    }

    std::shared_ptr<QuorvanePlatform::DispatchQueue> captureQueue =
        QuorvanePlatform::DispatchQueue::makeSerial("test.capture");
    std::shared_ptr<QuorvanePlatform::DispatchQueue> sendQueue =
        QuorvanePlatform::DispatchQueue::makeSerial("test.send");
    FrameHandOff handOff{captureQueue, sendQueue};
};

}  // namespace

// Neither the capture nor the send is waited for: the capture runs on its queue, the send gets
// the frame on its own queue and alone holds its window images, and the end of the capture is
// reported once the frame is on its way.
TEST_F(FrameHandOffTest, CapturesOnTheCaptureQueueAndSendsFromTheSendQueueWithoutWaiting) {
    std::weak_ptr<const QuorvanePlatform::Image> image;
    std::atomic<bool> capturedOnItsQueue = false;
    std::mutex mutex;
    std::optional<std::string> sentWindow;
    bool sentOnItsQueue = false;
    bool sendAloneHeldTheImage = false;
    std::promise<void> captureOver;
    auto captureGate = holdQueue(*captureQueue);
    auto sendGate = holdQueue(*sendQueue);
    handOff.pass(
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
        },
        [&] { captureOver.set_value(); });
    // Both queues are held, and the pass has returned all the same.
    captureGate.set_value();
    captureOver.get_future().wait();
    EXPECT_TRUE(capturedOnItsQueue);
    {
        std::lock_guard lock(mutex);
        EXPECT_FALSE(sentWindow) << "the capture waited for the send";
    }
    sendGate.set_value();
    sendQueue->waitUntilIdle();
    std::lock_guard lock(mutex);
    EXPECT_EQ(sentWindow, "W-1");
    EXPECT_TRUE(sentOnItsQueue);
    EXPECT_TRUE(sendAloneHeldTheImage) << "the queued item kept a copy of the frame";
}

// On the capture queue itself the capture runs at once: a capture queued behind the caller would
// come after whatever the caller goes on to do.
TEST_F(FrameHandOffTest, OnTheCaptureQueueCapturesAtOnce) {
    std::atomic<bool> sent = false;
    auto capturedWithinThePass = std::make_shared<std::promise<bool>>();
    captureQueue->async([&, capturedWithinThePass] {
        bool over = false;
        handOff.pass([] { return std::optional<Screenshot>(frameOfSize(10, 10)); }, [&](Screenshot) { sent = true; },
                     [&over] { over = true; });
        capturedWithinThePass->set_value(over);
    });
    auto result = capturedWithinThePass->get_future();
    ASSERT_EQ(result.wait_for(test_support::hangGuard), std::future_status::ready);
    EXPECT_TRUE(result.get());
    sendQueue->waitUntilIdle();
    EXPECT_TRUE(sent);
}

TEST_F(FrameHandOffTest, NoFrameCapturedSendsNothingAndEndsTheCapture) {
    std::atomic<bool> sent = false;
    std::promise<void> captureOver;
    handOff.pass([] { return std::optional<Screenshot>(); }, [&](Screenshot) { sent = true; },
                 [&] { captureOver.set_value(); });
    captureOver.get_future().wait();
    sendQueue->waitUntilIdle();
    EXPECT_FALSE(sent);
}
