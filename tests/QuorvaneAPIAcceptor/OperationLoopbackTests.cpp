// The acceptor operations that the SDK calls, end to end against a loopback HTTP server on the
// client's own transport; also path values that add or climb segments, and a record query value.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "QuorvaneAPIAcceptor/APIs/AgentAPI.h"
#include "QuorvaneAPIAcceptor/APIs/CoBrowseAgentAPI.h"
#include "QuorvaneAPIAcceptor/APIs/CustomerAPI.h"
#include "QuorvaneAPIAcceptor/APIs/CustomerHubClientAPI.h"
#include "QuorvaneAPIAcceptor/QuorvaneAPIAcceptorAPI.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/Base64.h"
#include "tests/runtime/LoopbackClientTest.h"
#include "tests/support/TemporaryDirectory.h"

using namespace QuorvaneAPIAcceptor;

using loopback_client::await;
using loopback_client::header;

namespace {

// Copies the bytes unchanged, so a body can be compared with what the server received.
std::string text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The base fixture provides `answer`, `queue`, `server`, `onlyRequestTo` and `await`; replies are
// registered with `answer` before `startServer` is called.
class AcceptorLoopback : public loopback_client::LoopbackClientTest<QuorvaneAPIAcceptorAPI> {
protected:
    // Points the client at the server, as the SDK does.
    void startServer() { LoopbackClientTest::startServer("/acceptor", {{"Authorization", "Bearer token-1"}}); }
};

}  // namespace

TEST_F(AcceptorLoopback, TheSDKsCustomerOperationsReachTheServiceAndTheirRepliesDecode) {
    answer("POST", "/acceptor/api/customers/request-co-browse", 200, R"({"needsCoBrowseWindowLobby": true})");
    // The body does not matter for an Empty result; the status alone decides success.
    answer("POST", "/acceptor/api/customers/cancel-co-browse-request", 200, "not read");
    answer("POST", "/acceptor/api/customers/accept-co-browse", 200, R"({"needsCoBrowseWindow": false})");
    answer("POST", "/acceptor/api/customers/decline-co-browse", 204);
    answer("POST", "/acceptor/api/customers/end-co-browse", 200);
    answer("POST", "/acceptor/api/customers/update-participant", 202);
    startServer();

    CustomerAPI api;
    auto requested =
        await<RequestCoBrowseResponse>(queue, [&](auto q, auto done) { api.customerRequestCoBrowse(q, done); });
    ASSERT_TRUE(requested.result) << requested.result.error().description();
    EXPECT_TRUE(requested.result->needsCoBrowseWindowLobby);
    // Checks that the completion ran on the queue handed to the operation.
    EXPECT_TRUE(requested.ranOnTheQueue);

    auto cancelled = await<Empty>(queue, [&](auto q, auto done) { api.customerCancelCoBrowseRequest(q, done); });
    EXPECT_TRUE(cancelled.result) << "any successful status, whatever the body";

    AcceptCoBrowse accept{"cb-1"};
    auto accepted =
        await<AcceptCoBrowseResponse>(queue, [&](auto q, auto done) { api.customerAcceptCoBrowse(accept, q, done); });
    ASSERT_TRUE(accepted.result);
    EXPECT_FALSE(accepted.result->needsCoBrowseWindow);

    DeclineCoBrowse decline{"cb-2"};
    auto declined = await<Empty>(queue, [&](auto q, auto done) { api.customerDeclineCoBrowse(decline, q, done); });
    EXPECT_TRUE(declined.result);

    auto ended = await<Empty>(queue, [&](auto q, auto done) { api.customerEndCoBrowseAsCustomer(q, done); });
    EXPECT_TRUE(ended.result);

    CoBrowseUpdateParticipant participant{};
    participant.audioEnabled = true;
    participant.videoEnabled = false;
    participant.webRTCId = "participant-7";
    auto updated = await<Empty>(queue, [&](auto q, auto done) { api.customerUpdateParticipant(participant, q, done); });
    EXPECT_TRUE(updated.result);

    struct Expected {
        std::string path;
        // The operations that take a model send its CodableHelper encoding unchanged. The others
        // send no body.
        std::string body;  // empty: no body and no content type
    };
    const Expected expected[] = {
        {"/acceptor/api/customers/request-co-browse", ""},
        {"/acceptor/api/customers/cancel-co-browse-request", ""},
        {"/acceptor/api/customers/accept-co-browse", text(CodableHelper::encode(accept).value())},
        {"/acceptor/api/customers/decline-co-browse", text(CodableHelper::encode(decline).value())},
        {"/acceptor/api/customers/end-co-browse", ""},
        {"/acceptor/api/customers/update-participant", text(CodableHelper::encode(participant).value())},
    };
    for (const auto& want : expected) {
        SCOPED_TRACE(want.path);
        auto request = onlyRequestTo(want.path);
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, want.path) << "no query";
        EXPECT_EQ(header(request, "Authorization"), "Bearer token-1");
        EXPECT_EQ(request.body, want.body);
        EXPECT_EQ(header(request, "Content-Type"), want.body.empty() ? "<none>" : "application/json");
    }
    // Index 5 is update-participant. The participant's id must reach the server under the key
    // spelled "webRTCId".
    EXPECT_NE(expected[5].body.find("\"webRTCId\""), std::string::npos);
}

// A non-2xx status becomes the error's code. The raw reply body is kept as `data` bytes, and the
// completion still runs on the queue.
TEST_F(AcceptorLoopback, AFailingStatusReachesTheCompletionAsErrorResponse) {
    answer("POST", "/acceptor/api/customers/request-co-browse", 409, R"({"error": "already queued"})");
    answer("POST", "/acceptor/api/customers/end-co-browse", 500);
    startServer();

    CustomerAPI api;
    auto requested =
        await<RequestCoBrowseResponse>(queue, [&](auto q, auto done) { api.customerRequestCoBrowse(q, done); });
    ASSERT_FALSE(requested.result);
    EXPECT_EQ(requested.result.error().code, 409);
    ASSERT_TRUE(requested.result.error().data);
    EXPECT_EQ(text(*requested.result.error().data), R"({"error": "already queued"})");
    EXPECT_TRUE(requested.ranOnTheQueue);

    auto ended = await<Empty>(queue, [&](auto q, auto done) { api.customerEndCoBrowseAsCustomer(q, done); });
    ASSERT_FALSE(ended.result);
    EXPECT_EQ(ended.result.error().code, 500);
}

// A "/" inside a path value stays, so it adds a segment; a value that would make a "." or ".."
// segment is refused before anything is sent, so it cannot climb to another endpoint.
TEST_F(AcceptorLoopback, PathValuesAddSegmentsButNeverClimbOutOfTheirPath) {
    // The answer paths are patterns, so any path value matches.
    answer("GET", R"(/acceptor/api/agents/co-browse/(.+)/connection-data)", 200,
           R"({"siloId": "silo-1", "accessToken": "t"})");
    answer("GET", R"(/acceptor/api/customers/file/(.*))", 200, "bytes");
    startServer();

    AgentAPI agents;
    auto data = await<GetCoBrowseConnectionDataResponse>(
        queue, [&](auto q, auto done) { agents.agentGetCoBrowseConnectionData("a/b c", q, done); });
    ASSERT_TRUE(data.result) << data.result.error().description();
    EXPECT_EQ(data.result->siloId, "silo-1");
    // The request is looked up by its decoded path. The target shows that "/" is kept raw while
    // the space is percent-encoded.
    auto sent = onlyRequestTo("/acceptor/api/agents/co-browse/a/b c/connection-data");
    EXPECT_EQ(sent.target, "/acceptor/api/agents/co-browse/a/b%20c/connection-data");

    CustomerAPI customers;
    // Each value would form a "." or ".." segment. The operation fails with code 415 and no
    // response, and the server's request count is unchanged.
    for (const std::string value : {"..", ".", "x/../../agents/open-co-browses", "x/./y"}) {
        SCOPED_TRACE(value);
        auto before = server.requestCount();
        auto outcome = await<Empty>(queue, [&](auto q, auto done) { customers.customerGetFile(value, q, done); });
        ASSERT_FALSE(outcome.result);
        EXPECT_EQ(outcome.result.error().code, 415);
        EXPECT_FALSE(outcome.result.error().response);
        EXPECT_EQ(server.requestCount(), before) << "nothing reached the server";
    }
}

TEST_F(AcceptorLoopback, ARecordQueryValueArrivesIntact) {
    answer("GET", "/acceptor/hubs/customer/stateUpdated", 200);
    startServer();

    // A state whose query value holds "+", "/" and "=", which must survive the query encoding.
    CustomerTabModel state{};
    state.eventsEnabled = true;
    state.ongoingCoBrowseId = "cb?&=";
    std::string value;
    // Changing the queue position and the id's length (attempt % 3 adds zero to two "~") changes
    // the encoded text and its length modulo 3, and so its base64 padding. The loop stops at the
    // first attempt whose base64 contains "+", "/" and "=".
    for (int attempt = 0; attempt < 64; ++attempt) {
        state.coBrowseRequestQueuePosition = attempt;
        state.ongoingCoBrowseId = "cb?&=~>" + std::string(static_cast<std::size_t>(attempt % 3), '~');
        value = QuorvanePlatform::base64Encode(CodableHelper::encode(state).value());
        if (value.find('+') != std::string::npos && value.find('/') != std::string::npos &&
            value.find('=') != std::string::npos) {
            break;
        }
    }
    ASSERT_NE(value.find('+'), std::string::npos);
    ASSERT_NE(value.find('/'), std::string::npos);

    CustomerHubClientAPI hub;
    auto outcome = await<Empty>(queue, [&](auto q, auto done) { hub.hubsCustomerStateUpdatedHead(state, q, done); });
    EXPECT_TRUE(outcome.result);

    auto request = onlyRequestTo("/acceptor/hubs/customer/stateUpdated");
    // The server must see exactly one parameter, holding the exact base64 text, so a "+" was not
    // turned into a space and "/" or "=" were not altered. Decoding it must give back the same
    // state.
    EXPECT_EQ(request.method, "HEAD");
    EXPECT_EQ(request.params.size(), 1u);
    auto received = request.params.find("customerTabModel");
    ASSERT_NE(received, request.params.end());
    EXPECT_EQ(received->second, value);
    auto json = QuorvanePlatform::base64Decode(received->second).value();
    EXPECT_EQ(CodableHelper::decode<CustomerTabModel>(json).value(), state);
}

// The upload sends the file as the one multipart part "file", named after the file, and takes
// the reply as text without reading it as JSON.
TEST_F(AcceptorLoopback, AnUploadSendsTheFileAsItsOneFormPartAndReturnsTheReplyText) {
    // The 201 reply is a JSON string, but it is returned as raw text, quotes included.
    answer("POST", "/acceptor/api/co-browse-agent/file", 201, R"("file-42")");
    startServer();
    test_support::TemporaryDirectory directory;
    // The explicit length of 17 bytes (9 + 2 + 6) keeps everything after the NUL byte, where a
    // C-string constructor would stop.
    const std::string content(
        "%PDF-1.4\n\x00\x01"
        "binary",
        17);
    auto path = directory.write("report.pdf", content);

    auto outcome = await<std::string>(
        queue, [&](auto q, auto done) { CoBrowseAgentAPI().coBrowseAgentUploadFile(FileURL{path}, q, done); });
    ASSERT_TRUE(outcome.result) << outcome.result.error().description();
    EXPECT_EQ(*outcome.result, R"("file-42")");

    auto request = onlyRequestTo("/acceptor/api/co-browse-agent/file");
    EXPECT_EQ(header(request, "Content-Type").rfind("multipart/form-data; boundary=", 0), 0u);
    ASSERT_EQ(request.files.size(), 1u);
    const auto& part = request.files.begin()->second;
    EXPECT_EQ(part.name, "file");
    EXPECT_EQ(part.filename, "report.pdf");
    EXPECT_EQ(part.content, content);

    // A file that does not exist fails the upload with code 415.
    auto missing = await<std::string>(queue, [&](auto q, auto done) {
        CoBrowseAgentAPI().coBrowseAgentUploadFile(FileURL{directory.path() / "gone.pdf"}, q, done);
    });
    ASSERT_FALSE(missing.result) << "an unreadable file is not sent";
    EXPECT_EQ(missing.result.error().code, 415);
}
