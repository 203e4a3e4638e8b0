// The call manager against the in-process call client: the join and its switches, refused
// addresses, telling the user and the agent apart, the inputs, camera facing and torch, the
// broadcast picker, leaving and replacing a call.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "QuorvaneSDK/Call/DailyCallManager.h"
#include "platform/call/InProcessCallClient.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/Bundle.h"

using namespace QuorvaneSDK;
using namespace QuorvaneSDKTests;
using QuorvanePlatform::InProcessCallClient;
using QuorvanePlatform::VideoTrack;

namespace {

// An absent track is shown as "none", so the lines for a participant with a track and without one
// differ only in the last word.
std::string trackText(const std::optional<VideoTrack>& track) { return track ? track->id : "none"; }

// Records each report as a line.
class RecordingDelegate final : public DailyCallManagerDelegate {
public:
    // Reports in the order they arrived; takeEvents empties the list so that each check sees only
    // new reports.
    std::vector<std::string> events;

    void inputsUpdated(const CallInputs& inputs) override {
        // std::to_string of a bool gives "1" or "0", which is why the expected lines read, for
        // example, audio=1 video=0.
        events.push_back("inputs audio=" + std::to_string(inputs.audio) + " video=" + std::to_string(inputs.video) +
                         " screen=" + std::to_string(inputs.screen));
    }
    void userParticipantUpdated(const std::string& uuid, const std::optional<VideoTrack>& track) override {
        events.push_back("user " + uuid + " " + trackText(track));
    }
    void updateAgentVideo(const std::optional<VideoTrack>& track) override {
        events.push_back("agent " + trackText(track));
    }
    void agentLeft() override { events.push_back("agent left"); }
    void joinFailed() override { events.push_back("join failed"); }
};

// The default address is an absolute https URL with a host; the tests pass other addresses to try
// refusals and a second room.
CoBrowseConfig callConfig(std::string url = "https://calls.example.org/room-1") {
    CoBrowseConfig config;
    config.agentName = "Agent";
    config.enableVideo = true;
    config.enableAudio = true;
    config.webRTCURL = std::move(url);
    return config;
}

class DailyCallManagerTest : public ::testing::Test {
protected:
    // Only the fixture's manager gets the delegate here; managers made inside a test set it
    // themselves.
    void SetUp() override { manager->setDelegate(delegate); }

    void pump() { QuorvanePlatform::RunLoop::main().runUntilIdle(); }
    std::vector<std::string> takeEvents() {
        // Pumps first, because the manager's reports arrive through the main run loop;
        // std::exchange leaves the list empty.
        pump();
        return std::exchange(delegate->events, {});
    }
    // Joins a call and forgets what the join reported.
    std::shared_ptr<InProcessCallClient> joinCall(const CoBrowseConfig& config = callConfig()) {
        manager->connect(config);
        // Pumping here lets the join run on the main queue, and the join's own reports are
        // dropped.
        takeEvents();
        // The client the factory made last must be the one the manager now holds.
        auto client = clients.lastClient();
        EXPECT_TRUE(client);
        EXPECT_EQ(client, manager->callClient());
        return client;
    }
    std::string userID() const {
        return manager->userParticipantID() ? manager->userParticipantID()->uuidString() : "none";
    }
    std::string agentID() const {
        return manager->agentParticipantID() ? manager->agentParticipantID()->uuidString() : "none";
    }

    QuorvanePlatform::InProcessCallClientFactory clients;
    // Made from the factory, so every call client the manager creates is kept in clients, where
    // tests can get at it.
    std::shared_ptr<DailyCallManager> manager = DailyCallManager::make(clients.factory());
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(DailyCallManagerTest, AJoinSwitchesCameraAndMicrophoneFromTheStartOffSwitchesAndNeverMentionsTheScreen) {
    struct Case {
        bool cameraOff;
        bool microphoneOff;
    };
    // All four combinations of the two start-off switches.
    for (auto [cameraOff, microphoneOff] :
         {Case{true, false}, Case{false, true}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE("camera off " + std::to_string(cameraOff) + ", microphone off " + std::to_string(microphoneOff));
        // A fresh manager for each case, because a second connect on one manager would first leave
        // the call it joined earlier.
        auto made = DailyCallManager::make(clients.factory());
        made->setDelegate(delegate);
        auto config = callConfig();
        config.startWithCameraOff = cameraOff;
        config.startWithMicrophoneOff = microphoneOff;

        made->connect(config);
        EXPECT_EQ(made->config(), config);
        // Right after connect there is no client yet; it appears only once takeEvents pumps the
        // main queue.
        EXPECT_EQ(made->callClient(), nullptr) << "the join starts on the main queue";
        auto events = takeEvents();

        auto client = clients.lastClient();
        ASSERT_EQ(made->callClient(), client);
        EXPECT_EQ(client->joinedURL(), config.webRTCURL);
        QuorvanePlatform::InputSettingsUpdate expected;
        // Each enabled flag is the inverse of its off switch: cameraOff true sends camera
        // enabled(false).
        expected.camera = QuorvanePlatform::CameraInputSettingsUpdate::enabled(!cameraOff);
        expected.microphone = QuorvanePlatform::MicrophoneInputSettingsUpdate::enabled(!microphoneOff);
        // The join carries exactly one settings update, with camera and microphone and no screen
        // part.
        EXPECT_EQ(client->joinSettings(), std::vector{QuorvanePlatform::ClientSettingsUpdate{expected}});
        auto local = client->localParticipant();
        ASSERT_TRUE(local);
        // The user line comes first and the inputs line second; screen stays 0 because no
        // broadcast is running.
        EXPECT_EQ(events, (std::vector<std::string>{
                              "user " + local->id.uuidString() + " " + trackText(local->media->camera.track),
                              "inputs audio=" + std::to_string(!microphoneOff) +
                                  " video=" + std::to_string(!cameraOff) + " screen=0"}));
        // A local camera track exists only when the camera started on.
        EXPECT_EQ(local->media->camera.track.has_value(), !cameraOff);
    }
}

TEST_F(DailyCallManagerTest, AnAddressThatIsNotAnAbsoluteURLWithSchemeAndHostIsRefused) {
    LogCapture log;
    // Empty, blank, relative, missing the scheme, path only, a scheme with no host, a scheme with
    // an empty host, a space in the path, a leading space, and a trailing newline.
    for (std::string address : {"", "   ", "room-1", "calls.example.org/room-1", "/room-1", "mailto:agent@example.org",
                                "https://", "https://calls.example.org/room 1", " https://calls.example.org/room-1",
                                "https://calls.example.org/room-1\n"}) {
        SCOPED_TRACE("address \"" + address + "\"");
        manager->connect(callConfig(address));
        pump();
        EXPECT_EQ(manager->callClient(), nullptr);
        // A refused address leaves no client and the default config: nothing from it is stored.
        EXPECT_EQ(manager->config(), CoBrowseConfig{}) << "nothing is stored";
    }
    manager->disconnect();
    pump();
    EXPECT_TRUE(clients.clients().empty());
    // Refusals create no client at all and log nothing.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(DailyCallManagerTest, TheFirstRemoteParticipantIsTheAgentUntilItLeaves) {
    auto client = joinCall();
    // The participant added first becomes the agent; the second one is never reported.
    auto agent = client->addRemoteParticipant();
    auto other = client->addRemoteParticipant();
    client->setRemoteCameraTrack(agent, VideoTrack{"agent-camera"});
    client->setRemoteCameraTrack(other, VideoTrack{"other-camera"});
    client->removeRemoteParticipant(other);
    client->setRemoteCameraTrack(agent, std::nullopt);
    // Only the agent's camera changes show up; the other participant's track and its removal
    // produce nothing.
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"agent agent-camera", "agent none"}));
    EXPECT_EQ(agentID(), agent.uuidString());

    // Every local update names the user again, with the camera as it is.
    auto local = client->localParticipant()->id.uuidString();
    auto camera = client->localParticipant()->media->camera.track;
    // Of these three local changes, only the two camera switches show as user lines: first off,
    // then back on with the track from before.
    client->updateInputs({});
    client->setInputEnabled(QuorvanePlatform::OutboundMediaType::camera, false);
    client->setInputEnabled(QuorvanePlatform::OutboundMediaType::camera, true);
    auto events = takeEvents();
    // The inputs lines are dropped, as this part checks only the participant reports.
    std::erase_if(events, [](const std::string& event) { return event.starts_with("inputs"); });
    EXPECT_EQ(events, (std::vector<std::string>{"user " + local + " none", "user " + local + " " + trackText(camera)}));
    EXPECT_EQ(userID(), local);

    // Removing the agent reports "agent left" and clears both the agent id and the user id.
    client->removeRemoteParticipant(agent);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"agent left"});
    EXPECT_EQ(agentID(), "none");
    EXPECT_EQ(userID(), "none");

    // The next remote participant heard of is the new agent; the user is named again.
    auto next = client->addRemoteParticipant();
    // The next remote participant is adopted as the agent, and the following local change names
    // the user again.
    client->setRemoteCameraTrack(next, VideoTrack{"next-camera"});
    client->setInputEnabled(QuorvanePlatform::OutboundMediaType::camera, false);
    events = takeEvents();
    std::erase_if(events, [](const std::string& event) { return event.starts_with("inputs"); });
    EXPECT_EQ(events, (std::vector<std::string>{"agent next-camera", "user " + local + " none"}));
    EXPECT_EQ(agentID(), next.uuidString());
    EXPECT_EQ(userID(), local);
}

TEST_F(DailyCallManagerTest, UpdatesOfAParticipantSharingAScreenChangeNothing) {
    auto client = joinCall();
    auto sharer = client->addRemoteParticipant();
    // Once this participant shares a screen, its updates are ignored, including the camera, and it
    // is never taken as the agent.
    client->setRemoteScreenVideoTrack(sharer, VideoTrack{"agent-screen"});
    client->setRemoteCameraTrack(sharer, VideoTrack{"agent-camera"});
    EXPECT_EQ(takeEvents(), std::vector<std::string>{});
    EXPECT_EQ(agentID(), "none") << "not even taken as the agent";

    // The user's own broadcast: once the screen is sent, the local updates are ignored.
    client->startSystemBroadcast();
    takeEvents();
    auto userBefore = userID();
    client->setInputEnabled(QuorvanePlatform::OutboundMediaType::camera, false);
    auto events = takeEvents();
    EXPECT_EQ(events, std::vector<std::string>{"inputs audio=1 video=0 screen=1"});
    EXPECT_EQ(userID(), userBefore);
}

TEST_F(DailyCallManagerTest, InputReportsReadTheClientAsItIsAndNeedADelegate) {
    auto client = joinCall();
    client->setInputEnabled(QuorvanePlatform::OutboundMediaType::microphone, false);
    auto events = takeEvents();
    ASSERT_FALSE(events.empty());
    // The line reads the client's current inputs: microphone off gives audio=0, and the camera
    // still on gives video=1.
    EXPECT_EQ(events.front(), "inputs audio=0 video=1 screen=0");

    // Drops the test's hold on the delegate; reporting afterwards must still go through without
    // failing.
    delegate.reset();
    manager->reportInputs(*client);
    client->setInputEnabled(QuorvanePlatform::OutboundMediaType::microphone, true);
    pump();  // nobody to tell, nothing breaks
}

TEST_F(DailyCallManagerTest, CameraFacingTurnsTheUserSideToTheEnvironmentAndAnythingElseToTheUserSide) {
    using QuorvanePlatform::MediaTrackFacingMode;
    auto client = joinCall();
    struct Case {
        MediaTrackFacingMode from;
        MediaTrackFacingMode to;
    };
    // The user side turns to environment, environment turns to user, and any other value, such as
    // "left", also turns to user.
    for (auto [from, to] : {Case{MediaTrackFacingMode::user(), MediaTrackFacingMode::environment()},
                            Case{MediaTrackFacingMode::environment(), MediaTrackFacingMode::user()},
                            Case{MediaTrackFacingMode{"left"}, MediaTrackFacingMode::user()}}) {
        SCOPED_TRACE(from.rawValue);
        QuorvanePlatform::VideoMediaTrackSettingsUpdate set;
        set.facingMode = from;
        // Sets the starting facing mode through an input update, so the client reports it as
        // current.
        client->updateInputs(
            {QuorvanePlatform::CameraInputSettingsUpdate{std::nullopt, set}, std::nullopt, std::nullopt});

        toggleCameraFacingMode(client);
        pump();
        QuorvanePlatform::VideoMediaTrackSettingsUpdate expected;
        expected.facingMode = to;
        // The toggle sends a camera settings update carrying only the facing mode, with nothing
        // for the microphone or the screen.
        EXPECT_EQ(
            client->inputUpdates().back(),
            (QuorvanePlatform::InputSettingsUpdate{QuorvanePlatform::CameraInputSettingsUpdate{std::nullopt, expected},
                                                   std::nullopt, std::nullopt}));
        EXPECT_EQ(client->inputs().camera.settings.facingMode, to);
    }
}

TEST_F(DailyCallManagerTest, TheTorchFlipsWithoutAValueAndTakesAGivenOneEvenWhenAlreadySo) {
    auto client = joinCall();
    std::vector<bool> sent;
    // Starting from torch off, two empty values flip it to true and then to false; false is sent
    // even though it is already false, then true.
    for (std::optional<bool> value :
         {std::optional<bool>{}, std::optional<bool>{}, std::optional<bool>{false}, std::optional<bool>{true}}) {
        toggleTorch(client, value);
        pump();
        auto update = client->inputUpdates().back();
        ASSERT_TRUE(update.camera && update.camera->settings && update.camera->settings->torch);
        // Each update carries the torch alone: no enable flag, no facing mode, no microphone and
        // no screen part.
        EXPECT_FALSE(update.camera->isEnabled || update.camera->settings->facingMode || update.microphone ||
                     update.screenVideo);
        sent.push_back(*update.camera->settings->torch);
    }
    EXPECT_EQ(sent, (std::vector<bool>{true, false, false, true}));
    EXPECT_TRUE(client->inputs().camera.settings.torch);
}

TEST_F(DailyCallManagerTest, TheBroadcastPickerIsReusedUntilABroadcastEnds) {
    auto client = joinCall();
    manager->showBroadcastPicker("org.example.host.broadcast");
    auto picker = manager->broadcastPicker();
    ASSERT_TRUE(picker);
    // The second call reuses the same picker and opens its sheet again with the first identifier,
    // so the new one is ignored.
    manager->showBroadcastPicker("org.example.other");
    EXPECT_EQ(manager->broadcastPicker(), picker);
    using Opening = QuorvanePlatform::SystemBroadcastPickerView::SheetOpening;
    EXPECT_EQ(picker->sheetOpenings(), (std::vector<Opening>(2, Opening{"org.example.host.broadcast", false})));
    // The picker is not attached to any superview.
    EXPECT_EQ(picker->superview(), nullptr);

    client->startSystemBroadcast();
    pump();
    EXPECT_TRUE(client->inputs().screenVideo.isEnabled);
    // The picker is kept while the broadcast runs.
    EXPECT_EQ(manager->broadcastPicker(), picker);
    client->endSystemBroadcast();
    pump();
    QuorvanePlatform::InputSettingsUpdate screenOff;
    screenOff.screenVideo = QuorvanePlatform::ScreenVideoInputSettingsUpdate{false};
    // Ending the broadcast sends a screen-video-off update and drops the picker.
    EXPECT_EQ(client->inputUpdates().back(), screenOff);
    EXPECT_EQ(manager->broadcastPicker(), nullptr);

    // After the drop, a new picker is made, and it uses the new identifier.
    manager->showBroadcastPicker("org.example.other");
    ASSERT_TRUE(manager->broadcastPicker());
    EXPECT_NE(manager->broadcastPicker(), picker);
    EXPECT_EQ(manager->broadcastPicker()->sheetOpenings(), (std::vector<Opening>{Opening{"org.example.other", false}}));
}

TEST_F(DailyCallManagerTest, AFailedLeaveIsLoggedAndChangesNothing) {
    LogCapture log;
    auto client = joinCall();
    auto agent = client->addRemoteParticipant();
    client->setRemoteCameraTrack(agent, VideoTrack{"agent-camera"});
    pump();
    // Makes the next leave on this client fail with the given error.
    client->setLeaveFailure(QuorvanePlatform::CallClientError{"the network is gone"});

    manager->disconnect();
    // Waits for the line to appear, since the leave result is reported later.
    ASSERT_TRUE(log.waitFor("Error while disconnecting the network is gone")) << testing::PrintToString(log.lines());
    auto line = log.linesContaining("Error while disconnecting")[0];
    // The logged line names the method it came from.
    EXPECT_NE(line.find(" DailyCallManager.disconnect:"), std::string::npos) << line;
    EXPECT_NE(line.find("❌ Error while disconnecting the network is gone"), std::string::npos) << line;
    // A failed leave keeps the client, the config and the agent as they were.
    EXPECT_EQ(manager->callClient(), client);
    EXPECT_EQ(manager->config(), callConfig());
    EXPECT_EQ(agentID(), agent.uuidString());
}

TEST_F(DailyCallManagerTest, ASecondConnectLeavesTheEarlierCallBeforeReplacingIt) {
    auto first = joinCall();
    auto agent = first->addRemoteParticipant();
    first->setRemoteCameraTrack(agent, VideoTrack{"agent-camera"});
    takeEvents();

    auto second = joinCall(callConfig("https://calls.example.org/room-2"));
    ASSERT_NE(second, first);
    // Waits until the earlier client has left once, before its state is checked.
    ASSERT_TRUE(first->waitForLeaveCount(1));
    EXPECT_EQ(first->callState(), InProcessCallClient::CallState::left);
    EXPECT_EQ(second->callState(), InProcessCallClient::CallState::joined);

    // The earlier call's reports stop; the new call's agent is adopted.
    first->setRemoteCameraTrack(agent, std::nullopt);
    auto newAgent = second->addRemoteParticipant();
    second->setRemoteCameraTrack(newAgent, VideoTrack{"new-agent-camera"});
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"agent new-agent-camera"});
    EXPECT_EQ(agentID(), newAgent.uuidString());
}

TEST_F(DailyCallManagerTest, AFailedJoinIsLoggedAndToldToTheDelegate) {
    LogCapture log;
    // Runs on each client the factory makes, so the join fails.
    clients.setClientSetup(
        [](InProcessCallClient& client) { client.setJoinFailure(QuorvanePlatform::CallClientError{"no such room"}); });
    manager->connect(callConfig());
    // The failure is the only report: no user or inputs lines follow.
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"join failed"});
    EXPECT_EQ(log.count("❌ Error while joining the call: no such room"), 1u) << testing::PrintToString(log.lines());
}

TEST_F(DailyCallManagerTest, BroadcastCallbacksAreLoggedAtDebugLevel) {
    LogCapture log;
    // Trace level lets the debug lines through; the level is set back to info before the checks.
    QuorvanePlatform::Log::logger().set_level(spdlog::level::trace);
    auto client = joinCall();
    client->startSystemBroadcast();
    client->endSystemBroadcast();
    pump();
    QuorvanePlatform::Log::logger().set_level(spdlog::level::info);
    EXPECT_EQ(log.count("🐸 System broadcast started"), 1u) << testing::PrintToString(log.lines());
    EXPECT_EQ(log.count("🐸 System broadcast ended"), 1u);
}

TEST(DailyCallManagerExtensionTest, TheExtensionIdIsTheInfoPlistsTextValue) {
    auto& bundle = QuorvanePlatform::Bundle::main();
    // The main bundle is shared by all tests, so its dictionary is saved here and restored at the
    // end.
    auto saved = bundle.infoDictionary();
    struct Case {
        std::optional<QuorvanePlatform::InfoDictionary> dictionary;
        std::optional<std::string> expected;
    };
    // A text value is returned as it is; a number, a missing key or no dictionary at all each give
    // nullopt.
    for (const auto& [dictionary, expected] :
         {Case{QuorvanePlatform::InfoDictionary{
                   {DailyCallManager::screenCaptureExtensionKey, "org.example.host.broadcast"}},
               "org.example.host.broadcast"},
          Case{QuorvanePlatform::InfoDictionary{{DailyCallManager::screenCaptureExtensionKey, 42}}, std::nullopt},
          Case{QuorvanePlatform::InfoDictionary{{"CFBundleShortVersionString", "1.0"}}, std::nullopt},
          Case{std::nullopt, std::nullopt}}) {
        bundle.setInfoDictionary(dictionary);
        EXPECT_EQ(DailyCallManager::screenCaptureExtensionBundleIdentifier(), expected);
    }
    bundle.setInfoDictionary(saved);
}

}  // namespace
