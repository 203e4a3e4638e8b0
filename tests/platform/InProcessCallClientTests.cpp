// The in-process call client keeps the effects the SDK relies on: input changes show at once and
// are followed by the inputs callback, joins keep the defaults they do not set, every participant
// media change and departure is told, broadcasts are told; callbacks arrive on the main queue.

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "platform/call/InProcessCallClient.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/dispatch/Task.h"

using namespace QuorvanePlatform;

namespace {

// std::to_string prints the flags as 1 or 0, so each inputs callback becomes one comparable line,
// such as camera=1 microphone=0.
std::string describe(const InputSettings& inputs) {
    return "inputs camera=" + std::to_string(inputs.camera.isEnabled) +
           " microphone=" + std::to_string(inputs.microphone.isEnabled) +
           " screen=" + std::to_string(inputs.screenVideo.isEnabled) +
           " facing=" + inputs.camera.settings.facingMode.rawValue +
           " torch=" + std::to_string(inputs.camera.settings.torch);
}

// A missing track prints as -, and a participant without media prints as no media, so each camera
// or screen change yields a different line.
std::string describeTracks(const Participant& participant) {
    auto track = [](const ParticipantVideoInfo& video) { return video.track ? video.track->id : std::string("-"); };
    if (!participant.media) return "no media";
    return "camera=" + track(participant.media->camera) + " screen=" + track(participant.media->screenVideo);
}

// Records each callback as a line, and whether it came on the main queue.
class RecordingDelegate final : public CallClientDelegate {
public:
    std::vector<std::string> events;
    // Keeps each participant passed to the updated callback, so whole values can be compared
    // beyond the strings.
    std::vector<Participant> updates;
    // Starts true and stays false once any callback is recorded while the main run loop is not
    // current.
    bool allOnMainQueue = true;

    void callClientInputsUpdated(CallClient&, const InputSettings& inputs) override { record(describe(inputs)); }
    void callClientParticipantJoined(CallClient&, const Participant& participant) override {
        record("joined " + who(participant));
    }
    void callClientParticipantUpdated(CallClient&, const Participant& participant) override {
        updates.push_back(participant);
        record("updated " + who(participant) + " " + describeTracks(participant));
    }
    void callClientParticipantLeft(CallClient&, const Participant& participant, ParticipantLeftReason reason) override {
        record("left " + who(participant) + (reason == ParticipantLeftReason::hidden ? " hidden" : " leftCall"));
    }
    void callClientDidDetectStartOfSystemBroadcast(CallClient&) override { record("broadcast started"); }
    void callClientDidDetectEndOfSystemBroadcast(CallClient&) override { record("broadcast ended"); }

private:
    static std::string who(const Participant& participant) { return participant.info.isLocal ? "local" : "remote"; }
    void record(std::string event) {
        allOnMainQueue = allOnMainQueue && RunLoop::main().isCurrent();
        events.push_back(std::move(event));
    }
};

class InProcessCallClientTest : public ::testing::Test {
protected:
    void SetUp() override { client->setDelegate(delegate); }

    // Drains the main run loop first, because callbacks are delivered only there. It then returns
    // the lines recorded so far and empties the list, so the next call sees only newer events.
    std::vector<std::string> takeEvents() {
        RunLoop::main().runUntilIdle();
        EXPECT_TRUE(delegate->allOnMainQueue);
        return std::exchange(delegate->events, {});
    }

    // A nullopt leaves that input out of the update, so the join keeps the client's default for
    // it.
    void joinWith(std::optional<bool> camera, std::optional<bool> microphone) {
        InputSettingsUpdate inputs;
        if (camera) inputs.camera = CameraInputSettingsUpdate::enabled(*camera);
        if (microphone) inputs.microphone = MicrophoneInputSettingsUpdate::enabled(*microphone);
        std::optional<std::expected<void, CallClientError>> result;
        // The completion writes into result by reference, and result is read only after the main
        // loop has drained.
        client->join("https://calls.example.org/room", std::nullopt, ClientSettingsUpdate{inputs},
                     [&](auto outcome) { result = outcome; });
        RunLoop::main().runUntilIdle();
        // A failed ASSERT returns only from this helper; the calling test goes on.
        ASSERT_TRUE(result.has_value());
        // gtest evaluates the streamed message only when the assertion fails, so error() is read
        // only for a failed join.
        ASSERT_TRUE(result->has_value()) << result->error().description;
    }

    template <typename Work>
    auto onTaskThread(Work work) {
        std::packaged_task<decltype(work())()> task(std::move(work));
        auto future = task.get_future();
        Task::detached([&task] { task(); });
        return future.get();
    }

    // gtest builds a new fixture for each test, so every test gets its own client and delegate.
    std::shared_ptr<InProcessCallClient> client = InProcessCallClient::make();
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(InProcessCallClientTest, AnUpdateShowsInInputsAtOnceAndTheInputsCallbackFollowsOnTheMainQueue) {
    VideoMediaTrackSettingsUpdate trackSettings;
    trackSettings.facingMode = MediaTrackFacingMode::environment();
    trackSettings.torch = true;
    InputSettingsUpdate update;
    // The camera part leaves isEnabled unset and changes only the track settings.
    update.camera = CameraInputSettingsUpdate{std::nullopt, trackSettings};
    update.screenVideo = ScreenVideoInputSettingsUpdate{true};
    std::optional<InputSettings> completed;
    client->updateInputs(update, [&](auto result) { completed = result.value(); });

    // Read before the loop runs: camera and microphone keep their enabled defaults of 1, while
    // screen, facing and torch already show the update.
    auto inputs = client->inputs();
    EXPECT_EQ(describe(inputs), "inputs camera=1 microphone=1 screen=1 facing=environment torch=1");
    EXPECT_TRUE(delegate->events.empty()) << "callbacks wait for the main queue";
    EXPECT_EQ(takeEvents(), std::vector<std::string>{describe(inputs)});
    EXPECT_EQ(completed, inputs);
    // inputUpdates() holds each update exactly as it was passed in.
    EXPECT_EQ(client->inputUpdates(), std::vector<InputSettingsUpdate>{update});
}

TEST_F(InProcessCallClientTest, AJoinSetsWhatItIsGivenKeepsTheRestAndReportsTheLocalParticipant) {
    joinWith(false, std::nullopt);

    EXPECT_EQ(client->callState(), InProcessCallClient::CallState::joined);
    EXPECT_EQ(client->joinedURL(), "https://calls.example.org/room");
    auto inputs = client->inputs();
    // Only the camera was set. The microphone keeps its default of 1, and screen, facing and torch
    // keep theirs.
    EXPECT_EQ(describe(inputs), "inputs camera=0 microphone=1 screen=0 facing=user torch=0");
    // The local participant is reported through an updated callback, not a joined one. It carries
    // no camera or screen track because both inputs are off.
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{describe(inputs), "updated local camera=- screen=-"}));
    ASSERT_TRUE(client->localParticipant());
    EXPECT_EQ(delegate->updates.back(), *client->localParticipant());
}

TEST_F(InProcessCallClientTest, SwitchingAnInputFromATaskFollowsWithTheInputsAndTheLocalParticipantsMedia) {
    joinWith(false, true);
    // The join's own events are drained, so only the switch's events are compared below.
    takeEvents();

    auto switched = onTaskThread([&] { return client->setInputEnabled(OutboundMediaType::camera, true); });
    ASSERT_TRUE(switched.has_value()) << switched.error().description;
    // The enabled flag has already changed when the task returns, before the main loop delivers
    // anything.
    EXPECT_TRUE(client->inputs().camera.isEnabled);
    auto events = takeEvents();
    ASSERT_EQ(events.size(), 2u);
    // The inputs callback comes first, then the local participant's update with its new camera
    // track.
    EXPECT_EQ(events[0], describe(client->inputs()));
    auto cameraTrack = client->localParticipant()->media->camera.track;
    ASSERT_TRUE(cameraTrack);
    EXPECT_EQ(events[1], "updated local camera=" + cameraTrack->id + " screen=-");

    // Only a media change updates the participant.
    onTaskThread([&] { return client->setInputEnabled(OutboundMediaType::microphone, false); });
    EXPECT_EQ(takeEvents(), std::vector<std::string>{describe(client->inputs())});
}

TEST_F(InProcessCallClientTest, ScriptedFailuresChangeNothingAndAreReported) {
    // Each set…Failure call scripts the error that the matching operation then reports.
    client->setJoinFailure(CallClientError{"no room"});
    std::optional<std::expected<void, CallClientError>> joined;
    client->join("https://calls.example.org/room", std::nullopt, {}, [&](auto outcome) { joined = outcome; });
    RunLoop::main().runUntilIdle();
    ASSERT_TRUE(joined.has_value());
    ASSERT_FALSE(joined->has_value());
    EXPECT_EQ(joined->error().description, "no room");
    // A failed join leaves the call unjoined and creates no local participant.
    EXPECT_NE(client->callState(), InProcessCallClient::CallState::joined);
    EXPECT_EQ(client->localParticipant(), std::nullopt);

    client->setInputEnabledFailure(CallClientError{"busy"});
    auto switched = onTaskThread([&] { return client->setInputEnabled(OutboundMediaType::microphone, false); });
    ASSERT_FALSE(switched.has_value());
    EXPECT_EQ(switched.error().description, "busy");
    // The failed switch left the microphone enabled.
    EXPECT_TRUE(client->inputs().microphone.isEnabled);

    client->setLeaveFailure(CallClientError{"gone"});
    auto left = onTaskThread([&] { return client->leave(); });
    ASSERT_FALSE(left.has_value());
    EXPECT_EQ(left.error().description, "gone");
    // The failed leave is still counted.
    EXPECT_EQ(client->leaveCount(), 1);
    // None of the three failures queued any callback.
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(InProcessCallClientTest, RemoteParticipantsJoinChangeTheirMediaAndLeave) {
    joinWith(true, true);
    takeEvents();

    // The returned ID addresses this participant in the calls that follow.
    auto agent = client->addRemoteParticipant();
    client->setRemoteCameraTrack(agent, VideoTrack{"agent-camera"});
    client->setRemoteScreenVideoTrack(agent, VideoTrack{"agent-screen"});
    client->setRemoteCameraTrack(agent, std::nullopt);
    // An ID that is not in the call is ignored and produces no event.
    client->setRemoteCameraTrack(ParticipantID("not in the call"), VideoTrack{"x"});
    client->removeRemoteParticipant(agent, ParticipantLeftReason::hidden);
    // Removing an already removed participant gives no second left event.
    client->removeRemoteParticipant(agent);

    EXPECT_EQ(takeEvents(),
              (std::vector<std::string>{"joined remote", "updated remote camera=agent-camera screen=-",
                                        "updated remote camera=agent-camera screen=agent-screen",
                                        "updated remote camera=- screen=agent-screen", "left remote hidden"}));
    EXPECT_EQ(delegate->updates.back().id.uuidString(), agent.uuidString());
    EXPECT_TRUE(client->remoteParticipants().empty());
}

TEST_F(InProcessCallClientTest, ABroadcastIsToldAndItsScreenIsSentWhileTheScreenInputIsEnabled) {
    joinWith(false, true);
    takeEvents();

    // Only the broadcast start is told here: the screen input is still off, so the local
    // participant does not change.
    client->startSystemBroadcast();
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"broadcast started"});
    InputSettingsUpdate shareScreen;
    shareScreen.screenVideo = ScreenVideoInputSettingsUpdate{true};
    client->updateInputs(shareScreen);
    // The first event is the inputs callback and the second is the local update, now carrying a
    // screen track.
    auto events = takeEvents();
    ASSERT_EQ(events.size(), 2u);
    auto screenTrack = client->localParticipant()->media->screenVideo.track;
    ASSERT_TRUE(screenTrack);
    EXPECT_EQ(events[1], "updated local camera=- screen=" + screenTrack->id);

    client->endSystemBroadcast();
    // The broadcast end is told first, and then the local participant loses its screen track.
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"broadcast ended", "updated local camera=- screen=-"}));
}

TEST_F(InProcessCallClientTest, CallbacksGoToTheDelegateWhileItLivesAndNotAfterTheClientWent) {
    // The callback for this update is queued and not yet delivered.
    client->updateInputs({});
    delegate.reset();
    RunLoop::main().runUntilIdle();  // a released delegate is skipped

    auto other = std::make_shared<RecordingDelegate>();
    client->setDelegate(other);
    client->updateInputs({});
    // The client goes while its callback is still queued, and that callback then reaches nobody,
    // not even the newly set delegate.
    client.reset();
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(other->events.empty());
}

TEST(InProcessCallClientFactoryTest, KeepsEveryClientItMadeAndPreparesEachOne) {
    InProcessCallClientFactory clients;
    // The setup runs on each client the factory makes, and the scripted leave failure makes its
    // effect visible.
    clients.setClientSetup([](InProcessCallClient& client) { client.setLeaveFailure(CallClientError{"scripted"}); });
    auto make = clients.factory();
    auto first = make();
    auto second = make();
    // clients() keeps the clients in the order they were made, and lastClient() is the newest.
    EXPECT_EQ(clients.clients().size(), 2u);
    EXPECT_EQ(clients.lastClient(), second);
    EXPECT_EQ(clients.clients().front(), first);
    // leave() fails because the setup scripted its failure on this client too.
    EXPECT_FALSE(first->leave().has_value());
}

}  // namespace
