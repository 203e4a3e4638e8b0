// The realtime session's state machine and pushed-state handling, driven on the work queue
// without a hub. Connections that matter go to a port where nothing listens.

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "QuorvaneSDK/Managers/CoBrowsing.h"
#include "QuorvaneSDK/Network/RealtimeSession.h"
#include "SessionFakes.h"
#include "platform/dispatch/Clock.h"

using namespace QuorvaneSDK;
using namespace QuorvaneSDKTests;
using QuorvaneAPIAcceptor::CoBrowseMirrorModel;
using QuorvaneAPIAcceptor::CustomerTabModel;
using QuorvaneAPIAcceptor::CustomerTabStateSourceEvent;
using State = RealtimeSession::State;

namespace {

// Nothing listens on port 1, so every connection there fails to open.
constexpr const char* unreachableEndpoint = "ws://127.0.0.1:1/acceptor";

// Fixed agent fields and no accepted date, so two calls with the same id give mirrors, and states,
// that compare equal.
CoBrowseMirrorModel mirror(std::string id = "cb-1") {
    return {std::move(id), "Ada", "agent-1", "https://call.example.org/room", std::nullopt};
}

// Only the source event and eventsEnabled are set. Every other field keeps its default, so each
// test sets just what its case reads.
CustomerTabModel tabState(CustomerTabStateSourceEvent source) {
    CustomerTabModel model;
    model.sourceEvent = source;
    model.eventsEnabled = true;
    return model;
}

class RealtimeSessionStateTest : public ::testing::Test {
protected:
    // The manager is built on the session and the fakes. The session then gets the manager as both
    // of its delegates, so a pushed state reaches the manager without any connection being opened.
    void SetUp() override {
        session = RealtimeSession::make(unreachableEndpoint, queue);
        manager = CoBrowsing::make(session, hashChecker, processor);
        manager->setDelegate(delegate);
        // Wired as connect() wires them, without opening anything.
        session->setSessionDelegate(manager);
        session->setCoBrowsingDelegate(manager);
    }
    void TearDown() override {
        // The manager's disconnect runs on the queue before the fixture's members are released.
        onQueue([&] { manager->disconnect(); });
    }

    // Posts the work, then blocks until the serial queue is idle. The test therefore reads results
    // only after the work, and anything queued behind it, has run. This wait is also what keeps
    // locals captured by reference alive.
    void onQueue(const std::function<void()>& work) {
        queue->async(work);
        queue->waitUntilIdle();
    }
    // The model is captured by reference, which holds only because onQueue waits before returning.
    void push(const CustomerTabModel& model) {
        onQueue([&] { session->handleStateUpdate(model); });
    }
    // A prefix test (rfind at 0) keeps the state-change lines in the order they were logged.
    std::vector<std::string> stateLines() {
        std::vector<std::string> lines;
        for (auto& message : log.messages()) {
            if (message.rfind("Internal state: ", 0) == 0) lines.push_back(message);
        }
        return lines;
    }

    LogCapture log;
    // The clock must be declared before the queue, because the queue's initializer reads it and
    // members initialise in declaration order.
    std::shared_ptr<QuorvanePlatform::ManualClock> clock = std::make_shared<QuorvanePlatform::ManualClock>();
    std::shared_ptr<QuorvanePlatform::DispatchQueue> queue =
        QuorvanePlatform::DispatchQueue::makeSerial("test.work", clock);
    std::shared_ptr<FakeHashChecker> hashChecker = std::make_shared<FakeHashChecker>();
    std::shared_ptr<FakeProcessor> processor = std::make_shared<FakeProcessor>();
    std::shared_ptr<RecordingCoBrowsingDelegate> delegate = std::make_shared<RecordingCoBrowsingDelegate>();
    std::shared_ptr<RealtimeSession> session;
    std::shared_ptr<CoBrowsing> manager;
};

}  // namespace

// The two cases that carry a payload print it in parentheses, with nil for an empty optional and
// <redacted> for the mirror's webRTC URL. caseName maps an out-of-range value such as 99 to
// "unknown".
TEST(RealtimeSessionStateText, NamesTheCaseAndShowsThePayloadOfTheTwoPayloadCases) {
    EXPECT_EQ(toString(State::disconnected()), "disconnected");
    EXPECT_EQ(toString(State::connected()), "connected");
    EXPECT_EQ(toString(State::connecting()), "connecting");
    EXPECT_EQ(toString(State::cobrowsingEnded()), "cobrowsingEnded");
    EXPECT_EQ(toString(State::cobrowsingStarted(std::nullopt)), "cobrowsingStarted(nil)");
    EXPECT_EQ(toString(State::cobrowsingOngoing(mirror())),
              "cobrowsingOngoing(CoBrowseMirrorModel(coBrowseId: \"cb-1\", agentName: \"Ada\", agentId: \"agent-1\", "
              "webRTCURL: <redacted>, dateAccepted: nil))");
    EXPECT_EQ(caseName(CustomerTabStateSourceEvent::tabSwitch), "tabSwitch");
    EXPECT_EQ(caseName(CustomerTabStateSourceEvent::coBrowseRequestPositionUpdated), "coBrowseRequestPositionUpdated");
    EXPECT_EQ(caseName(CustomerTabStateSourceEvent::meetingLeft), "meetingLeft");
    EXPECT_EQ(caseName(static_cast<CustomerTabStateSourceEvent>(99)), "unknown");
}

// Each setCurrentState logs one line. The session starts disconnected, so the first line starts
// from disconnected.
TEST_F(RealtimeSessionStateTest, EachSetLogsThePreviousAndTheNewState) {
    onQueue([&] {
        session->setCurrentState(State::connecting());
        session->setCurrentState(State::connected());
    });
    EXPECT_EQ(stateLines(), (std::vector<std::string>{"Internal state: disconnected ➡️ connecting.",
                                                      "Internal state: connecting ➡️ connected."}));
    EXPECT_EQ(session->currentState(), State::connected());
}

// An accepted invitation with an ongoing id and a mirror passes through three transitions, as the
// expected lines show. It tells the delegate "started" once, enables duplicate-screenshot skipping
// and gives the manager a session with id cb-1.
TEST_F(RealtimeSessionStateTest, InvitationAcceptedWithOngoingIdStartsTheSessionOnce) {
    auto model = tabState(CustomerTabStateSourceEvent::coBrowseInvitationAccepted);
    model.ongoingCoBrowseId = "cb-1";
    model.coBrowseMirror = mirror();
    push(model);

    std::string ongoing = toString(State::cobrowsingOngoing(mirror()));
    std::string started = toString(State::cobrowsingStarted(mirror()));
    EXPECT_EQ(stateLines(), (std::vector<std::string>{
                                "Internal state: disconnected ➡️ " + ongoing + ".",
                                "Internal state: " + ongoing + " ➡️ " + started + ".",
                                "Internal state: " + started + " ➡️ " + ongoing + ".",
                            }));
    EXPECT_EQ(delegate->calls(), (std::vector<std::string>{"started cb-1 Ada https://call.example.org/room"}));
    EXPECT_TRUE(hashChecker->skipScreenshotEnabled());
    EXPECT_TRUE(manager->coBrowseOngoing());
    EXPECT_EQ(manager->currentCoBrowseSession()->coBrowseId, "cb-1");
    EXPECT_EQ(session->currentState(), State::cobrowsingOngoing(mirror()));

    // Later pushes during the co-browse only refresh the mirror.
    auto again = tabState(CustomerTabStateSourceEvent::participantUpdated);
    again.ongoingCoBrowseId = "cb-1";
    again.coBrowseMirror = mirror();
    // The changed name shows the split: the session's state takes the new mirror, while the
    // manager's session keeps "Ada" and the delegate hears nothing.
    again.coBrowseMirror->agentName = "Ada L.";
    // Cleared so that only calls caused by the second push are counted.
    delegate->clear();
    push(again);
    EXPECT_EQ(session->currentState(), State::cobrowsingOngoing(again.coBrowseMirror));
    EXPECT_EQ(delegate->calls(), std::vector<std::string>{});
    EXPECT_EQ(manager->currentCoBrowseSession()->agentName, "Ada");
}

// An ongoing id without a mirror marks the manager ongoing with no session. It logs the warning
// once and never tells the delegate "started".
TEST_F(RealtimeSessionStateTest, OngoingWithoutMirrorIsOngoingWithoutASession) {
    auto model = tabState(CustomerTabStateSourceEvent::tabOpen);
    model.ongoingCoBrowseId = "cb-1";
    push(model);
    EXPECT_TRUE(manager->coBrowseOngoing());
    EXPECT_FALSE(manager->currentCoBrowseSession());
    EXPECT_EQ(delegate->count("started"), 0u);
    EXPECT_EQ(log.count("coBrowseOngoing set to true without currentCoBrowseSession information!!"), 1u);
}

// The start is pushed without an ongoing id. The end sends "ended" to the delegate twice, clears
// the flag and the session, turns skipping off, and ends at cobrowsingEnded then disconnected.
TEST_F(RealtimeSessionStateTest, EndedByTheServiceRunsTheEndPathTwiceAndSettlesDisconnected) {
    auto start = tabState(CustomerTabStateSourceEvent::coBrowseInvitationAccepted);
    start.coBrowseMirror = mirror();
    push(start);
    delegate->clear();

    push(tabState(CustomerTabStateSourceEvent::coBrowseEnded));
    EXPECT_EQ(delegate->calls(), (std::vector<std::string>{"ended", "ended"}));
    EXPECT_FALSE(manager->currentCoBrowseSession());
    EXPECT_FALSE(manager->coBrowseOngoing());
    EXPECT_FALSE(hashChecker->skipScreenshotEnabled());
    EXPECT_EQ(session->currentState(), State::disconnected());
    auto lines = stateLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2],
              "Internal state: " + toString(State::cobrowsingOngoing(mirror())) + " ➡️ cobrowsingEnded.");
    EXPECT_EQ(lines.back(), "Internal state: cobrowsingEnded ➡️ disconnected.");
}

// Each push logs one "Received stateUpdated request" line. Only the warned events add a "not
// handled" warning, in push order. None of these models carries an ongoing id, so the state stays
// disconnected.
TEST_F(RealtimeSessionStateTest, UnhandledSourceEventsWarnWithTheCaseName) {
    using enum CustomerTabStateSourceEvent;
    const CustomerTabStateSourceEvent warned[] = {
        customerConnected,         customerDisconnected,      participantUpdated,        sessionStopped,
        meetingInvitationReceived, meetingInvitationDeclined, meetingInvitationAccepted, meetingLeft};
    const CustomerTabStateSourceEvent silent[] = {tabSwitch,
                                                  tabOpen,
                                                  tabReconnect,
                                                  tabRefresh,
                                                  tabDisconnect,
                                                  tabBecameActive,
                                                  tabBecameInactive,
                                                  tabPageChanged,
                                                  agentConnected,
                                                  agentDisconnected,
                                                  coBrowseInvitation,
                                                  coBrowseInvitationDeclined,
                                                  coBrowseRequestPositionUpdated};
    for (auto source : warned) push(tabState(source));
    for (auto source : silent) push(tabState(source));

    std::vector<std::string> expected;
    for (auto source : warned)
        expected.push_back(fmt::format("State update with sourceEvent: {} not handled", caseName(source)));
    std::vector<std::string> warnings;
    for (auto& message : log.messages()) {
        if (message.rfind("State update with sourceEvent", 0) == 0) warnings.push_back(message);
    }
    EXPECT_EQ(warnings, expected);
    EXPECT_EQ(log.count("Received stateUpdated request: CustomerTabModel(sourceEvent: "),
              std::size(warned) + std::size(silent));
    EXPECT_EQ(session->currentState(), State::disconnected());
}

// Repeated identical invitations are not filtered. The responder is a weak pointer that locks to
// the manager itself.
TEST_F(RealtimeSessionStateTest, EveryPushedInvitationReachesTheDelegateWithItsManager) {
    auto model = tabState(CustomerTabStateSourceEvent::tabRefresh);
    model.coBrowseInvitation = QuorvaneAPIAcceptor::CoBrowseInvitationModel{"cb-7", "Grace", "agent-2", std::nullopt};
    push(model);
    push(model);
    EXPECT_EQ(delegate->calls(), (std::vector<std::string>{"invitation cb-7 Grace", "invitation cb-7 Grace"}));
    EXPECT_EQ(delegate->invitations().at(0).responder.lock(), manager);
}

// Every present position is reported, repeats included. Of the two absent positions in a row, only
// the first is reported, as "position none".
TEST_F(RealtimeSessionStateTest, QueuePositionsAreToldEachTimeAndTheirEndOnce) {
    for (std::optional<std::int64_t> position :
         {std::optional<std::int64_t>(3), std::optional<std::int64_t>(3), std::optional<std::int64_t>(2),
          std::optional<std::int64_t>(), std::optional<std::int64_t>()}) {
        auto model = tabState(CustomerTabStateSourceEvent::coBrowseRequestPositionUpdated);
        model.coBrowseRequestQueuePosition = position;
        push(model);
    }
    EXPECT_EQ(delegate->calls(), (std::vector<std::string>{"position 3", "position 3", "position 2", "position none"}));
}

TEST_F(RealtimeSessionStateTest, DisconnectEndsTheSessionAndEveryFalseRunsTheEndPath) {
    onQueue([&] {
        manager->setCurrentCoBrowseSession(CoBrowseSession{"cb-1", QuorvanePlatform::Date::now(), "Ada", "url"});
        manager->setCoBrowseOngoing(true);
        // A second true while already ongoing adds no second "started".
        manager->setCoBrowseOngoing(true);
        session->setCurrentState(State::cobrowsingOngoing(mirror()));
        session->setCurrentState(State::disconnected());
        // This false comes after the disconnect has already ended the session, yet it still adds a
        // third "ended".
        manager->setCoBrowseOngoing(false);
    });
    // Started once; the disconnect ends it through coBrowseOngoing and through coBrowseEnded.
    EXPECT_EQ(delegate->calls(), (std::vector<std::string>{"started cb-1 Ada url", "ended", "ended", "ended"}));
}
