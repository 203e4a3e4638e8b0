// The core's life cycle and public requests, and its answers to the manager's reports.

#include <atomic>
#include <mutex>
#include <thread>
#include <type_traits>

#include "BuildSettings.h"
#include "CoreTestFixture.h"

using namespace QuorvaneSDK;
using namespace QuorvaneSDKTests;
using nlohmann::json;
using test_support::QuorvaneBackend;

namespace {

// The manager's delegate is the core's own: a host can neither call its reports nor hand the
// core out as that delegate.
template <typename Core>
concept ReportsReachable = requires(Core& core) { core.snapshotRequired(); };
// These checks fail to compile if snapshotRequired becomes publicly callable on QuorvaneCore, or
// if a QuorvaneCore pointer becomes convertible to CoBrowsingDelegate.
static_assert(!ReportsReachable<QuorvaneCore>);
static_assert(!std::is_convertible_v<QuorvaneCore*, CoBrowsingDelegate*>);

class QuorvaneCoreTest : public CoreTest {
protected:
    // Records each onError call, which comes from a task thread, with whether it ran on the
    // main thread.
    void recordErrors() {
        // Each call records the error under the lock and overwrites the main-thread flag, so the
        // flag reflects only the latest call.
        core->setOnError([this](QuorvaneError error) {
            std::lock_guard lock(errorsMutex_);
            errors_.push_back(error);
            errorOnMainThread = QuorvanePlatform::RunLoop::main().isCurrent();
        });
    }
    std::vector<QuorvaneError> errors() {
        std::lock_guard lock(errorsMutex_);
        return errors_;
    }
    // Atomic because the handler writes it on a task thread while the test thread reads it.
    std::atomic<bool> errorOnMainThread = false;

private:
    std::mutex errorsMutex_;
    std::vector<QuorvaneError> errors_;
};

}  // namespace

// The organisation id comes from the bundle the fixture sets up. The log line shows the production
// host followed by a slash. A new core is idle and not enabled, and its work queue's label starts
// with the build's prefix.
TEST_F(QuorvaneCoreTest, InitialisationLogsTheOrganisationAndBackend) {
    makeCore();
    EXPECT_EQ(core->organisationId(), "org-1");
    EXPECT_EQ(log.count(fmt::format("QuorvaneCore initialized with org id: org-1. Backend: {}/",
                                    BuildSettings::productionEU1Host)),
              1u);
    EXPECT_EQ(core->coBrowseStatus().kind, Status::Kind::idle);
    EXPECT_FALSE(core->isEnabled());
    EXPECT_EQ(core->workQueue()->label(),
              std::string(BuildSettings::queueLabelPrefix) + ".mobile.QuorvaneSDK.operationsQueue");
}

// The key holds the number 42 rather than text, so the core logs the missing-id error and never
// logs its initialisation. Start then reports errorWhileRegistering without sending any request.
TEST_F(QuorvaneCoreTest, WithoutTheOrganisationIdStartReportsTheErrorWithoutAnyRequest) {
    QuorvanePlatform::Bundle::main().setInfoDictionary(
        QuorvanePlatform::InfoDictionary{{"QuorvaneSDKOrganisationId", 42}});
    makeCore();
    EXPECT_EQ(log.count("Error: QuorvaneSDKOrganisationId not found: the host's main bundle has no text under that key "
                        "in its information dictionary; set it with "
                        "QuorvanePlatform::Bundle::main().setInfoDictionary(...) before making the core"),
              1u);
    EXPECT_EQ(log.count("QuorvaneCore initialized"), 0u);
    recordErrors();
    core->start();
    ASSERT_TRUE(pumpUntil([&] { return errors().size() == 1; }));
    EXPECT_EQ(errors()[0], QuorvaneError::errorWhileRegistering);
    EXPECT_TRUE(backend.requests().empty());
}

namespace {

// name labels the case both in gtest's printed output and in the generated test name.
struct FailedRegistrationCase {
    const char* name;
    QuorvaneBackend::Reply reply;
};

// Makes gtest print the case's name rather than a dump of the struct's bytes.
void PrintTo(const FailedRegistrationCase& failure, std::ostream* out) { *out << failure.name; }

class FailedRegistrationTest : public QuorvaneCoreTest, public ::testing::WithParamInterface<FailedRegistrationCase> {};

// Searched for in every log line, so neither the token nor the line that follows it may ever reach
// the log.
const std::string unsafeTokenMark = "evil-token";

}  // namespace

// Both replies must end in exactly one errorWhileRegistering, delivered off the main thread. There
// must be one "Failed to connect" log line, no stored configuration, no configuration request and
// no hub traffic. The core still counts as enabled after the failed start.
TEST_P(FailedRegistrationTest, ReachesOnErrorOnceOffTheMainThreadAndConnectsNothing) {
    backend.script(QuorvaneBackend::registerPath, GetParam().reply);
    makeCore();
    recordErrors();
    core->start();
    // The second lambda builds the failure message, showing the recent log when no error arrives.
    ASSERT_TRUE(
        pumpUntil([&] { return errors().size() == 1; },
                  [&] { return "no error reported; the log ends with " + ::testing::PrintToString(recentLog()); }));
    // Settling before the checks lets any late second error or stray request show up.
    settle();
    EXPECT_EQ(errors(), std::vector<QuorvaneError>{QuorvaneError::errorWhileRegistering});
    EXPECT_FALSE(errorOnMainThread);
    EXPECT_EQ(log.count("Failed to connect: "), 1u) << ::testing::PrintToString(log.lines());
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find(unsafeTokenMark), std::string::npos) << line;
        EXPECT_EQ(line.find("X-Injected"), std::string::npos) << line;
    }
    EXPECT_TRUE(core->isEnabled());
    EXPECT_FALSE(core->organizationConfig());
    EXPECT_TRUE(backend.requestsTo(QuorvaneBackend::configPath("org-1")).empty());
    EXPECT_EQ(hub.connectionCount(), 0u);
    EXPECT_TRUE(hub.requests().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, FailedRegistrationTest,
    ::testing::Values(FailedRegistrationCase{"ServiceError", {500, nullptr}},
                      // The token would become the bearer header of the hub's requests.
                      FailedRegistrationCase{
                          "TokenWithALineBreak",
                          {200, QuorvaneBackend::registrationReply(unsafeTokenMark + "\r\nX-Injected: 1", "silo-1")}}),
    [](const auto& info) { return std::string(info.param.name); });

// Registration succeeds here, and only the configuration read fails with 404. That is still
// reported as an error, and no hub connection is made.
TEST_F(QuorvaneCoreTest, AFailedConfigurationReadingIsARegistrationFailureToo) {
    backend.script(QuorvaneBackend::configPath("org-1"), {404, nullptr});
    makeCore();
    recordErrors();
    core->start();
    ASSERT_TRUE(pumpUntil([&] { return errors().size() == 1; }));
    settle();
    EXPECT_EQ(hub.connectionCount(), 0u);
    EXPECT_FALSE(core->organizationConfig());
}

TEST_F(QuorvaneCoreTest, StartRegistersStoresTheConfigurationAndConnectsWithTheToken) {
    makeCore();
    core->start();
    ASSERT_TRUE(waitConnected());
    EXPECT_TRUE(core->isEnabled());
    // The overlay must be set up first, before any other overlay call.
    EXPECT_EQ(overlay->log.calls().at(0), "setup");
    EXPECT_EQ(screen->windowToSkip, "overlay-window");
    ASSERT_TRUE(core->organizationConfig());
    EXPECT_TRUE(core->organizationConfig()->coBrowse.enableAudio);
    EXPECT_EQ(hub.negotiateRequests().at(0).authorization, "Bearer secret-access-token");
    // rfind with position 0 checks for a prefix: the negotiate target must begin with the silo
    // path taken from the registration reply.
    EXPECT_EQ(hub.negotiateRequests().at(0).target.rfind("/acceptor-silo-1/hubs/customer/negotiate", 0), 0u);
    // The access API's shared custom headers carry the same bearer token the hub uses.
    EXPECT_EQ(QuorvaneAPIAccess::QuorvaneAPIAccessAPI::customHeaders(),
              (QuorvaneRuntime::Headers{{"Authorization", "Bearer secret-access-token"}}));
    EXPECT_EQ(log.count("Connecting with silo id: silo-1"), 1u);
    // The token appears in the headers, but never in any log line.
    for (auto& line : log.lines()) EXPECT_EQ(line.find("secret-access-token"), std::string::npos) << line;
}

// Each start registers and reads the configuration on its own. At most two hub connections are
// made, and no reconnect happens; the wait still requires the core to end connected.
TEST_F(QuorvaneCoreTest, StartTwiceRegistersTwiceAndEndsWithOneConnection) {
    makeCore();
    core->start();
    core->start();
    ASSERT_TRUE(pumpUntil([&] { return backend.requestsTo(QuorvaneBackend::configPath("org-1")).size() == 2; }));
    ASSERT_TRUE(waitConnected());
    settle();
    EXPECT_EQ(backend.requestsTo(QuorvaneBackend::registerPath).size(), 2u);
    EXPECT_LE(hub.connectionCount(), 2u);
    EXPECT_EQ(log.count("Reconnecting"), 0u);
}

// A stop with no prior start still runs the scheduler's stop and closes the overlay, and this is
// the overlay's only call. No credentials are left and no error is reported.
TEST_F(QuorvaneCoreTest, StopBeforeStartCreatesTheManagerAndDisconnectsQuietly) {
    makeCore();
    recordErrors();
    core->stop();
    ASSERT_TRUE(pumpUntil([&] { return scheduler->log.count("stop") == 1; }));
    settle();
    EXPECT_FALSE(core->coBrowsing()->hasCredentials());
    EXPECT_TRUE(errors().empty());
    EXPECT_EQ(overlay->log.calls(), std::vector<std::string>{"close"});
}

// After the stop, the hub client is closed and the session is disconnected. The single connection
// count shows that nothing reconnected afterwards.
TEST_F(QuorvaneCoreTest, StopLeavesNoReconnectBehind) {
    makeCore();
    core->start();
    ASSERT_TRUE(waitConnected());
    core->stop();
    ASSERT_TRUE(pumpUntil(
        [&] { return hub.clientClosed() && sessionState().kind == RealtimeSession::State::Kind::disconnected; }));
    settle();
    EXPECT_FALSE(core->isEnabled());
    EXPECT_EQ(hub.connectionCount(), 1u);
    EXPECT_EQ(log.count("Reconnecting"), 0u);
    EXPECT_EQ(core->coBrowseStatus().kind, Status::Kind::idle);
}

// The stop's disconnect does not wait for the scheduler: it comes before the start's connect,
// never after it.
TEST_F(QuorvaneCoreTest, AStopHeldUpByTheSchedulerDoesNotTearDownTheNextStartsConnection) {
    makeCore();
    core->start();
    ASSERT_TRUE(waitConnected());
    // gateStop(true) holds the scheduler's stop. The stop's disconnect must still come first, and
    // the second start must register and connect while the stop is held.
    scheduler->gateStop(true);
    core->stop();
    core->start();
    ASSERT_TRUE(pumpUntil([&] {
        return backend.requestsTo(QuorvaneBackend::registerPath).size() == 2 && hub.connectionCount() == 2 &&
               sessionState() == RealtimeSession::State::connected();
    }));
    // Releasing the held stop must leave the second start's connection, credentials and hub client
    // in place.
    scheduler->gateStop(false);
    ASSERT_TRUE(pumpUntil([&] { return scheduler->log.count("stop") >= 1; }));
    settle();
    EXPECT_EQ(sessionState(), RealtimeSession::State::connected());
    EXPECT_TRUE(core->coBrowsing()->hasCredentials());
    EXPECT_FALSE(hub.clientClosed());
}

// The registration reply is held until the stop has finished. When released, the start sees that
// it was overtaken and does not connect or keep credentials.
TEST_F(QuorvaneCoreTest, AStartStillRegisteringDoesNotConnectAfterAStop) {
    backend.hold(QuorvaneBackend::registerPath);
    makeCore();
    core->start();
    ASSERT_TRUE(pumpUntil([&] { return backend.requests().size() == 1; }));
    core->stop();
    ASSERT_TRUE(pumpUntil([&] { return scheduler->log.count("stop") == 1; }));
    settle();
    backend.release();
    ASSERT_TRUE(
        pumpUntil([&] { return log.count("Start-up overtaken by a later start or stop; not connecting") == 1; }));
    EXPECT_EQ(hub.connectionCount(), 0u);
    EXPECT_FALSE(core->coBrowsing()->hasCredentials());
}

// The status is set to requested with position 4 beforehand. The make completion must still see
// requested, while the cancel completion must already see canceled; the kinds are compared as
// ints.
TEST_F(QuorvaneCoreTest, CancelSetsCanceledBeforeItsCompletionAndMakeLeavesTheStatus) {
    makeCore();
    core->setCoBrowseStatus(Status::requested(4));
    std::vector<std::string> seen;
    core->makeCoBrowseRequest([&](std::optional<APIError> error) {
        seen.push_back(fmt::format("make {} {}", error.has_value(), int(core->coBrowseStatus().kind)));
    });
    ASSERT_TRUE(pumpUntil([&] { return seen.size() == 1; }));
    core->cancelCoBrowseRequest([&](std::optional<APIError> error) {
        seen.push_back(fmt::format("cancel {} {}", error.has_value(), int(core->coBrowseStatus().kind)));
    });
    ASSERT_TRUE(pumpUntil([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, (std::vector<std::string>{fmt::format("make false {}", int(Status::Kind::requested)),
                                              fmt::format("cancel false {}", int(Status::Kind::canceled))}));
}

// The two failing requests run concurrently, so their completions may arrive in either order;
// sorting the codes makes the check independent of that order. Each failure logs once and leaves
// the status idle.
TEST_F(QuorvaneCoreTest, FailedRequestsLogAndHandTheErrorToTheCompletion) {
    backend.script(QuorvaneBackend::requestPath, {500, nullptr});
    backend.script(QuorvaneBackend::cancelPath, {403, nullptr});
    makeCore();
    std::vector<std::int64_t> codes;
    auto record = [&](std::optional<APIError> error) {
        ASSERT_TRUE(error && error->errorResponse);
        codes.push_back(error->errorResponse->code);
    };
    core->makeCoBrowseRequest(record);
    core->cancelCoBrowseRequest(record);
    ASSERT_TRUE(pumpUntil([&] { return codes.size() == 2; }));
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<std::int64_t>{403, 500}));
    EXPECT_EQ(log.count("makeCoBrowseRequest failed: "), 1u);
    EXPECT_EQ(log.count("cancelCoBrowseRequest failed: "), 1u);
    EXPECT_EQ(core->coBrowseStatus().kind, Status::Kind::idle);
}

TEST_F(QuorvaneCoreTest, QueuePositionsAndTheAgentsCancellationReachTheHostAndTheStatus) {
    makeCore();
    std::vector<std::string> statuses;
    // The first entry comes before any report, so it is the observer's first call rather than a
    // position. The repeated position 3 reaches the observer twice, and no status entry follows
    // the empty position, although the host still hears it as "position none".
    auto observation = core->observeCoBrowseStatus([&](const Status& status) {
        statuses.push_back(status.kind == Status::Kind::requested ? fmt::format("requested {}", status.position)
                                                                  : fmt::format("kind {}", int(status.kind)));
    });
    core->workQueue()->async([&] {
        for (auto position : {std::optional<std::int64_t>(3), std::optional<std::int64_t>(3),
                              std::optional<std::int64_t>(2), std::optional<std::int64_t>()}) {
            managerDelegate()->coBrowseRequestPositionUpdated(position);
        }
    });
    ASSERT_TRUE(pumpUntil([&] { return hostDelegate->log.calls().size() == 4; }));
    EXPECT_EQ(hostDelegate->log.calls(),
              (std::vector<std::string>{"position 3", "position 3", "position 2", "position none"}));
    EXPECT_EQ(statuses, (std::vector<std::string>{"kind 1", "requested 3", "requested 3", "requested 2"}));

    // The agent's cancellation moves the status to rejected and also tells the host.
    core->workQueue()->async([&] { managerDelegate()->coBrowseRequestCancelledByAgent(); });
    ASSERT_TRUE(pumpUntil([&] { return core->coBrowseStatus().kind == Status::Kind::rejected; }));
    EXPECT_EQ(hostDelegate->log.calls().back(), "canceledByAgent");
}

TEST_F(QuorvaneCoreTest, ParticipantUpdatesGoOutInTheOrderReported) {
    makeCore();
    core->start();
    ASSERT_TRUE(waitConnected());
    // Eight pairs of reports are made; the even values of i turn video on, the odd ones turn it
    // off.
    for (int i = 0; i < 8; ++i) {
        overlay->callbacks.onCoBrowseUserParticipantUUIDUpdated("p-" + std::to_string(i));
        overlay->callbacks.onCoBrowseControlsUpdated({.video = i % 2 == 0, .audio = false, .screen = true});
    }
    ASSERT_TRUE(pumpUntil([&] { return backend.requestsTo(QuorvaneBackend::updateParticipantPath).size() == 16; }));
    auto updates = backend.requestsTo(QuorvaneBackend::updateParticipantPath);
    // The updates must keep the order in which they were reported: pair i sits at indices 2i and
    // 2i+1. For example, i = 3 gives index 6 with p-3 and index 7 with video disabled.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(json::parse(updates[2 * i].body),
                  (json{{"webRTCId", "p-" + std::to_string(i)}, {"webRTCStatus", "ongoing"}}));
        EXPECT_EQ(json::parse(updates[2 * i + 1].body),
                  (json{{"videoEnabled", i % 2 == 0}, {"audioEnabled", false}, {"screenShareEnabled", true}}));
        EXPECT_EQ(updates[2 * i].headers.find("Authorization")->second, "Bearer secret-access-token");
    }
}

// No configuration is stored because start was never called, so the session start is only logged.
// It changes neither the status nor the overlay nor the scheduler.
TEST_F(QuorvaneCoreTest, ASessionStartBeforeTheConfigurationIsStoredChangesNothing) {
    makeCore();
    CoBrowseSession session{"cb-1", QuorvanePlatform::Date::now(), "Ada", "https://call"};
    core->workQueue()->async([&] { managerDelegate()->coBrowseSessionStarted(*core->coBrowsing(), session); });
    settle();
    settle();
    EXPECT_EQ(core->coBrowseStatus().kind, Status::Kind::idle);
    EXPECT_TRUE(overlay->log.calls().empty());
    EXPECT_TRUE(scheduler->log.calls().empty());
    EXPECT_EQ(log.count("Ignoring the co-browse session start: no organisation configuration is stored"), 1u);
}

// The end's stop may still be under way when the next session's start is issued: the start
// must come after it, not before.
TEST_F(QuorvaneCoreTest, AnEndQuicklyFollowedByAStartLeavesTheSchedulerRunning) {
    makeCore();
    core->start();
    ASSERT_TRUE(waitConnected());
    CoBrowseSession first{"cb-1", QuorvanePlatform::Date::now(), "Ada", "https://call/1"};
    CoBrowseSession second{"cb-2", QuorvanePlatform::Date::now(), "Grace", "https://call/2"};
    core->workQueue()->async([&] { managerDelegate()->coBrowseSessionStarted(*core->coBrowsing(), first); });
    ASSERT_TRUE(pumpUntil([&] { return scheduler->log.count("start") == 1; }));

    // Holding the stop leaves the end's stop unfinished while the second session's start is
    // issued.
    scheduler->gateStop(true);
    core->workQueue()->async([&] {
        managerDelegate()->coBrowseSessionEnded();
        managerDelegate()->coBrowseSessionStarted(*core->coBrowsing(), second);
    });
    // Both sessions must have connected their controls before the stop is released.
    ASSERT_TRUE(pumpUntil([&] { return overlay->log.count("control connected") == 2; }));
    settle();
    scheduler->gateStop(false);
    ASSERT_TRUE(pumpUntil([&] { return scheduler->log.calls().size() == 3; }));
    settle();
    // The order start, stop, start shows that the second start waited for the held stop. The
    // capture is still present once everything has settled.
    EXPECT_EQ(scheduler->log.calls(), (std::vector<std::string>{"start", "stop", "start"}));
    EXPECT_TRUE(scheduler->hasCapture());
}

TEST_F(QuorvaneCoreTest, AgentDrawingGetsEachStrokeAndTheCursorOnceAsTheyStandWhenTheMainQueueRuns) {
    makeCore();
    auto highlight = std::make_shared<Highlight>("H-1", std::vector<QuorvanePlatform::Point>{{1, 1}});
    auto agentName = std::make_shared<const std::string>("Ada");
    core->workQueue()->async([&] {
        managerDelegate()->agentCursorMoved(nullptr, 4, 5);
        managerDelegate()->agentHighlightUpdated(highlight);
        highlight->append({2, 2});
        // The earlier highlight hand-over has not been drawn yet, so this one is merged into it.
        // The drawing reads the highlight as it stands when the main queue runs, which by then has
        // three points.
        managerDelegate()->agentHighlightUpdated(highlight);  // joins the drawing already waiting
        highlight->append({3, 3});
        managerDelegate()->agentClicked(7, 8);
        // Merged into the cursor drawing that is still waiting, so the cursor is drawn once, at
        // its first place in the order, with the latest name and position.
        managerDelegate()->agentCursorMoved(agentName, 9, 10);  // joins the cursor's waiting drawing
        managerDelegate()->agentHighlightsCleared();
    });
    // The main queue runs only once all of it has been handed over.
    core->workQueue()->waitUntilIdle();
    ASSERT_TRUE(pumpUntil([&] { return overlay->drawing->log.calls().size() == 4; }));
    EXPECT_EQ(overlay->drawing->log.calls(),
              (std::vector<std::string>{"cursor Ada 9 10", "highlight H-1 3", "click 7 8", "clear"}));

    // Once drawn, the next point is handed over anew.
    core->workQueue()->async([&] {
        // Once a drawing has run, a new point starts a fresh hand-over, so the highlight is drawn
        // again with four points.
        highlight->append({4, 4});
        managerDelegate()->agentHighlightUpdated(highlight);
    });
    ASSERT_TRUE(pumpUntil([&] { return overlay->drawing->log.calls().size() == 5; }));
    EXPECT_EQ(overlay->drawing->log.calls().back(), "highlight H-1 4");
}

TEST_F(QuorvaneCoreTest, TheLatestCoreDecidesWhereTheClientsCompleteAndWhereTheyPoint) {
    makeCore();
    // Making a second core points the shared API clients' response queues at the newer core's work
    // queue.
    auto second = QuorvaneCore::make(config);
    EXPECT_EQ(QuorvaneAPIAccess::QuorvaneAPIAccessAPI::apiResponseQueue(), second->workQueue());
    EXPECT_EQ(QuorvaneAPIAcceptor::QuorvaneAPIAcceptorAPI::apiResponseQueue(), second->workQueue());
    EXPECT_EQ(QuorvaneAPIAcceptor::QuorvaneAPIAcceptorAPI::basePath(),
              "https://" + std::string(BuildSettings::productionEU1Host) + "/acceptor");
    // Points the static response queues back at the fixture's core, so the setting does not carry
    // over to later tests.
    QuorvaneAPIAccess::QuorvaneAPIAccessAPI::setAPIResponseQueue(core->workQueue());
    QuorvaneAPIAcceptor::QuorvaneAPIAcceptorAPI::setAPIResponseQueue(core->workQueue());
}
