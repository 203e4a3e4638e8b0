// The realtime session and the co-browse manager against the loopback test hub.

#include <gtest/gtest.h>

#include "HubTestSupport.h"
#include "LogCapture.h"
#include "QuorvaneSDK/Managers/CoBrowsing.h"
#include "SessionFakes.h"
#include "platform/dispatch/Clock.h"
#include "platform/foundation/Base64.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/WallClock.h"
#include "platform/ui/Image.h"

using namespace QuorvaneSDK;
using namespace QuorvaneSDKTests;
using State = RealtimeSession::State;
using nlohmann::json;

namespace {

// Copies the characters as bytes; the expected JPEG payloads below are built as the base64 of such
// text.
std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// Members are built in declaration order, so `hub` exists before `session` reads its port for the
// URL. They are destroyed in reverse, which leaves the hub up until the session and manager are
// gone.
class RealtimeSessionHubTest : public ::testing::Test {
protected:
    void SetUp() override { manager->setDelegate(delegate); }
    // Disconnects on the work queue so that no reconnect outlives the test. Clears resource
    // overrides because `Bundle::sdk()` is shared and one test swaps a template.
    void TearDown() override {
        onQueue([&] { manager->disconnect(); });
        QuorvanePlatform::Bundle::sdk().clearResourceOverrides();
    }

    // Posts the work to the serial queue and blocks until the queue is idle. Callers may therefore
    // capture locals by reference and check results straight after. An empty `onQueue` works as a
    // barrier for work already queued.
    void onQueue(const std::function<void()>& work) {
        queue->async(work);
        queue->waitUntilIdle();
    }
    // Waits first for the hub to see the handshake, then polls until the session reports
    // connected; either failure ends the helper.
    void connect() {
        onQueue([&] { manager->connect("hub-token", "silo-1"); });
        ASSERT_TRUE(hub.waitForHandshake());
        ASSERT_TRUE(eventually([&] { return session->currentState() == State::connected(); }));
    }
    // Records a running co-browse, as a pushed ongoing state does; on the work queue.
    void startSession() {
        manager->setCurrentCoBrowseSession(CoBrowseSession{"cb-1", QuorvanePlatform::Date::now(), "Ada", "u"});
        manager->setCoBrowseOngoing(true);
    }
    // Waits until the work queue has handled everything the hub sent so far.
    ::testing::AssertionResult waitForDelegateCalls(std::size_t count) {
        return eventually([&] { return delegate->calls().size() >= count; },
                          [&] { return ::testing::PrintToString(delegate->calls()); });
    }

    LogCapture log;
    testsupport::TestHub hub;
    // Delayed reconnects wait on this clock, so none fires unless a test advances it.
    std::shared_ptr<QuorvanePlatform::ManualClock> clock = std::make_shared<QuorvanePlatform::ManualClock>();
    std::shared_ptr<QuorvanePlatform::DispatchQueue> queue =
        QuorvanePlatform::DispatchQueue::makeSerial("test.work", clock);
    std::shared_ptr<RealtimeSession> session =
        RealtimeSession::make("ws://127.0.0.1:" + std::to_string(hub.port()) + "/acceptor", queue);
    std::shared_ptr<FakeHashChecker> hashChecker = std::make_shared<FakeHashChecker>();
    std::shared_ptr<FakeProcessor> processor = std::make_shared<FakeProcessor>();
    std::shared_ptr<CoBrowsing> manager = CoBrowsing::make(session, hashChecker, processor);
    std::shared_ptr<RecordingCoBrowsingDelegate> delegate = std::make_shared<RecordingCoBrowsingDelegate>();
};

}  // namespace

// Reads the wall clock first so the activity timestamp sent on open can be checked as no earlier
// than the start of the test.
TEST_F(RealtimeSessionHubTest, ConnectsToTheSiloHubWithTheTokenAndAnswersTheOpenWithActivity) {
    auto before = *QuorvanePlatform::currentTimeMillis();
    connect();
    auto negotiate = hub.negotiateRequests().at(0);
    // `rfind(..., 0) == 0` is a starts-with test: the silo id is appended to the base path as
    // "acceptor-silo-1" before the hub route.
    EXPECT_EQ(negotiate.target.rfind("/acceptor-silo-1/hubs/customer/negotiate", 0), 0u) << negotiate.target;
    EXPECT_EQ(negotiate.authorization, "Bearer hub-token");

    ASSERT_TRUE(waitForInvocations(hub, "activity", 1));
    auto activity = invocations(hub, "activity").at(0);
    // With no `invocationId` the activity goes out as an invocation that expects no reply.
    EXPECT_FALSE(activity.contains("invocationId"));
    ASSERT_TRUE(activity["arguments"].at(0).is_number_integer());
    EXPECT_GE(activity["arguments"][0].get<std::int64_t>(), before);
    EXPECT_EQ(log.count("Connection did open."), 1u);
    EXPECT_EQ(log.count("Internal state: connecting ➡️ connected."), 1u);
    // The bearer token must appear in no log line.
    for (auto& line : log.lines()) EXPECT_EQ(line.find("hub-token"), std::string::npos) << line;
}

// Nine hub messages but eight delegate calls. `highlightEnd` yields no call of its own; it closes
// the current stroke, so the next `highlight` starts a new stroke with one point.
TEST_F(RealtimeSessionHubTest, AgentMessagesReachTheDelegateInOrder) {
    connect();
    hub.sendInvocation("cursor", json::array({{{"i", "a"}, {"x", 10}, {"y", 20}}}));
    hub.sendInvocation("highlight", json::array({{{"i", "h"}, {"x", 1}, {"y", 1}}}));
    hub.sendInvocation("highlight", json::array({{{"i", "h"}, {"x", 2}, {"y", 2}}}));
    hub.sendInvocation("highlightEnd", json::array({{{"i", "h"}}}));
    hub.sendInvocation("highlight", json::array({{{"i", "h"}, {"x", 3}, {"y", 3}}}));
    hub.sendInvocation("click", json::array({{{"x", 5}, {"y", 6}}}));
    hub.sendInvocation("highlightClear", json::array({{{"i", "h"}}}));
    hub.sendInvocation("snapshotRequired", json::array());
    hub.sendInvocation("coBrowseRequestCancelledByAgent", json::array());
    ASSERT_TRUE(waitForDelegateCalls(8));

    EXPECT_EQ(
        delegate->calls(),
        (std::vector<std::string>{"cursor none 10 20", "highlight 1 points", "highlight 2 points", "highlight 1 points",
                                  "click 5 6", "highlightsCleared", "snapshotRequired", "cancelledByAgent"}));
    auto strokes = delegate->highlights();
    // The first two highlight calls carry the same stroke object, which gathered both points.
    EXPECT_EQ(strokes[0], strokes[1]);
    EXPECT_NE(strokes[2]->id(), strokes[0]->id());
    EXPECT_EQ(strokes[0]->points(), (std::vector<QuorvanePlatform::Point>{{1, 1}, {2, 2}}));
    EXPECT_EQ(strokes[2]->points(), (std::vector<QuorvanePlatform::Point>{{3, 3}}));
    // After `highlightClear` no stroke is current; this is read on the work queue, where the
    // manager's state lives.
    onQueue([&] { EXPECT_EQ(manager->currentHighlight(), nullptr); });
    EXPECT_EQ(log.count("Received snapshotRequired request"), 1u);
}

// An update whose `sourceEvent` cannot be decoded is dropped whole. It produces no delegate call
// and no answering activity, while the decodable one produces both.
TEST_F(RealtimeSessionHubTest, StateUpdatesAreAnsweredWithActivityAndUndecodableOnesDropped) {
    connect();
    ASSERT_TRUE(waitForInvocations(hub, "activity", 1));
    hub.sendInvocation(
        "stateUpdated",
        json::array({{{"sourceEvent", "NoSuchEvent"}, {"eventsEnabled", true}, {"ongoingCoBrowseId", "cb-1"}}}));
    json ongoing = {
        {"sourceEvent", "CoBrowseInvitationAccepted"},
        {"eventsEnabled", true},
        {"ongoingCoBrowseId", "cb-1"},
        {"coBrowseMirror", {{"coBrowseId", "cb-1"}, {"agentName", "Ada"}, {"agentId", "a"}, {"webRTCURL", "u"}}}};
    hub.sendInvocation("stateUpdated", json::array({ongoing}));
    ASSERT_TRUE(waitForDelegateCalls(1));
    ASSERT_TRUE(waitForInvocations(hub, "activity", 2));
    // Barrier: anything queued behind the second update has run, so a third activity could not
    // still be pending.
    onQueue([] {});                                      // the state update has been handled through
    EXPECT_EQ(invocations(hub, "activity").size(), 2u);  // the open and the decodable state only
    EXPECT_EQ(delegate->calls(), std::vector<std::string>{"started cb-1 Ada u"});
    EXPECT_EQ(session->currentState().kind, State::Kind::cobrowsingOngoing);
}

// A kick closes the connection, and the stored token and silo open a second one without the test
// calling `connect` again.
TEST_F(RealtimeSessionHubTest, KickStopsTheConnectionAndTheCredentialsBringItBack) {
    connect();
    hub.sendInvocation("kick", json::array());
    ASSERT_TRUE(
        eventually([&] { return hub.connectionCount() == 2 && session->currentState() == State::connected(); }));
    EXPECT_EQ(log.count("Client received kick. Disconnecting."), 1u);
    EXPECT_EQ(log.count("Connection did close."), 1u);
    EXPECT_EQ(log.count("Reconnecting realtime session with previous credentials"), 1u);
}

// The first drop after a fresh connection reconnects at once with no clock advance. A second drop
// straight after that reconnect waits on the manual clock instead. Once the connection has stayed
// up for `stableConnectionTime`, the immediate retry is restored.
TEST_F(RealtimeSessionHubTest, DropsRightAfterOpeningBackOffAndADropAfterAStableConnectionIsRetriedAtOnce) {
    auto reconnects = [&] { return log.count("Reconnecting realtime session with previous credentials"); };
    auto reconnected = [&](std::size_t connections) {
        return eventually(
            [&] { return hub.connectionCount() == connections && session->currentState() == State::connected(); },
            [&] {
            return std::to_string(hub.connectionCount()) + " connections, " + toString(session->currentState());
            });
    };
    connect();
    hub.dropConnection();
    ASSERT_TRUE(reconnected(2));
    // Dropped again at once: opening alone does not reset the back-off.
    hub.dropConnection();
    ASSERT_TRUE(eventually([&] { return log.count("Connection closed with error: ") == 2; }));
    // Barrier so the close has been handled and the delayed retry scheduled before the clock
    // moves.
    onQueue([] {});
    // Advances to 1 ms short of 80% of the first delay. With a 1000 ms first delay that is 799 ms,
    // and no retry may fire yet.
    clock->advance(CoBrowsing::firstRetryDelay * 8 / 10 - std::chrono::milliseconds(1));
    onQueue([] {});
    EXPECT_EQ(reconnects(), 1u);
    EXPECT_EQ(hub.connectionCount(), 2u);
    // Brings the total to 1.8 × `firstRetryDelay` − 1 ms, by which point the delayed retry must
    // have run.
    clock->advance(CoBrowsing::firstRetryDelay);
    ASSERT_TRUE(reconnected(3));
    EXPECT_EQ(reconnects(), 2u);

    // Up for the stable time: the next drop is retried at once again.
    clock->advance(CoBrowsing::stableConnectionTime);
    onQueue([] {});
    hub.dropConnection();
    ASSERT_TRUE(reconnected(4));
    EXPECT_EQ(reconnects(), 3u);
}

// `disconnect` also cancels any pending retry: a full minute on the clock brings no second
// connection and no reconnect log line.
TEST_F(RealtimeSessionHubTest, StopAfterDisconnectLeavesNoReconnect) {
    connect();
    onQueue([&] { manager->disconnect(); });
    ASSERT_TRUE(eventually([&] { return session->currentState() == State::disconnected(); }));
    clock->advance(std::chrono::minutes(1));
    onQueue([] {});
    EXPECT_EQ(hub.connectionCount(), 1u);
    EXPECT_EQ(log.count("Reconnecting"), 0u);
}

// Seven events from five frames. Frame A is the first, so it goes out full as Meta plus
// FullSnapshot (2). B goes out as one incremental Other (1). The repeated B is skipped by the hash
// checker (0). `sendScreenshot` forces a full frame (2). The rotated 844×390 frame goes out full
// again (2).
TEST_F(RealtimeSessionHubTest, FramesGoOutFullThenIncrementalWithDuplicatesDropped) {
    connect();
    onQueue([&] {
        startSession();
        hashChecker->setSkipScreenshotEnabled(true);
        manager->updateScreenshot(frameOfSize(390, 844, "A"));  // first frame: full
        manager->updateScreenshot(frameOfSize(390, 844, "B"));  // incremental
        manager->updateScreenshot(frameOfSize(390, 844, "B"));  // duplicate: dropped
        manager->sendScreenshot(frameOfSize(390, 844, "B"));    // asked for full: sent anyway
        manager->updateScreenshot(frameOfSize(844, 390, "C"));  // rotated: full
    });
    ASSERT_TRUE(waitForInvocations(hub, "event", 7));
    EXPECT_EQ(eventTypes(hub), (std::vector<std::string>{"RRWebMeta", "RRWebFullSnapshot", "RRWebOther", "RRWebMeta",
                                                         "RRWebFullSnapshot", "RRWebMeta", "RRWebFullSnapshot"}));
    auto events = receivedEvents(hub);
    for (auto& event : events) EXPECT_TRUE(event.compressed);
    // The Meta events carry the frame width: 390 for the first frame and 844 after the rotation.
    EXPECT_EQ(events[0].replay["data"]["width"].get<double>(), 390.0);
    EXPECT_EQ(events[5].replay["data"]["width"].get<double>(), 844.0);
    std::string firstJPEG = "data:image/jpeg;base64," + QuorvanePlatform::base64Encode(bytesOf("JPEG 390x844 A"));
    EXPECT_NE(events[1].replay.dump().find(firstJPEG), std::string::npos);
    EXPECT_EQ(events[2].replay["data"]["attributes"][0]["attributes"]["src"],
              "data:image/jpeg;base64," + QuorvanePlatform::base64Encode(bytesOf("JPEG 390x844 B")));
    EXPECT_EQ(log.count("Sending full screenshot since size changed"), 2u);
    // Each event's first argument has an integer timestamp and no `content` field.
    for (auto& message : invocations(hub, "event")) {
        EXPECT_FALSE(message["arguments"][0].contains("content"));
        EXPECT_TRUE(message["arguments"][0]["timestamp"].is_number_integer());
    }
}

// The remembered size is set only once a frame has actually been sent. Frames sent with no
// connection, or failing compression, leave it empty, so the next frame still goes out full.
TEST_F(RealtimeSessionHubTest, AFrameThatDidNotReachTheAgentLeavesTheNextOneFull) {
    // No connection yet: nothing is sent, and no size is remembered.
    onQueue([&] {
        startSession();
        manager->updateScreenshot(frameOfSize(390, 844, "A"));
    });
    EXPECT_FALSE(manager->previousScreenshotSize());

    connect();
    processor->failure = ScreenshotProcessing::Failure::JPGCompressionFailed;
    onQueue([&] { manager->updateScreenshot(frameOfSize(390, 844, "A")); });
    EXPECT_EQ(log.count("Exception compressing screenshot: JPGCompressionFailed"), 1u);
    EXPECT_FALSE(manager->previousScreenshotSize());

    // With the failure cleared, the same frame goes out as Meta plus FullSnapshot and its size is
    // finally remembered.
    processor->failure.reset();
    onQueue([&] { manager->updateScreenshot(frameOfSize(390, 844, "A")); });
    ASSERT_TRUE(waitForInvocations(hub, "event", 2));
    EXPECT_EQ(eventTypes(hub), (std::vector<std::string>{"RRWebMeta", "RRWebFullSnapshot"}));
    EXPECT_EQ(manager->previousScreenshotSize(), (QuorvanePlatform::Size{390, 844}));

    // A frame built with no window images cannot be turned into an image; the manager logs this
    // instead of sending.
    onQueue([&] { manager->updateScreenshot(Screenshot{{}, {390, 844}, {}, std::nullopt, {}}); });
    EXPECT_EQ(log.count("Couldn't create image from windows screenshots"), 1u);
}

// The agent's view of a new session, or of a new connection, has no frame to apply an
// increment to; and between sessions no frame goes out at all.
TEST_F(RealtimeSessionHubTest, EachSessionAndEachNewConnectionStartsWithAFullFrameAndNoneGoesOutBetween) {
    // Five events: the frame before the session is not sent. A goes out full (2) and B as an
    // increment (1). `coBrowseEnded` forgets the size and stops sending, so both "between" frames
    // are dropped. C, in the new session, goes out full (2).
    connect();
    onQueue([&] {
        manager->updateScreenshot(frameOfSize(390, 844, "before"));
        startSession();
        manager->updateScreenshot(frameOfSize(390, 844, "A"));
        manager->updateScreenshot(frameOfSize(390, 844, "B"));
        manager->coBrowseEnded();
        manager->updateScreenshot(frameOfSize(390, 844, "between"));
        manager->sendScreenshot(frameOfSize(390, 844, "between"));
        EXPECT_FALSE(manager->previousScreenshotSize());
        startSession();
        manager->updateScreenshot(frameOfSize(390, 844, "C"));
    });
    ASSERT_TRUE(waitForInvocations(hub, "event", 5));
    onQueue([] {});
    EXPECT_EQ(eventTypes(hub), (std::vector<std::string>{"RRWebMeta", "RRWebFullSnapshot", "RRWebOther", "RRWebMeta",
                                                         "RRWebFullSnapshot"}));
    auto events = receivedEvents(hub);
    EXPECT_NE(events[4].replay.dump().find(QuorvanePlatform::base64Encode(bytesOf("JPEG 390x844 C"))),
              std::string::npos);

    // The connection replaced while the session runs (a second start-up, say).
    onQueue([&] { manager->connect("hub-token", "silo-1"); });
    ASSERT_TRUE(
        eventually([&] { return hub.connectionCount() == 2 && session->currentState() == State::connected(); }));
    onQueue([&] { manager->updateScreenshot(frameOfSize(390, 844, "D")); });
    ASSERT_TRUE(waitForInvocations(hub, "event", 2));  // the hub lists the latest connection's
    onQueue([] {});
    EXPECT_EQ(eventTypes(hub), (std::vector<std::string>{"RRWebMeta", "RRWebFullSnapshot"}));
}

// A frame's window images can be large; once the frame is encoded only its bytes travel. The
// wall clock is read as each event is built, after the encode and before the send: no reading
// may find the image still alive.
TEST_F(RealtimeSessionHubTest, AFrameLetsItsWindowImagesGoOnceEncodedBeforeItIsSent) {
    connect();
    onQueue([&] { startSession(); });
    struct Case {
        const char* what;
        bool full;
    };
    // The first frame of the session goes out full either way; the second is an increment.
    for (auto [what, full] : {Case{"full frame", true}, Case{"incremental frame", false}}) {
        // The lock guards `image` and `aliveAtReading`, which are shared between the work-queue
        // reading and the test thread's checks.
        std::mutex mutex;
        std::weak_ptr<const QuorvanePlatform::Image> image;
        std::vector<bool> aliveAtReading;
        QuorvanePlatform::ScopedWallClockOverride clockReadings([&] {
            std::lock_guard lock(mutex);
            aliveAtReading.push_back(!image.expired());
            return 1.7e9;
        });
        onQueue([&] {
            auto frame = frameOfSize(390, 844, what);
            // `frame` holds the only strong reference, and it is moved into the manager. Once the
            // call has handled it, the weak pointer must have expired.
            frame.windows[0].image = QuorvanePlatform::Image::filled({390, 844}, 3, 1, 1, 1);
            {
                std::lock_guard lock(mutex);
                image = frame.windows[0].image;
            }
            if (full) {
                manager->sendScreenshot(std::move(frame));
            } else {
                manager->updateScreenshot(std::move(frame));
            }
        });
        std::lock_guard lock(mutex);
        EXPECT_TRUE(image.expired()) << what;
        // A reading must have happened, or the no-live-image check below would pass vacuously.
        EXPECT_FALSE(aliveAtReading.empty()) << what;
        EXPECT_EQ(std::ranges::count(aliveAtReading, true), 0) << what << ": read while the image lived";
    }
    // Three events: the full case gives Meta plus FullSnapshot, and the increment gives one Other.
    ASSERT_TRUE(waitForInvocations(hub, "event", 3));
    EXPECT_EQ(eventTypes(hub), (std::vector<std::string>{"RRWebMeta", "RRWebFullSnapshot", "RRWebOther"}));
}

// Replaces the incremental template with one holding "€", which is outside Latin-1, so that event
// is sent uncompressed as plain JSON. The placeholders are still substituted, and "src" receives
// the bare base64 with no data-URL prefix.
TEST_F(RealtimeSessionHubTest, AnEventOutsideLatin1TravelsAsPlainJSON) {
    std::string plain = R"({"type":3,"data":{"note":"€"},"timestamp":TIMESTAMP_REPLACE,"src":"BASE64_JPG_REPLACE"})";
    QuorvanePlatform::Bundle::sdk().overrideResource("rrwebother_template", "json", bytesOf(plain));
    connect();
    onQueue([&] {
        startSession();
        // The first frame goes out full from the unchanged templates, so the overridden template
        // first appears in the third event.
        manager->updateScreenshot(frameOfSize(10, 10));
        manager->updateScreenshot(frameOfSize(10, 10, "other"));
    });
    ASSERT_TRUE(waitForInvocations(hub, "event", 3));
    auto events = receivedEvents(hub);
    EXPECT_FALSE(events[2].compressed);
    EXPECT_EQ(events[2].replay["data"]["note"], "€");
    EXPECT_EQ(events[2].replay["src"], QuorvanePlatform::base64Encode(bytesOf("JPEG 10x10 other")));
}

// Setting the ended state inside one queue item triggers a reconnect during the delivery of
// "disconnected". The messages and the resulting state are read in that same item, before the new
// connection's opening can run.
TEST_F(RealtimeSessionHubTest, NestedReconnectStartsTheNewConnectionBeforeTheEndReactions) {
    connect();
    // What the nested reconnect leaves is read in the same work-queue item: the new connection's
    // opening arrives as a later item, so it cannot move the state on before the checks.
    std::vector<std::string> messages;
    std::string stateAfterEnd;
    onQueue([&] {
        session->setCurrentState(State::cobrowsingEnded());
        messages = log.messages();
        stateAfterEnd = toString(session->currentState());
    });

    // The reconnect runs inside the delivery of "disconnected": its "connecting" is logged first,
    // and the outer "disconnected" is stored over it.
    std::vector<std::string> lines;
    for (auto& message : messages) {
        // Only state-transition lines are kept; the last four must follow the nested order listed
        // below.
        if (message.rfind("Internal state: ", 0) == 0) lines.push_back(message);
    }
    std::vector<std::string> expected = {
        "Internal state: connecting ➡️ connected.",
        "Internal state: connected ➡️ cobrowsingEnded.",
        "Internal state: cobrowsingEnded ➡️ connecting.",
        "Internal state: cobrowsingEnded ➡️ disconnected.",
    };
    ASSERT_GE(lines.size(), 4u) << ::testing::PrintToString(lines);
    // The nested `cobrowsingEnded` → `connecting` is logged before the outer `cobrowsingEnded` →
    // `disconnected`. The outer one is stored last, so the state read afterwards is disconnected.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()), expected);
    auto reconnect =
        std::find(messages.begin(), messages.end(), "Reconnecting realtime session with previous credentials");
    auto nested = std::find(messages.begin(), messages.end(), expected[2]);
    // The reconnect is announced before its nested state change is logged.
    EXPECT_LT(reconnect, nested);
    EXPECT_EQ(stateAfterEnd, toString(State::disconnected()));
    // The delegate hears "ended" once for the ended state and once for the disconnect that
    // follows.
    EXPECT_EQ(delegate->calls(), (std::vector<std::string>{"ended", "ended"}));

    // The new connection opens and is answered; the stopped one drives nothing.
    ASSERT_TRUE(
        eventually([&] { return hub.connectionCount() == 2 && session->currentState() == State::connected(); }));
    ASSERT_TRUE(waitForInvocations(hub, "activity", 1));  // on the new connection
    // The old connection is stopped without a close being logged; only the new one, counted as the
    // second, opens and is answered with activity.
    EXPECT_EQ(log.count("Connection did close."), 0u);
}
