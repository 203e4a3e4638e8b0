// The call strip's states, what it shows in each, what the call manager reports through it, and
// the video tiles' moves between the strip, the enlarged place over the panel and full screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "CallStripFixture.h"
#include "LogCapture.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Control.h"
#include "platform/ui/SnapshotView.h"

using namespace QuorvaneSDK;
using namespace QuorvaneSDKTests;
using namespace std::chrono_literals;
using QuorvanePlatform::Rect;
using QuorvanePlatform::VideoTrack;
using State = CallHUD::CallControlState;

namespace {

// Every state, so that each video event can be tried from each of them.
const State allStates[] = {State::connectedNoCallControls, State::connected, State::userVideoOnly,
                           State::agentVideoOnly, State::bothVideos};

// Fires the tile's first gesture recognizer in its ended state, as a finished tap would. A failed
// ASSERT returns only from this helper.
void tapTile(CameraView& tile) {
    ASSERT_FALSE(tile.gestureRecognizers().empty());
    tile.gestureRecognizers().front()->simulate(QuorvanePlatform::GestureRecognizer::State::ended, {});
}

// Taps the `index`th button of a tile's upper row, or of its lower row in full screen.
void tapTileButton(CameraView& tile, std::size_t index, bool lowerRow = false) {
    // The lower row exists only while the tile is full screen.
    auto row = lowerRow ? tile.fullscreenActionButtonsStack() : tile.actionButtonsStack();
    ASSERT_TRUE(row);
    auto buttons = row->arrangedSubviews();
    ASSERT_GT(buttons.size(), index);
    // The row's arranged views are controls, so a button can be tapped with the same event the
    // strip's buttons use.
    std::dynamic_pointer_cast<QuorvanePlatform::Control>(buttons[index])
        ->sendActions(QuorvanePlatform::ControlEvent::touchUpInside);
}

// A snapshot sits in the tile while it moves and is removed when the move ends, so its presence
// shows an animation under way.
bool hasSnapshot(const QuorvanePlatform::View& tile) {
    return std::any_of(tile.subviews().begin(), tile.subviews().end(), [](const auto& view) {
        return std::dynamic_pointer_cast<QuorvanePlatform::SnapshotView>(view) != nullptr;
    });
}

// Keeps, in order, only the input updates that changed the camera's settings, such as torch and
// facing mode.
std::vector<QuorvanePlatform::VideoMediaTrackSettingsUpdate> cameraUpdates(
    const QuorvanePlatform::InProcessCallClient& client) {
    std::vector<QuorvanePlatform::VideoMediaTrackSettingsUpdate> updates;
    for (const auto& update : client.inputUpdates()) {
        if (update.camera && update.camera->settings) updates.push_back(*update.camera->settings);
    }
    return updates;
}

// A pair missing from the table leaves the state as it was; for example, userPresent in bothVideos
// stays bothVideos.
TEST_F(CallStripTest, VideoEventsMoveTheStateByTheTransitionTableAndChangeNothingElsewhere) {
    enum class Event { userPresent, userAbsent, agentPresent, agentAbsent, agentLeft };
    const std::map<std::pair<Event, State>, State> moves{
        {{Event::userPresent, State::connected}, State::userVideoOnly},
        {{Event::userPresent, State::agentVideoOnly}, State::bothVideos},
        {{Event::userAbsent, State::userVideoOnly}, State::connected},
        {{Event::userAbsent, State::bothVideos}, State::agentVideoOnly},
        {{Event::agentPresent, State::connected}, State::agentVideoOnly},
        {{Event::agentPresent, State::userVideoOnly}, State::bothVideos},
        {{Event::agentAbsent, State::agentVideoOnly}, State::connected},
        {{Event::agentAbsent, State::bothVideos}, State::userVideoOnly},
        {{Event::agentLeft, State::agentVideoOnly}, State::connected},
        {{Event::agentLeft, State::bothVideos}, State::userVideoOnly},
    };
    const std::pair<Event, const char*> events[] = {{Event::userPresent, "user track"},
                                                    {Event::userAbsent, "no user track"},
                                                    {Event::agentPresent, "agent track"},
                                                    {Event::agentAbsent, "no agent track"},
                                                    {Event::agentLeft, "agent left"}};
    makeStrip();
    for (auto [event, name] : events) {
        for (auto from : allStates) {
            SCOPED_TRACE(std::string(name) + " in " + toString(from));
            // Forces the starting state, and takeEvents then settles and clears whatever that
            // produced.
            strip->setCurrentState(from);
            takeEvents();
            switch (event) {
            case Event::userPresent: strip->userParticipantUpdated("user-1", VideoTrack{"user-camera"}); break;
            case Event::userAbsent: strip->userParticipantUpdated("user-1", std::nullopt); break;
            case Event::agentPresent: strip->updateAgentVideo(VideoTrack{"agent-camera"}); break;
            case Event::agentAbsent: strip->updateAgentVideo(std::nullopt); break;
            case Event::agentLeft: strip->agentLeft(); break;
            }
            auto move = moves.find({event, from});
            // Animations still running right after the event, before any settle, show that an
            // update of the layout started.
            bool updated = !QuorvanePlatform::Animator::runningAnimations().empty();
            EXPECT_EQ(strip->currentState(), move == moves.end() ? from : move->second);
            EXPECT_EQ(updated, move != moves.end()) << "an update runs only with a change of state";

            std::vector<std::string> told;
            // User events always report the participant id, and present tracks always report "show
            // video", whether or not the state moves.
            if (event == Event::userPresent || event == Event::userAbsent) told.push_back("participant user-1");
            if (event == Event::userPresent || event == Event::agentPresent) told.push_back("show video");
            EXPECT_EQ(takeEvents(), told) << "a present track tells the panel whatever the state";
        }
    }
    // These direct calls never give either tile a video view.
    EXPECT_EQ(strip->userVideoView()->videoView(), nullptr);
    EXPECT_EQ(strip->agentVideoView()->videoView(), nullptr);
}

// connected and connectedNoCallControls put the label at 36 (logo 28 + 8). userVideoOnly puts it
// at 40 (tile 32 + 8). bothVideos puts the user's tile at 40 and the label at 80 (40 + 32 + 8).
TEST_F(CallStripTest, EachStateHasItsAlphasAndPositions) {
    struct Case {
        State state;
        double user, agent, logo, buttons;
        double userX, labelX;
    };
    // Height 32: the logo ends at 28, a tile in the strip at 32.
    const Case cases[] = {
        {State::connectedNoCallControls, 0, 0, 1, 0, 0, 36}, {State::connected, 0, 0, 1, 1, 0, 36},
        {State::userVideoOnly, 1, 0, 0, 1, 0, 40},           {State::bothVideos, 1, 1, 0, 1, 40, 80},
        {State::agentVideoOnly, 0, 1, 0, 1, 40, 40},  // the user's tile stays where it was
    };
    auto config = callConfig();
    // With video switched off, the video button stays hidden in every state, while its alpha still
    // follows the state.
    config.enableVideo = false;
    makeStrip(config);
    for (const auto& testCase : cases) {
        SCOPED_TRACE(toString(testCase.state));
        strip->setCurrentState(testCase.state);
        // Applies the forced state's layout; settle lets it finish.
        strip->updateState(false);
        settle();
        EXPECT_EQ(strip->userVideoView()->alpha(), testCase.user);
        EXPECT_EQ(strip->agentVideoView()->alpha(), testCase.agent);
        EXPECT_EQ(strip->quorvaneLogo()->alpha(), testCase.logo);
        EXPECT_EQ(strip->micButton()->alpha(), testCase.buttons);
        EXPECT_EQ(strip->videoButton()->alpha(), testCase.buttons);
        EXPECT_TRUE(strip->videoButton()->isHidden()) << "the camera is switched off for the session";
        EXPECT_FALSE(strip->micButton()->isHidden());
        EXPECT_EQ(strip->userVideoView()->frame(), (Rect{{testCase.userX, 0}, {32, 32}}));
        EXPECT_EQ(strip->agentVideoView()->frame(), (Rect{{0, 0}, {32, 32}}));
        EXPECT_EQ(strip->timerLabel()->frame().minX(), testCase.labelX);
    }
}

TEST_F(CallStripTest, TheCallsReportsReachThePanelAndTheTiles) {
    // With the camera granted, the joined strip is in userVideoOnly and the user's tile shows the
    // local camera track.
    auto client = joinedStrip();
    auto local = client->localParticipant();
    ASSERT_TRUE(local);
    EXPECT_EQ(strip->currentState(), State::userVideoOnly);
    EXPECT_EQ(strip->userVideoView()->videoView()->track(), local->media->camera.track);

    // The microphone switched off at the client comes back as a controls report, and the mic
    // button moves to index 0.
    client->setInputEnabled(QuorvanePlatform::OutboundMediaType::microphone, false);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"controls video=1 audio=0 screen=0"});
    EXPECT_EQ(strip->micButton()->currentStateIndex(), 0);
    EXPECT_EQ(strip->videoButton()->currentStateIndex(), 1);

    // Turning the camera off and on reports the participant twice but "show video" only once, for
    // the track coming back. A controls report comes last, and the state ends where it began.
    client->setInputEnabled(QuorvanePlatform::OutboundMediaType::camera, false);
    client->setInputEnabled(QuorvanePlatform::OutboundMediaType::camera, true);
    auto events = takeEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "participant " + local->id.uuidString()), 2)
        << "the same id again with every local update";
    EXPECT_EQ(std::count(events.begin(), events.end(), "show video"), 1);
    EXPECT_EQ(events.back(), "controls video=1 audio=0 screen=0");
    EXPECT_EQ(strip->currentState(), State::userVideoOnly);

    // An agent camera track moves the state to bothVideos and pushes the user's tile to x 40.
    auto agent = client->addRemoteParticipant();
    client->setRemoteCameraTrack(agent, VideoTrack{"agent-camera"});
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"show video"});
    EXPECT_EQ(strip->currentState(), State::bothVideos);
    EXPECT_EQ(strip->userVideoView()->frame().minX(), 40) << "behind the agent's tile";
    auto agentVideo = strip->agentVideoView()->videoView();
    ASSERT_TRUE(agentVideo);

    // Removing the agent takes its video view out of the tile and moves the state back to
    // userVideoOnly; the user's tile returns to 0 and the label to 40.
    client->removeRemoteParticipant(agent);
    settle();
    EXPECT_FALSE(agentVideo->superview());
    EXPECT_EQ(strip->currentState(), State::userVideoOnly);
    EXPECT_EQ(strip->userVideoView()->frame().minX(), 0);
    EXPECT_EQ(strip->timerLabel()->frame().minX(), 32 + 8) << "behind the user's tile";
}

TEST_F(CallStripTest, AUserTileGoesStripToEnlargedToFullScreenAndBack) {
    // A torch on the default camera adds the third button to the full-screen row.
    QuorvanePlatform::CaptureDevice::setDefaultVideoDeviceHasTorch(true);
    // Views below and above the panel: the tile goes just above the panel.
    auto below = std::make_shared<QuorvanePlatform::View>();
    auto above = std::make_shared<QuorvanePlatform::View>();
    // Views below and above the panel show where the enlarged tile is inserted.
    overlay->insertSubview(below, 0);
    overlay->addSubview(above);
    auto client = joinedStrip();
    auto tile = strip->userVideoView();
    ASSERT_EQ(strip->currentState(), State::userVideoOnly);
    LogCapture log;

    tapTile(*tile);
    ASSERT_EQ(tile->superview(), overlay);
    // The tile leaves the strip for the overlay at once, directly above the panel.
    EXPECT_EQ(overlay->subviews(), (std::vector<std::shared_ptr<QuorvanePlatform::View>>{below, panel, tile, above}));
    EXPECT_TRUE(hasSnapshot(*tile));
    settle();
    // Centred on the panel: 35 + 320/2 - 304/2 = 43. Ending 8 above its bottom edge: 700 + 80 - 8
    // - 304 = 468.
    const Rect enlarged{{35 + 160 - 152, 780 - 8 - 304}, {304, 304}};
    EXPECT_EQ(tile->frame(), enlarged);
    EXPECT_EQ(tile->layer().cornerRadius(), 16);
    EXPECT_TRUE(tile->isExpanded());
    EXPECT_FALSE(hasSnapshot(*tile));
    ASSERT_TRUE(tile->actionButtonsStack());
    // In the user's upper row, index 1 is the full-screen button.
    EXPECT_EQ(tile->actionButtonsStack()->arrangedSubviews().size(), 2u);

    tapTileButton(*tile, 1);
    settle();
    EXPECT_EQ(tile->frame(), overlay->bounds());
    EXPECT_EQ(tile->layer().cornerRadius(), 0);
    EXPECT_TRUE(tile->videoViewFullscreenMode());
    ASSERT_TRUE(tile->fullscreenActionButtonsStack());
    EXPECT_EQ(tile->fullscreenActionButtonsStack()->arrangedSubviews().size(), 3u) << "flip, leave and torch";
    // The tap recognizer does nothing while the tile is full screen.
    tapTile(*tile);
    settle();
    EXPECT_TRUE(tile->videoViewFullscreenMode()) << "a tap in full screen is ignored";

    tapTileButton(*tile, 2, true);  // torch on
    tapTileButton(*tile, 0, true);  // camera flip
    tapTileButton(*tile, 1, true);  // leave full screen
    settle();
    EXPECT_EQ(tile->frame(), enlarged);
    EXPECT_EQ(tile->layer().cornerRadius(), 16);
    EXPECT_FALSE(tile->videoViewFullscreenMode());
    EXPECT_FALSE(tile->fullscreenActionButtonsStack());
    // Three camera changes reach the client, in order: torch on, facing environment, torch off.
    auto updates = cameraUpdates(*client);
    ASSERT_EQ(updates.size(), 3u);
    EXPECT_EQ(updates[0].torch, true);
    EXPECT_EQ(updates[1].facingMode, QuorvanePlatform::MediaTrackFacingMode::environment());
    EXPECT_EQ(updates[2].torch, false) << "leaving full screen turns the torch off";

    // Clears the reports so that only the return's report is checked.
    takeEvents();
    tapTile(*tile);
    // The tile is no longer expanded as soon as it is tapped, before the move back ends.
    EXPECT_FALSE(tile->isExpanded());
    settle();
    EXPECT_EQ(tile->superview(), strip);
    EXPECT_EQ(tile->frame(), (Rect{{0, 0}, {32, 32}}));
    EXPECT_EQ(tile->layer().cornerRadius(), 8);
    EXPECT_FALSE(tile->isExpanded());
    EXPECT_FALSE(tile->actionButtonsStack());
    EXPECT_FALSE(hasSnapshot(*tile));
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"show video"});
    // The log line comes from the user tile's handlers, in the order of the taps.
    EXPECT_EQ(log.messages(),
              (std::vector<std::string>{"User fullscreen TRUE", "User torch ON",
                                        "User change cameras (selfie/environment)", "User fullscreen FALSE"}));
    EXPECT_NE(log.lines()[0].find("CallHUD.userVideoView"), std::string::npos) << log.lines()[0];
}

// For the agent's tile, index 0 of the upper row enters full screen and index 0 of the lower row
// leaves it.
TEST_F(CallStripTest, TheAgentsTileLeavesFullScreenThroughItsOwnLowerRow) {
    auto client = joinedStrip();
    auto agent = client->addRemoteParticipant();
    client->setRemoteCameraTrack(agent, VideoTrack{"agent-camera"});
    settle();
    auto tile = strip->agentVideoView();
    tapTile(*tile);
    settle();
    tapTileButton(*tile, 0);
    settle();
    ASSERT_TRUE(tile->videoViewFullscreenMode());
    // In full screen the upper row is transparent.
    EXPECT_EQ(tile->actionButtonsStack()->alpha(), 0) << "its upper row cannot be used in full screen";

    tapTileButton(*tile, 0, true);
    settle();
    EXPECT_FALSE(tile->videoViewFullscreenMode());
    EXPECT_EQ(tile->frame().width(), 304);
    // The upper row offers full screen again.
    tapTileButton(*tile, 0);
    settle();
    EXPECT_TRUE(tile->videoViewFullscreenMode());
}

// The camera stopping while the tile is enlarged leaves the state at connected, where the user's
// tile has no place in the strip.
TEST_F(CallStripTest, BringingATileBackInAStateWithoutAPlaceForItResetsItIntoTheStrip) {
    auto client = joinedStrip();
    auto tile = strip->userVideoView();
    tapTile(*tile);
    settle();
    // The user's camera stops while the tile is enlarged.
    client->setInputEnabled(QuorvanePlatform::OutboundMediaType::camera, false);
    settle();
    ASSERT_EQ(strip->currentState(), State::connected);
    takeEvents();
    LogCapture log;
    // Tapping back in that state puts the tile into the strip synchronously and logs the reset.
    tapTile(*tile);
    EXPECT_EQ(tile->superview(), strip) << "at once, without animation";
    EXPECT_EQ(tile->frame(), (Rect{{0, 0}, {32, 32}}));
    EXPECT_EQ(tile->layer().cornerRadius(), 8);
    EXPECT_FALSE(tile->isExpanded());
    EXPECT_FALSE(hasSnapshot(*tile));
    EXPECT_EQ(recorder->events, std::vector<std::string>{"show video"});
    EXPECT_EQ(log.messages(), std::vector<std::string>{"undefined state, forcing reset"});
    settle();
    // After settle, the connected state's layout hides the tile.
    EXPECT_EQ(tile->alpha(), 0) << "the state's layout applied again";
}

// An enlarged tile stays put when the state changes; tapping it back sends it to its place in the
// new state, x 40 in bothVideos.
TEST_F(CallStripTest, AnEnlargedTileKeepsItsPlaceWhenTheStateChangesAndReturnsToItsPlaceInTheStrip) {
    auto client = joinedStrip();
    auto tile = strip->userVideoView();
    tapTile(*tile);
    settle();
    auto enlarged = tile->frame();
    auto agent = client->addRemoteParticipant();
    client->setRemoteCameraTrack(agent, VideoTrack{"agent-camera"});
    settle();
    ASSERT_EQ(strip->currentState(), State::bothVideos);
    EXPECT_EQ(tile->frame(), enlarged) << "only tiles in the strip move with the state";
    EXPECT_EQ(strip->timerLabel()->frame().minX(), 80);
    tapTile(*tile);
    settle();
    EXPECT_EQ(tile->superview(), strip);
    EXPECT_EQ(tile->frame(), (Rect{{40, 0}, {32, 32}}));
}

TEST_F(CallStripTest, WithoutAPanelATileCannotBeEnlarged) {
    // This make overload takes no panel. With no panel, a tapped tile stays in the strip
    // unexpanded.
    strip = CallHUD::make(stripFrame, clients.factory());
    auto tile = strip->agentVideoView();
    tapTile(*tile);
    settle();
    EXPECT_EQ(tile->superview(), strip);
    EXPECT_FALSE(tile->isExpanded());
}

}  // namespace
