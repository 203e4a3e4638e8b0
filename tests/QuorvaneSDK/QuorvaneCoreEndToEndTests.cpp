// The SDK end to end on loopback: the core against a backend serving the operations the SDK
// calls and the test hub as the customer hub, with fake interface members.

#include "CoreTestFixture.h"
#include "platform/foundation/Base64.h"

using namespace QuorvaneSDK;
using namespace QuorvaneSDKTests;
using nlohmann::json;
using test_support::QuorvaneBackend;

namespace {

std::string base64Of(const std::string& text) {
    return QuorvanePlatform::base64Encode(std::vector<std::uint8_t>(text.begin(), text.end()));
}

using QuorvaneCoreEndToEndTest = CoreTest;

}  // namespace

TEST_F(QuorvaneCoreEndToEndTest, ACoBrowseFromStartToStop) {
    makeCore();
    core->start();

    // Registration with the exact body, the configuration, the hub with the bearer token.
    ASSERT_TRUE(waitConnected());
    ASSERT_TRUE(waitForInvocations(hub, "activity", 1));
    auto registration = json::parse(backend.requestsTo(QuorvaneBackend::registerPath).at(0).body);
    EXPECT_EQ(registration["organisationId"], "org-1");
    EXPECT_EQ(registration["deviceId"], deviceId);
    EXPECT_EQ(registration["tabId"], deviceId);
    EXPECT_EQ(
        registration["externalData"],
        (json{
            {"externalId", "user-1"}, {"name", "Ada"}, {"email", "ada@example.org"}, {"customData", json::object()}}));
    EXPECT_EQ(registration["sdkPlatform"], "ios");
    EXPECT_EQ(registration["isAnonymous"], false);
    EXPECT_EQ(backend.requestsTo(QuorvaneBackend::configPath("org-1")).size(), 1u);
    EXPECT_EQ(hub.negotiateRequests().at(0).authorization, "Bearer secret-access-token");

    // An invitation reaches the dialog, with the organisation's privacy texts.
    pushState({{"sourceEvent", "CoBrowseInvitation"},
               {"eventsEnabled", true},
               {"coBrowseInvitation", {{"coBrowseId", "cb-1"}, {"agentName", "Ada"}, {"agentId", "agent-1"}}}});
    ASSERT_TRUE(pumpUntil([&] { return overlay->presented.has_value(); }));
    EXPECT_EQ(overlay->presented->fullname, "Ada");
    EXPECT_EQ(overlay->presented->footer, "We care.");
    EXPECT_EQ(overlay->presented->privacyPolicyURL, "https://example.org/privacy");
    ASSERT_TRUE(waitForInvocations(hub, "activity", 2));

    // Accepting posts the accept request and dismisses the dialog at once.
    overlay->presented->accept();
    EXPECT_FALSE(overlay->presenting);
    ASSERT_TRUE(pumpUntil([&] { return backend.requestsTo(QuorvaneBackend::acceptPath).size() == 1; }));
    EXPECT_EQ(json::parse(backend.requestsTo(QuorvaneBackend::acceptPath)[0].body), (json{{"coBrowseId", "cb-1"}}));

    // The ongoing state starts the session: status, control panel, capture.
    pushState(acceptedState());
    ASSERT_TRUE(pumpUntil([&] {
        return core->coBrowseStatus().kind == Status::Kind::connected && scheduler->hasCapture() &&
               scheduler->log.count("start") == 1;
    }));
    ASSERT_TRUE(overlay->controlState && overlay->controlState->config);
    CoBrowseConfig expected{"Ada", false, true, true, true, false, "https://call.example.org/cb-1"};
    EXPECT_EQ(*overlay->controlState->config, expected);

    // Frames reach the hub as events: meta and full snapshot first, then incremental.
    overlay->hud = QuorvanePlatform::Rect{{10, 700}, {370, 120}};
    screen->next = frameOfSize(390, 844, "one");
    runScheduledCapture(false);
    screen->next = frameOfSize(390, 844, "two");
    runScheduledCapture(false);
    ASSERT_TRUE(waitForInvocations(hub, "event", 3));
    EXPECT_EQ(eventTypes(hub), (std::vector<std::string>{"RRWebMeta", "RRWebFullSnapshot", "RRWebOther"}));
    auto events = receivedEvents(hub);
    EXPECT_EQ(events[0].replay["data"]["width"], 390.0);
    EXPECT_NE(events[1].replay.dump().find(base64Of("JPEG 390x844 one")), std::string::npos);
    EXPECT_NE(events[2].replay.dump().find(base64Of("JPEG 390x844 two")), std::string::npos);
    settle();
    EXPECT_EQ(processor->lastAreas, std::vector<Screenshot::Area>{HUDArea({{10, 700}, {370, 120}})});

    // The service asks for a snapshot: a full frame again.
    hub.sendInvocation("snapshotRequired", json::array());
    ASSERT_TRUE(pumpUntil([&] { return invocations(hub, "event").size() == 5; }));
    EXPECT_EQ(eventTypes(hub).back(), "RRWebFullSnapshot");

    // The service ends the co-browse: idle, panel hidden, capture stopped, and the session
    // reconnects.
    pushState({{"sourceEvent", "CoBrowseEnded"}, {"eventsEnabled", true}});
    ASSERT_TRUE(pumpUntil([&] {
        return core->coBrowseStatus().kind == Status::Kind::idle && hub.connectionCount() == 2 &&
               sessionState() == RealtimeSession::State::connected() && scheduler->log.count("stop") >= 1;
    }));
    EXPECT_EQ(overlay->controlState->kind, CoBrowseControlState::Kind::hidden);

    // stop() leaves no reconnect behind.
    core->stop();
    ASSERT_TRUE(
        pumpUntil([&] { return hub.clientClosed() && sessionState() == RealtimeSession::State::disconnected(); }));
    settle();
    EXPECT_EQ(hub.connectionCount(), 2u);
    EXPECT_EQ(log.count("Reconnecting realtime session with previous credentials"), 1u);
    // Neither the token nor the call's address (anyone holding it can join the call) is logged.
    for (auto& line : log.lines()) {
        EXPECT_EQ(line.find("secret-access-token"), std::string::npos) << line;
        EXPECT_EQ(line.find("call.example.org"), std::string::npos) << line;
    }
}

// The service's snapshot request after a session has ended must not send the user's screen.
TEST_F(QuorvaneCoreEndToEndTest, ASnapshotRequestBetweenSessionsSendsNothing) {
    makeCore();
    ASSERT_TRUE(startAcceptedCoBrowse());
    runScheduledCapture(false);
    ASSERT_TRUE(waitForInvocations(hub, "event", 2));

    pushState({{"sourceEvent", "CoBrowseEnded"}, {"eventsEnabled", true}});
    ASSERT_TRUE(pumpUntil([&] {
        return core->coBrowseStatus().kind == Status::Kind::idle && hub.connectionCount() == 2 &&
               sessionState() == RealtimeSession::State::connected();
    }));
    // This scheduler keeps the session's callback after its stop, as a capture still running
    // at the end would.
    hub.sendInvocation("snapshotRequired", json::array());
    ASSERT_TRUE(pumpUntil([&] { return log.count("its co-browse session has ended") == 1; }));
    settle();

    EXPECT_EQ(scheduler->log.count("takeScreenshot"), 1u);
    EXPECT_TRUE(invocations(hub, "event").empty()) << "sent on the session's next connection";
}

// start() again while a co-browse runs registers and connects anew, but leaves the session's
// panel up, and with it the capture that the panel tells the user about.
TEST_F(QuorvaneCoreEndToEndTest, ASecondStartDuringASessionKeepsItsPanel) {
    makeCore();
    core->start();
    ASSERT_TRUE(waitConnected());
    pushState({{"sourceEvent", "TabOpen"},
               {"eventsEnabled", true},
               {"ongoingCoBrowseId", "cb-1"},
               {"coBrowseMirror", coBrowseMirror()}});
    ASSERT_TRUE(pumpUntil(
        [&] { return core->coBrowseStatus().kind == Status::Kind::connected && scheduler->log.count("start") == 1; }));
    auto setupsBefore = overlay->log.count("setup");

    core->start();
    ASSERT_TRUE(pumpUntil([&] {
        return backend.requestsTo(QuorvaneBackend::registerPath).size() == 2 && hub.connectionCount() == 2 &&
               sessionState() == RealtimeSession::State::connected();
    }));
    settle();

    EXPECT_EQ(overlay->log.count("setup"), setupsBefore);
    EXPECT_EQ(overlay->log.count("control hidden"), 1u);  // the first start's only
    ASSERT_TRUE(overlay->controlState);
    EXPECT_EQ(overlay->controlState->kind, CoBrowseControlState::Kind::connected);
    EXPECT_EQ(core->coBrowseStatus().kind, Status::Kind::connected);
    EXPECT_EQ(scheduler->log.count("stop"), 0u);
    EXPECT_TRUE(overlay->callbacks.onCoBrowseControlClicked);

    // The session's frames go on, the first on the new connection in full.
    runScheduledCapture(false);
    ASSERT_TRUE(waitForInvocations(hub, "event", 2));
    EXPECT_EQ(eventTypes(hub), (std::vector<std::string>{"RRWebMeta", "RRWebFullSnapshot"}));
}

TEST_F(QuorvaneCoreEndToEndTest, AnInvitationWhileTheOverlayPresentsIsOnlyLoggedAndDeclineIsSent) {
    makeCore();
    core->start();
    ASSERT_TRUE(waitConnected());
    json invitation = {{"sourceEvent", "CoBrowseInvitation"},
                       {"eventsEnabled", true},
                       {"coBrowseInvitation", {{"coBrowseId", "cb-2"}, {"agentName", "Grace"}, {"agentId", "a"}}}};
    pushState(invitation);
    ASSERT_TRUE(pumpUntil([&] { return overlay->presented.has_value(); }));
    pushState(invitation);
    ASSERT_TRUE(pumpUntil([&] {
        return log.count(
                   "Not presenting invitation CoBrowsingInvitation(id: \"cb-2\", fullname: \"Grace\") because overlay "
                   "is already presenting.") == 1;
    }));
    EXPECT_EQ(overlay->log.count("present"), 1u);

    overlay->presented->cancel();
    ASSERT_TRUE(pumpUntil([&] { return backend.requestsTo(QuorvaneBackend::declinePath).size() == 1; }));
    EXPECT_EQ(json::parse(backend.requestsTo(QuorvaneBackend::declinePath)[0].body), (json{{"coBrowseId", "cb-2"}}));
    EXPECT_EQ(core->coBrowseStatus().kind, Status::Kind::idle);
}

TEST_F(QuorvaneCoreEndToEndTest, EndingFromThePanelEndsTheSessionOnlyWhenTheServiceAgrees) {
    backend.script(QuorvaneBackend::endPath, {500, nullptr});
    makeCore();
    core->start();
    ASSERT_TRUE(waitConnected());
    pushState({{"sourceEvent", "TabOpen"},
               {"eventsEnabled", true},
               {"ongoingCoBrowseId", "cb-1"},
               {"coBrowseMirror", coBrowseMirror()}});
    ASSERT_TRUE(pumpUntil([&] { return core->coBrowseStatus().kind == Status::Kind::connected; }));

    overlay->callbacks.onCoBrowseControlClicked();
    ASSERT_TRUE(pumpUntil([&] { return log.count("CloseCoBrowsing request failed: ") == 1; }));
    settle();
    EXPECT_EQ(core->coBrowseStatus().kind, Status::Kind::connected);
    EXPECT_EQ(sessionState().kind, RealtimeSession::State::Kind::cobrowsingOngoing);
}
