/*
 * Checks HubUrl parsing and the addresses built from it. Each hub address is parsed, turned into
 * its http form and extended with a negotiate path segment and query, and the result is compared
 * with the expected text. Other cases check the encoded query value, the WebSocket form, target,
 * host, port and redacted text of one parsed value, and check default ports and rejected inputs.
 */
#include "signalr/HubUrl.h"

#include <gtest/gtest.h>

namespace {

using QuorvaneSignalR::HubUrl;

TEST(HubUrl, NegotiateAddressFollowsTheHubScheme) {
    struct Case {
        const char* hub;
        const char* negotiate;
    };
    // The cases map wss to https and ws to http, keep a trailing slash from doubling, and keep an
    // existing query ahead of the appended one.
    const Case cases[] = {
        {"wss://eu1.example.org/acceptor-silo1/hubs/customer",
         "https://eu1.example.org/acceptor-silo1/hubs/customer/negotiate?negotiateVersion=1"},
        {"ws://127.0.0.1:5000/hubs/customer", "http://127.0.0.1:5000/hubs/customer/negotiate?negotiateVersion=1"},
        {"https://example.org/hub/", "https://example.org/hub/negotiate?negotiateVersion=1"},
        {"http://example.org/hub?tenant=a", "http://example.org/hub/negotiate?tenant=a&negotiateVersion=1"},
    };
    for (const auto& test : cases) {
        auto url = HubUrl::parse(test.hub);
        ASSERT_TRUE(url.has_value()) << test.hub;
        EXPECT_EQ(url->httpForm().appendingPathSegment("negotiate").appendingQuery("negotiateVersion", "1").text(),
                  test.negotiate);
    }
}

TEST(HubUrl, TransportAddressCarriesTheEncodedId) {
    auto url = HubUrl::parse("https://example.org:8443/hubs/customer");
    ASSERT_TRUE(url.has_value());
    auto withId = url->appendingQuery("id", "a+b/c=d&e");
    // The expected text escapes +, /, = and & with lowercase hex, so the id value cannot split
    // into extra query fields.
    EXPECT_EQ(withId.webSocketForm().text(), "wss://example.org:8443/hubs/customer?id=a%2bb%2fc%3dd%26e");
    EXPECT_EQ(withId.target(), "/hubs/customer?id=a%2bb%2fc%3dd%26e");
    EXPECT_EQ(withId.host(), "example.org");
    EXPECT_EQ(withId.port(), "8443");
    // The redacted form drops the whole query, so the id never shows in it.
    EXPECT_EQ(withId.redacted(), "https://example.org:8443/hubs/customer");
}

TEST(HubUrl, DefaultPortsAndRejects) {
    EXPECT_EQ(HubUrl::parse("wss://example.org/h")->port(), "443");
    EXPECT_EQ(HubUrl::parse("ws://example.org/h")->port(), "80");
    EXPECT_TRUE(HubUrl::parse("wss://example.org/h")->isSecure());
    // Covers empty text, no scheme, an unsupported scheme, a scheme with no host, and a relative
    // path; parse must return an empty optional for each.
    for (const char* bad : {"", "not a url", "ftp://example.org/h", "wss://", "/relative/path"}) {
        EXPECT_FALSE(HubUrl::parse(bad).has_value()) << bad;
    }
}

}  // namespace
