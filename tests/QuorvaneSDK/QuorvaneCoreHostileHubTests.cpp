// The core against a customer hub that misbehaves: a small message must not turn into large
// work, and a broken state must not keep the session from starting once a sound one follows.
// "The main queue is held" means the test does not run it, as a host busy on its main thread.

#include <cstdint>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "CoreTestFixture.h"

using namespace QuorvaneSDK;
using namespace QuorvaneSDKTests;
using nlohmann::json;
using test_support::QuorvaneBackend;

namespace {

// A field of /proc/self/status in kB: "VmRSS" (resident now) or "VmHWM" (the peak since the
// last reset); nothing when it cannot be read.
std::optional<std::int64_t> residentKilobytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            return std::stoll(line.substr(field.size() + 1));
        }
    }
    return std::nullopt;
}

// Starts a new peak of resident memory from what is resident now.
bool resetPeakResident() {
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    clearRefs.flush();
    return clearRefs.good();
}

// What a storm of cursor moves may add to resident memory: a few megabytes in all, far from a
// copy of the agent's name per move. A sanitizer's shadow memory and the freed blocks it holds
// back add some tens of megabytes.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr std::int64_t allowedGrowthKilobytes = 128 * 1024;
#else
constexpr std::int64_t allowedGrowthKilobytes = 32 * 1024;
#endif

using QuorvaneCoreHostileHubTest = CoreTest;

}  // namespace

// Every cursor move reports the agent's name. With a name of a megabyte and moves arriving while
// the host's main thread is busy, no move copies the name and one drawing waits for the main
// queue, which then draws the latest position.
TEST_F(QuorvaneCoreHostileHubTest, ACursorStormWithAHugeAgentNameWaitsAsOneDrawing) {
    const std::string hugeName(1 << 20, 'A');
    constexpr int moves = 2000;
    makeCore();
    core->start();
    ASSERT_TRUE(waitConnected());
    auto state = acceptedState();
    state["coBrowseMirror"]["agentName"] = hugeName;
    pushState(state);
    ASSERT_TRUE(pumpUntil([&] { return core->coBrowseStatus().kind == Status::Kind::connected; }));

    ASSERT_TRUE(resetPeakResident()) << "the peak of resident memory cannot be reset here";
    auto before = residentKilobytes("VmRSS");
    ASSERT_TRUE(before);
    for (int move = 1; move <= moves; ++move)
        hub.sendInvocation("cursor", json::array({{{"i", "agent-1"}, {"x", move}, {"y", 7}}}));
    // A state after the moves: once it is in, so are they.
    pushState({{"sourceEvent", "TabSwitch"}, {"eventsEnabled", true}});
    ASSERT_TRUE(log.waitFor("Received stateUpdated request", 2));
    core->workQueue()->waitUntilIdle();
    auto peak = residentKilobytes("VmHWM");
    ASSERT_TRUE(peak);
    EXPECT_LT(*peak - *before, allowedGrowthKilobytes) << "resident memory grew by " << (*peak - *before) << " kB";

    EXPECT_EQ(log.count("Dropped hub message cursor"), 0u);
    ASSERT_TRUE(pumpUntil([&] { return overlay->drawing->log.count("cursor ") == 1; },
                          [&] { return ::testing::PrintToString(recentLog()); }));
    settle();
    auto drawn = overlay->drawing->log.calls();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0], "cursor " + hugeName + " 2000 7");
}

// The service asks for snapshots in a burst while the host's main thread is busy. The SDK's
// other work goes on meanwhile (the user's request reaches the backend), and once the main queue
// runs, one full frame serves the whole burst.
TEST_F(QuorvaneCoreHostileHubTest, ASnapshotBurstWhileTheMainQueueIsBusyYieldsOneFullFrameAndBlocksNothing) {
    // More than the SDK's task pool has threads, so that captures each waiting on a thread of
    // the pool would leave none for the request.
    constexpr int requests = 64;
    makeCore();
    ASSERT_TRUE(startAcceptedCoBrowse());
    runScheduledCapture(false);
    ASSERT_TRUE(waitForInvocations(hub, "event", 2));

    for (int request = 0; request < requests; ++request) hub.sendInvocation("snapshotRequired", json::array());
    ASSERT_TRUE(log.waitFor("Received snapshotRequired request", requests));
    core->workQueue()->waitUntilIdle();
    auto completed = std::make_shared<std::atomic<bool>>(false);
    core->makeCoBrowseRequest([completed](std::optional<APIError>) { *completed = true; });
    ASSERT_TRUE(eventually([&] { return backend.requestsTo(QuorvaneBackend::requestPath).size() == 1; }))
        << "the user's request did not reach the backend while the main queue was held";

    ASSERT_TRUE(pumpUntil([&] { return completed->load(); }));
    settle();
    EXPECT_EQ(scheduler->log.count("takeScreenshot"), 1u);
    // An incremental frame after the burst's: once it is in, every frame sent before it is too.
    screen->next = frameOfSize(390, 844, "after");
    runScheduledCapture(false);
    ASSERT_TRUE(pumpUntil([&] { return !eventTypes(hub).empty() && eventTypes(hub).back() == "RRWebOther"; },
                          [&] { return ::testing::PrintToString(eventTypes(hub)); }));
    EXPECT_EQ(eventTypes(hub), (std::vector<std::string>{"RRWebMeta", "RRWebFullSnapshot", "RRWebMeta",
                                                         "RRWebFullSnapshot", "RRWebOther"}));

    // With the burst's frame captured, the next request captures anew.
    hub.sendInvocation("snapshotRequired", json::array());
    ASSERT_TRUE(pumpUntil([&] { return scheduler->log.count("takeScreenshot") == 2; }));
}

// A state that names a running co-browse without its record marks the co-browse ongoing with no
// session, which is logged. The sound running state that follows starts the session as if the
// broken one had not come: panel, capture, frames.
struct BrokenThenSound {
    const char* name;
    json broken;
    json sound;

    friend void PrintTo(const BrokenThenSound& states, std::ostream* out) { *out << states.name; }
};

class QuorvaneCoreBrokenStateTest : public CoreTest, public ::testing::WithParamInterface<BrokenThenSound> {};

TEST_P(QuorvaneCoreBrokenStateTest, ARunningStateWithoutItsRecordDoesNotKeepTheNextOneFromStarting) {
    makeCore();
    core->start();
    ASSERT_TRUE(waitConnected());

    pushState(GetParam().broken);
    ASSERT_TRUE(log.waitFor("coBrowseOngoing set to true without currentCoBrowseSession information!!"));
    pushState(GetParam().sound);
    ASSERT_TRUE(pumpUntil(
        [&] {
        return core->coBrowseStatus().kind == Status::Kind::connected && scheduler->hasCapture() &&
               scheduler->log.count("start") == 1;
        },
        [&] { return ::testing::PrintToString(recentLog()); }));
    ASSERT_TRUE(overlay->controlState && overlay->controlState->config);
    EXPECT_EQ(overlay->controlState->config->agentName, "Ada");
    runScheduledCapture(false);
    ASSERT_TRUE(waitForInvocations(hub, "event", 2));
    EXPECT_EQ(eventTypes(hub), (std::vector<std::string>{"RRWebMeta", "RRWebFullSnapshot"}));
}

INSTANTIATE_TEST_SUITE_P(
    HostileHub, QuorvaneCoreBrokenStateTest,
    ::testing::Values(
        BrokenThenSound{"RunningWithoutRecordThenAccepted",
                        {{"sourceEvent", "TabOpen"}, {"eventsEnabled", true}, {"ongoingCoBrowseId", "cb-1"}},
                        CoreTest::acceptedState()},
        BrokenThenSound{"AcceptedWithoutRecordThenRunning",
                        {{"sourceEvent", "CoBrowseInvitationAccepted"}, {"eventsEnabled", true}},
                        {{"sourceEvent", "TabRefresh"},
                         {"eventsEnabled", true},
                         {"ongoingCoBrowseId", "cb-1"},
                         {"coBrowseMirror", CoreTest::coBrowseMirror()}}}),
    [](const ::testing::TestParamInfo<BrokenThenSound>& info) { return std::string(info.param.name); });
