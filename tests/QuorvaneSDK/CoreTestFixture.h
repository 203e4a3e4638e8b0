#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "CoreFakes.h"
#include "HubTestSupport.h"
#include "LogCapture.h"
#include "QuorvaneAPIAcceptor/QuorvaneAPIAcceptorAPI.h"
#include "QuorvaneAPIAccess/QuorvaneAPIAccessAPI.h"
#include "QuorvaneSDK/Managers/CoBrowsing.h"
#include "QuorvaneSDK/QuorvaneCore.h"
#include "loopback/QuorvaneBackend.h"
#include "loopback/TestHub.h"
#include "platform/foundation/Bundle.h"

namespace QuorvaneSDKTests {

// A core with fake interface members, talking to a loopback backend and the test hub.
class CoreTest : public ::testing::Test {
protected:
    using Status = QuorvaneSDK::QuorvaneCore::CoBrowseStatus;
    static constexpr const char* deviceId = "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0";

    void SetUp() override {
        QuorvanePlatform::Bundle::main().setInfoDictionary(
            QuorvanePlatform::InfoDictionary{{"QuorvaneSDKOrganisationId", "org-1"}});
    }
    void TearDown() override {
        if (core) {
            core->stop();
            EXPECT_TRUE(pumpUntil(
                [&] {
                return sessionState() == QuorvaneSDK::RealtimeSession::State::disconnected() &&
                       !askWorkQueue([&] { return core->coBrowsing()->hasCredentials(); });
                },
                [&] { return toString(sessionState()); }));
            scheduler->gateStop(false);
            core->workQueue()->waitUntilIdle();
            QuorvanePlatform::RunLoop::main().runUntilIdle();
            // Work the core runs on other threads (a participant update, say) holds it until that
            // work ends: the test ends once the core is gone, with no request left in flight
            // against a backend about to close or a process about to exit.
            std::weak_ptr<QuorvaneSDK::QuorvaneCore> released = core;
            core.reset();
            EXPECT_TRUE(
                pumpUntil([&] { return released.expired(); }, [] { return std::string("the core still held"); }));
        }
        QuorvanePlatform::Bundle::main().setInfoDictionary(std::nullopt);
    }

    enum class FrameProcessing { fake, sdks };

    // Starts the backend (after any scripting) and makes the core: with the fake processor and
    // duplicate check, or with the SDK's own.
    void makeCore(FrameProcessing processing = FrameProcessing::fake) {
        backend.start();
        QuorvaneSDK::QuorvaneCore::Components components;
        components.overlay = coreOverlay();
        components.screen = coreScreen();
        components.makeScheduler = [made = coreScheduler()] { return made; };
        if (processing == FrameProcessing::fake) {
            components.makeProcessor = [processor = processor] { return processor; };
            components.makeHashChecker = [] { return std::make_shared<FakeHashChecker>(); };
        }
        components.realtimeBasePath = "ws://127.0.0.1:" + std::to_string(hub.port()) + "/acceptor";
        core = QuorvaneSDK::QuorvaneCore::make(config, components);
        QuorvaneAPIAccess::QuorvaneAPIAccessAPI::setBasePath(backend.accessBasePath());
        QuorvaneAPIAcceptor::QuorvaneAPIAcceptorAPI::setBasePath(backend.acceptorBasePath());
        core->setDelegate(hostDelegate);
    }
    // The interface members the core is made with: the fakes below unless a test says otherwise.
    virtual std::shared_ptr<QuorvaneSDK::Overlay> coreOverlay() { return overlay; }
    virtual std::shared_ptr<QuorvaneSDK::ScreenCapture> coreScreen() { return screen; }
    virtual std::shared_ptr<QuorvaneSDK::CaptureScheduler> coreScheduler() { return scheduler; }
    // The manager's reports go to the core through the delegate the manager holds; work queue.
    std::shared_ptr<QuorvaneSDK::CoBrowsingDelegate> managerDelegate() { return core->coBrowsing()->delegate(); }
    QuorvaneSDK::RealtimeSession::State sessionState() { return core->coBrowsing()->realtimeClient()->currentState(); }
    // The first connection follows the registration and the configuration read; a start-up
    // that failed ends the wait at once, with its log line.
    ::testing::AssertionResult waitConnected() {
        bool connected = false;
        auto reached = pumpUntil(
            [&] {
            connected = sessionState() == QuorvaneSDK::RealtimeSession::State::connected();
            return connected || log.contains("Failed to connect: ");
            },
            [&] { return toString(sessionState()) + "; the log ends with " + ::testing::PrintToString(recentLog()); });
        if (!reached || connected) return reached;
        return ::testing::AssertionFailure()
               << "the start-up failed: " << ::testing::PrintToString(log.linesContaining("Failed to connect: "));
    }
    std::vector<std::string> recentLog() const {
        auto messages = log.messages();
        constexpr std::size_t shown = 20;
        if (messages.size() > shown) messages.erase(messages.begin(), messages.end() - shown);
        return messages;
    }
    void pushState(const nlohmann::json& state) { hub.sendInvocation("stateUpdated", nlohmann::json::array({state})); }

public:
    // The agent Ada's co-browse "cb-1", as the service's state carries it.
    static nlohmann::json coBrowseMirror() {
        return {{"coBrowseId", "cb-1"},
                {"agentName", "Ada"},
                {"agentId", "agent-1"},
                {"webRTCURL", "https://call.example.org/cb-1"}};
    }
    // The service's state once the user has accepted Ada's co-browse.
    static nlohmann::json acceptedState() {
        return {{"sourceEvent", "CoBrowseInvitationAccepted"},
                {"eventsEnabled", true},
                {"ongoingCoBrowseId", "cb-1"},
                {"coBrowseMirror", coBrowseMirror()}};
    }

protected:
    // Starts the core and has the service report the co-browse accepted; true once the session
    // is connected and capturing.
    bool startAcceptedCoBrowse() {
        core->start();
        if (!waitConnected()) return false;
        pushState(acceptedState());
        return pumpUntil(
            [&] { return core->coBrowseStatus().kind == Status::Kind::connected && scheduler->hasCapture(); });
    }
    // Runs a capture as the scheduler does, while the test thread drives the main queue that the
    // capture needs, until the capture is over.
    void runScheduledCapture(bool isFullScreenshot) {
        auto done = std::make_shared<std::atomic<bool>>(false);
        scheduler->capture(isFullScreenshot, [done] { *done = true; });
        EXPECT_TRUE(pumpUntil([&] { return done->load(); }));
    }
    // The manager's state belongs to the work queue: it is read there while the test thread
    // keeps the main queue going, which work queue items may wait for.
    bool askWorkQueue(const std::function<bool()>& question) {
        auto answer = std::make_shared<std::atomic<int>>(-1);
        core->workQueue()->async([answer, question] { answer->store(question() ? 1 : 0); });
        EXPECT_TRUE(pumpUntil([&] { return answer->load() >= 0; }));
        return answer->load() == 1;
    }
    // Lets the work queue and then the main queue handle everything that arrived so far.
    void settle() {
        core->workQueue()->waitUntilIdle();
        QuorvanePlatform::RunLoop::main().runUntilIdle();
    }

    LogCapture log;
    test_support::QuorvaneBackend backend{"secret-access-token", "silo-1"};
    testsupport::TestHub hub;
    std::shared_ptr<FakeOverlay> overlay = std::make_shared<FakeOverlay>();
    std::shared_ptr<FakeScreen> screen = std::make_shared<FakeScreen>();
    std::shared_ptr<FakeScheduler> scheduler = std::make_shared<FakeScheduler>();
    std::shared_ptr<FakeProcessor> processor = std::make_shared<FakeProcessor>();
    std::shared_ptr<RecordingCoreDelegate> hostDelegate = std::make_shared<RecordingCoreDelegate>();
    QuorvaneSDK::QuorvaneConfig config{"user-1", "Ada", "ada@example.org", std::nullopt, std::nullopt, deviceId};
    std::shared_ptr<QuorvaneSDK::QuorvaneCore> core;
};

}  // namespace QuorvaneSDKTests
