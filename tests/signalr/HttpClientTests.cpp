/*
 * Checks that HttpClient::perform refuses any header line containing CR, LF or NUL before a byte
 * reaches the server. The test also checks that the error message does not repeat the text after
 * the break. The raw server answers every request with a canned 204. After four refused requests,
 * the same client sends a clean request, and the server's raw log must hold only that one, with
 * the header on its own CR LF line.
 */
#include "signalr/HttpClient.h"

#include <gtest/gtest.h>

#include "tests/support/RawTCPServer.h"

namespace {

using QuorvaneSignalR::HttpClient;
using QuorvaneSignalR::HttpRequest;

TEST(HttpClientTest, AHeaderLineWithALineBreakOrANULIsNeverSent) {
    test_support::RawTCPServer server([](const std::string&) {
        // A fixed reply with Content-Length 0 and Connection: close lets each request finish
        // without any body handling.
        return std::optional<std::string>("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    });
    HttpClient client;
    // Each request carries a harmless Accept header first, so the bad header is never the only
    // one.
    auto request = [&](std::string header) {
        HttpRequest result;
        result.url = server.baseURL() + "/hub";
        result.headers = {"Accept: */*", std::move(header)};
        return result;
    };
    for (const std::string& header :
         {std::string("X-Token: a\r\nX-Injected: 1"), std::string("X-Token: a\nX-Injected: 1"),
          std::string("X-Token: a\rX-Injected: 1"), std::string("X-Token: a\0X-Injected: 1", 25)}) {
        auto reply = client.perform(request(header));
        // The streamed text is built only when the assertion fails, that is when reply holds a
        // value, so reading statusCode there is valid.
        ASSERT_FALSE(reply) << ::testing::PrintToString(header) << " gave status " << reply->statusCode;
        EXPECT_EQ(reply.error().kind, QuorvaneSignalR::HttpError::Kind::failed) << reply.error().message;
        // The error message must not echo the second header line's name.
        EXPECT_EQ(reply.error().message.find("X-Injected"), std::string::npos) << reply.error().message;
    }
    // The same client still sends a clean request, which the server is the first to see.
    auto clean = client.perform(request("X-Token: a"));
    ASSERT_TRUE(clean) << clean.error().message;
    EXPECT_EQ(clean->statusCode, 204);
    // One raw request in all proves that none of the four refused requests opened a connection or
    // wrote anything.
    auto received = server.rawRequests();
    ASSERT_EQ(received.size(), 1u) << ::testing::PrintToString(received);
    EXPECT_NE(received[0].find("\r\nX-Token: a\r\n"), std::string::npos) << ::testing::PrintToString(received[0]);
}

}  // namespace
