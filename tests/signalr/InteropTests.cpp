/*
 * Runs the official SignalR JavaScript client through a Node script against the loopback TestHub,
 * once per transport. The hub must see the exact JSON handshake and the bearer token on negotiate,
 * and must get back an echo of a greeting it sent. When the npm package is missing, the test is
 * skipped. Each parameter gives the script mode and the transport the hub should report last.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "loopback/TestHub.h"
#include "tests/support/NodeProcess.h"
#include "tests/support/Oracles.h"

namespace {

using namespace std::chrono_literals;
using testsupport::NodeProcess;
using testsupport::TestHub;

// Our test hub against the official SignalR JavaScript client: what our client is tested
// against must be a hub that a real client accepts.
struct InteropCase {
    const char* mode;
    const char* transport;
};

class TestHubInterop : public ::testing::TestWithParam<InteropCase> {};

TEST_P(TestHubInterop, OfficialJavaScriptClientTalksToTheTestHub) {
    const std::string packageDir = QUORVANE_INTEROP_DIR;
    QUORVANE_REQUIRE_ORACLES_OR_SKIP(testsupport::missingOracles(packageDir, {"@microsoft/signalr"}));
    TestHub hub;
    hub.setPollHold(500ms);
    NodeProcess client(packageDir, "interop.mjs", {hub.url(), GetParam().mode});
    ASSERT_TRUE(client.started());
    ASSERT_TRUE(hub.waitForHandshake());
    EXPECT_EQ(hub.handshakeBytes(), "{\"protocol\":\"json\",\"version\":1}\x1e");
    // at(0) throws if no negotiate request arrived, which fails the test rather than reading past
    // the end.
    EXPECT_EQ(hub.negotiateRequests().at(0).authorization, "Bearer interop-token");

    // Non-ASCII letters mixed with the raw control bytes 0x01 and 0x1f show that client and hub
    // agree on escaping in both directions.
    const std::string greeting = "hello \u00e9\u00ff \x01\x1f end";
    hub.sendInvocation("greet", nlohmann::json::array({greeting}));
    ASSERT_TRUE(hub.waitForMessage([](const nlohmann::json& m) { return m.value("target", "") == "echo"; }));
    auto messages = hub.receivedMessages();
    auto echo =
        *std::ranges::find_if(messages, [](const nlohmann::json& m) { return m.value("target", "") == "echo"; });
    EXPECT_EQ(echo["type"], 1);
    // The client's echo is a non-blocking invocation, so it must carry no invocationId.
    EXPECT_FALSE(echo.contains("invocationId"));
    EXPECT_EQ(echo["arguments"], nlohmann::json::array({greeting}));

    EXPECT_TRUE(hub.waitForClientClosed());
    // The Node process must exit with status 0 within the hang guard.
    EXPECT_EQ(client.wait(test_support::hangGuard), 0);
    EXPECT_EQ(hub.latestTransport(), GetParam().transport);
}

// The name generator makes the test names end in WebSockets and LongPolling.
INSTANTIATE_TEST_SUITE_P(Transports, TestHubInterop,
                         ::testing::Values(InteropCase{"check", "WebSockets"},
                                           InteropCase{"check-longpolling", "LongPolling"}),
                         [](const auto& info) { return std::string(info.param.transport); });

}  // namespace
