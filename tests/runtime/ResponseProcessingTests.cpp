/*
 * Checks how raw replies become typed results or ErrorResponse values, using
 * processRequestResponse for status-only results and processDecodableRequestResponse<T> for
 * decoded bodies. Each test builds a RawReply by hand with httpReply, then clears or sets fields
 * (response, statusCode, buildError, error) to reach one branch, and reads back the error's code,
 * wrapped error and kept data. The shared client context supplies the configuration whose
 * successful status range decides which codes pass. That context is one static object for every
 * test, so a test that changes the range has to put it back.
 */
#include "runtime/ResponseProcessing.h"

#include <gtest/gtest.h>

#include "runtime/URLError.h"

using namespace QuorvaneRuntime;

namespace {

// Built once on first use and shared by every test, so any configuration a test changes stays in
// place for later tests unless reset.
ClientContext& client() {
    static ClientContext context("ProcessingClient");
    return context;
}

// Minimal decodable record: fields() names its single wire key, and the defaulted equality lets a
// decoded body be compared in one check.
struct Greeting {
    std::string text;
    static constexpr auto fields() { return std::tuple{field("text", &Greeting::text)}; }
    bool operator==(const Greeting&) const = default;
};

// Copies the characters byte for byte with no encoding step, so byte strings that are not valid
// text pass through as given.
std::vector<std::uint8_t> bytes(std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

// A nullopt body leaves data unset, while an empty string sets it to an empty byte vector; the
// empty-body cases depend on that difference.
RawReply httpReply(std::int64_t status, std::optional<std::string> body, Headers headers = {}) {
    RawReply reply;
    reply.request = URLRequest{"http://127.0.0.1/api/x", "GET", {}, std::nullopt, {}};
    reply.response = URLResponse{"http://127.0.0.1/api/x", status, std::move(headers)};
    if (body) reply.data = bytes(*body);
    return reply;
}

// Gives null when the response wraps no error; otherwise it returns whatever as<E>() yields for
// the wrapped error.
template <typename E>
const E* underlying(const ErrorResponse& error) {
    return error.error ? error.error->as<E>() : nullptr;
}

}  // namespace

TEST(ResponseProcessingTests, EveryReplyIsCheckedForFailuresInOrder) {
    auto transportError = makeError(URLError{URLError::Code::networkConnectionLost, "lost"});
    auto buildError = makeError(GeneralError{"not buildable"});

    // Carries both a build error and a transport error; the case expects 415 with the build error,
    // so a build failure is checked before the transport error.
    auto notBuilt = httpReply(200, "x");
    notBuilt.buildError = buildError;
    notBuilt.error = transportError;

    // A transport error while a reply did arrive: the case expects -1 but keeps the partial body
    // as data.
    auto failedWithReply = httpReply(500, "partial");
    failedWithReply.error = transportError;

    // No response at all: the case expects -2 and no data.
    auto noReply = httpReply(200, std::nullopt);
    noReply.response.reset();

    auto notHTTP = httpReply(200, "220 ready");
    // A response without a status code stands for a non-HTTP reply; it also gives -2 but keeps the
    // received body.
    notHTTP.response->statusCode.reset();

    struct Case {
        std::string name;
        RawReply reply;
        std::int64_t code;
        std::shared_ptr<const Error> error;
        std::optional<std::string> data;
    };
    // The list follows the order of the checks: build error (415), transport error (-1), missing
    // or non-HTTP response (-2), then a status outside the default successful range, where 199 and
    // 300 each fail with their own code.
    const std::vector<Case> cases = {
        {"not built", notBuilt, 415, buildError, std::nullopt},
        {"transport error with a reply", failedWithReply, -1, transportError, "partial"},
        {"no reply", noReply, -2, nullptr, std::nullopt},
        {"not HTTP", notHTTP, -2, nullptr, "220 ready"},
        {"informational", httpReply(199, "a"), 199, nullptr, "a"},
        {"redirection", httpReply(300, "b"), 300, nullptr, "b"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        auto result = processRequestResponse(testCase.reply, client());
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().code, testCase.code);
        // Cases with nullptr skip the identity check because their error is made during
        // processing, not supplied by the reply.
        if (testCase.error) { EXPECT_EQ(result.error().error, testCase.error); }
        EXPECT_EQ(result.error().data, testCase.data ? std::optional(bytes(*testCase.data)) : std::nullopt);
    }
    // Reruns the non-HTTP case to check the kind of the error that processing made for it.
    auto nilHTTP = processRequestResponse(notHTTP, client());
    ASSERT_FALSE(nilHTTP);
    EXPECT_EQ(underlying<DecodableRequestBuilderError>(nilHTTP.error())->kind,
              DecodableRequestBuilderError::Kind::nilHTTPResponse);
}

TEST(ResponseProcessingTests, TheSuccessfulRangeDecidesWhatSucceeds) {
    // 299 is the top of the default successful range, and the response headers carry over
    // unchanged into the result.
    auto ok = processRequestResponse(httpReply(299, std::nullopt, {{"ETag", "1"}}), client());
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->statusCode, 299);
    EXPECT_EQ(ok->header, (Headers{{"ETag", "1"}}));

    // Widening the range to {200, 400} lets 302 succeed. Setting {} straight after the call,
    // before any assertion, keeps the widened range from leaking into later tests through the
    // shared client.
    client().configuration.setSuccessfulStatusCodeRange({200, 400});
    auto redirect = processRequestResponse(httpReply(302, std::nullopt), client());
    client().configuration.setSuccessfulStatusCodeRange({});
    EXPECT_TRUE(redirect);
}

TEST(ResponseProcessingTests, TextAndBytesResultsNeverFailOnTheirContent) {
    // Valid multi-byte text comes back unchanged as the body.
    auto text = processDecodableRequestResponse<std::string>(httpReply(200, "h\xC3\xA9llo"), client());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->body, "h\xC3\xA9llo");

    // Each of these byte strings is expected to be rejected as text. The call still succeeds, with
    // an empty body and the raw bytes kept in bodyData.
    for (std::string invalid : {"\xFF", "\xC3", "\xC0\xAF", "\xED\xA0\x80"}) {
        auto reply = processDecodableRequestResponse<std::string>(httpReply(200, invalid), client());
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->body, "");
        EXPECT_EQ(reply->bodyData, bytes(invalid));
    }

    // A 204 with no data gives an empty byte body and leaves bodyData unset.
    auto none = processDecodableRequestResponse<std::vector<std::uint8_t>>(httpReply(204, std::nullopt), client());
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->body.empty());
    EXPECT_FALSE(none->bodyData);
}

TEST(ResponseProcessingTests, DecodableResultsByOptionality) {
    auto decoded = processDecodableRequestResponse<Greeting>(httpReply(200, "{\"text\":\"hi\"}"), client());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->body, Greeting{"hi"});

    auto present =
        processDecodableRequestResponse<std::optional<Greeting>>(httpReply(200, "{\"text\":\"hi\"}"), client());
    ASSERT_TRUE(present);
    EXPECT_EQ(present->body, Greeting{"hi"});

    // An empty body decodes to an absent optional instead of failing.
    auto absent = processDecodableRequestResponse<std::optional<Greeting>>(httpReply(200, ""), client());
    ASSERT_TRUE(absent);
    EXPECT_FALSE(absent->body);

    // A required record with an empty body fails with emptyDataResponse and keeps 200 as its code.
    // The error carries no data even though the reply held an empty byte vector.
    auto missing = processDecodableRequestResponse<Greeting>(httpReply(200, ""), client());
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code, 200);
    EXPECT_FALSE(missing.error().data);
    EXPECT_EQ(underlying<DecodableRequestBuilderError>(missing.error())->kind,
              DecodableRequestBuilderError::Kind::emptyDataResponse);

    // A number where the record expects a string gives a DecodingError of kind typeMismatch; the
    // error keeps status 201 as its code and the raw body as data.
    auto wrong = processDecodableRequestResponse<Greeting>(httpReply(201, "{\"text\":1}"), client());
    ASSERT_FALSE(wrong);
    EXPECT_EQ(wrong.error().code, 201);
    EXPECT_EQ(wrong.error().data, bytes("{\"text\":1}"));
    ASSERT_NE(underlying<DecodingError>(wrong.error()), nullptr);
    EXPECT_EQ(underlying<DecodingError>(wrong.error())->kind, DecodingError::Kind::typeMismatch);
}
