/*
 * Drives requests end to end through the URLSession-based transport against loopback servers,
 * checking what reaches the wire and what result comes back. A test makes a builder with
 * makeBuilder or RequestBuilder<T>::make and passes it to the fixture's run. run executes it on a
 * serial queue and checks that the completion arrived there exactly once. The test then inspects
 * the servers' recorded requests. RawTCPServer scripts raw bytes for exact wire checks, while
 * LoopbackHTTPServer routes parsed requests to handlers. Two static client contexts keep their
 * settings across tests, so SetUp clears them and TearDown waits for the queue before checking
 * that clientA holds no task store entries.
 */
#include "runtime/URLSessionRequestBuilder.h"

#include <gtest/gtest.h>

#include <thread>

#include "loopback/HTTPAuthenticationGate.h"
#include "loopback/HangGuard.h"
#include "loopback/LoopbackHTTPServer.h"
#include "loopback/TestCertificateAuthority.h"
#include "tests/runtime/BuilderRun.h"
#include "tests/support/RawTCPServer.h"
#include "tests/support/TemporaryDirectory.h"

using namespace QuorvaneRuntime;
using builderrun::execute;
using builderrun::makeBuilder;
using test_support::HTTPAuthenticationGate;
using test_support::LoopbackHTTPServer;
using test_support::RawTCPServer;

namespace {

// Static and shared by all tests. It is built with the URLSession factory, so its requests go over
// real loopback sockets; SetUp resets its headers and credential before each test.
ClientContext& clientA() {
    static ClientContext context("LoopbackA", URLSessionRequestBuilderFactory::maker());
    return context;
}
// Second client with its own session and settings, used to show that these are kept apart per
// client.
ClientContext& clientB() {
    static ClientContext context("LoopbackB", URLSessionRequestBuilderFactory::maker());
    return context;
}

// Decoded reply record; the defaulted equality lets a test compare the whole decoded body in one
// check.
struct Greeting {
    std::string text;
    std::int64_t count = 0;

    static constexpr auto fields() {
        return std::tuple{field("text", &Greeting::text), field("count", &Greeting::count)};
    }
    bool operator==(const Greeting&) const = default;
};

// Plain byte copy of the characters, used for request bodies and expected data.
std::vector<std::uint8_t> bytes(std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

template <typename Bytes>  // reply bytes or a request's body
std::string text(const std::optional<Bytes>& data) {
    return data ? std::string(data->begin(), data->end()) : "<none>";
}

class URLSessionRequestBuilderTests : public ::testing::Test {
protected:
    // Clears what earlier tests set on the static clients. clientB's credential is not reset
    // because no test here sets it.
    void SetUp() override {
        clientA().settings.setCustomHeaders({});
        clientA().settings.setCredential(std::nullopt);
        clientB().settings.setCustomHeaders({});
    }
    // Waiting for the queue first lets any last completion finish. Only then does it check that
    // clientA has no task store entries left, so a request that was never released fails the test.
    void TearDown() override {
        queue->waitUntilIdle();
        EXPECT_EQ(taskStoreEntryCount(clientA()), 0u);
    }

    // Runs the builder to completion and checks that the callback came on the fixture's queue, not
    // on the calling thread, and exactly once, before returning the outcome.
    template <typename T>
    builderrun::Completed<T> run(const std::shared_ptr<RequestBuilder<T>>& builder) {
        auto completed = execute(builder, queue);
        EXPECT_TRUE(completed.ranOnTheQueue);
        EXPECT_FALSE(completed.ranOnTheCaller);
        EXPECT_EQ(completed.completions, 1);
        return completed;
    }

    // Serial queue on which every completion is delivered, so completions never overlap.
    std::shared_ptr<QuorvanePlatform::DispatchQueue> queue = QuorvanePlatform::DispatchQueue::makeSerial("replies");
};

// Script that answers every request with the same raw bytes, whatever the request contained; the
// reply is copied into the closure.
RawTCPServer::Script replyWith(std::string reply) {
    return [reply](const std::string&) { return std::optional<std::string>(reply); };
}

}  // namespace

TEST_F(URLSessionRequestBuilderTests, AJSONPostCarriesExactlyItsHeadersAndBody) {
    const std::string reply = "{\"text\":\"hello\",\"count\":2}";
    RawTCPServer server(
        replyWith("HTTP/1.1 201 Created\r\nContent-Type: application/json\r\n"
                  "Content-Length: " +
                  std::to_string(reply.size()) + "\r\nConnection: close\r\n\r\n" + reply));
    // The client's custom header is added to the builder's own headers, and on the wire it comes
    // before Content-Type.
    clientA().settings.setCustomHeaders({{"Authorization", "Bearer token-1"}});
    auto builder = makeBuilder<Greeting>(clientA(), "POST", server.baseURL() + "/api/greetings",
                                         Parameters{{"jsonData", bytes("{\"a\":1}")}},
                                         Headers{{"Content-Type", "application/json"}});

    auto completed = run(builder);

    ASSERT_TRUE(completed.result);
    EXPECT_EQ(completed.result->statusCode, 201);
    EXPECT_EQ(completed.result->body, (Greeting{"hello", 2}));
    EXPECT_EQ(completed.result->header.at("Content-Type"), "application/json");
    // Compares the whole raw request, so any extra or reordered header fails the test. Host
    // carries the server's port, and Content-Length 7 is the byte size of the JSON body {"a":1}.
    EXPECT_EQ(server.rawRequests().at(0),
              "POST /api/greetings HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.port()) +
                  "\r\nAuthorization: Bearer token-1\r\nContent-Type: application/json\r\n"
                  "Content-Length: 7\r\n\r\n{\"a\":1}");
}

TEST_F(URLSessionRequestBuilderTests, ABodilessPostCarriesNoContentType) {
    RawTCPServer server(replyWith("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n"));
    // No parameters and no Content-Type: the POST still sends Content-Length 0 but no Content-Type
    // header.
    auto builder = makeBuilder<Empty>(clientA(), "POST", server.baseURL() + "/api/ping");

    auto completed = run(builder);

    ASSERT_TRUE(completed.result);
    EXPECT_EQ(completed.result->statusCode, 204);
    EXPECT_EQ(server.rawRequests().at(0), "POST /api/ping HTTP/1.1\r\nHost: 127.0.0.1:" +
                                              std::to_string(server.port()) + "\r\nContent-Length: 0\r\n\r\n");
}

TEST_F(URLSessionRequestBuilderTests, GetPutsItsParametersIntoTheQueryWhateverTheContentType) {
    LoopbackHTTPServer server;
    server.handle("GET", "/api/list",
                  [](const auto&, httplib::Response& response) { response.set_content("[]", "application/json"); });
    server.start();
    // The URL already has old=1 in its query, the list holds a nullopt, and the Content-Type asks
    // for multipart. A GET still puts its parameters into the query.
    auto builder =
        makeBuilder<std::string>(clientA(), "GET", server.baseURL() + "/api/list?old=1",
                                 Parameters{{"b", ParameterValue::List{"x", std::nullopt, "y"}}, {"a", "1+2 3"}},
                                 Headers{{"Content-Type", "multipart/form-data"}});

    auto completed = run(builder);

    ASSERT_TRUE(completed.result);
    EXPECT_EQ(completed.result->body, "[]");
    auto request = server.requests().at(0);
    // The old query is replaced and keys come sorted, a before b. "1+2 3" becomes 1%2B2%203
    // because both + and space are percent-encoded. Each list item that is present repeats the
    // key, and the nullopt item is dropped.
    EXPECT_EQ(request.target, "/api/list?a=1%2B2%203&b=x&b=y");
    // The server decodes the query back to the original value, showing that + was escaped rather
    // than read as a space.
    EXPECT_EQ(request.params.find("a")->second, "1+2 3");
    // A GET has no body, so no Content-Length header is sent.
    EXPECT_FALSE(request.hasHeader("Content-Length"));
}

TEST_F(URLSessionRequestBuilderTests, ARequestThatCannotBeBuiltIsReportedWith415AndNotSent) {
    LoopbackHTTPServer server;
    // Handlers match any path, so a request that did go out would be counted by the server rather
    // than refused.
    server.handle("POST", ".*", [](const auto&, httplib::Response&) {});
    server.handle("GET", ".*", [](const auto&, httplib::Response&) {});
    server.start();
    const auto base = server.baseURL();

    struct Case {
        std::string name;
        std::shared_ptr<RequestBuilder<Empty>> builder;
        std::string description;
    };
    // Each builder is invalid in exactly one way: its URL, method, media type, header syntax, path
    // segments, body or upload file. The expected text is the description of the error made while
    // building.
    const std::vector<Case> cases = {
        {"not a URL", makeBuilder<Empty>(clientA(), "GET", "not a url"), "DownloadException.requestMissingURL"},
        {"lower-case method", makeBuilder<Empty>(clientA(), "get", base + "/api/x"), "Unsupported Http method - get"},
        {"unsupported media type",
         makeBuilder<Empty>(clientA(), "POST", base + "/api/x", std::nullopt, Headers{{"Content-Type", "text/plain"}}),
         "Unsupported Media Type - text/plain"},
        {"header value with a line break",
         makeBuilder<Empty>(clientA(), "GET", base + "/api/x", std::nullopt, Headers{{"X-Note", "a\r\nX-Injected: 1"}}),
         "A header field name or value is not valid"},
        {"header name that is no token",
         makeBuilder<Empty>(clientA(), "GET", base + "/api/x", std::nullopt, Headers{{"Bad Name", "v"}}),
         "A header field name or value is not valid"},
        {"dot-dot path segment", makeBuilder<Empty>(clientA(), "GET", base + "/api/items/../admin"),
         "The request path holds a \".\" or \"..\" segment"},
        {"encoded dot-dot path segment", makeBuilder<Empty>(clientA(), "GET", base + "/api/items/%2e%2E/admin"),
         "The request path holds a \".\" or \"..\" segment"},
        {"unprocessable octet-stream body",
         makeBuilder<Empty>(clientA(), "POST", base + "/api/x", Parameters{{"body", "text"}},
                            Headers{{"Content-Type", "application/octet-stream"}}),
         "Unprocessable body text"},
        {"unreadable upload",
         makeBuilder<Empty>(clientA(), "POST", base + "/api/x",
                            Parameters{{"file", FileURL{"/nonexistent/upload.png"}}},
                            Headers{{"Content-Type", "multipart/form-data"}}),
         "The file upload.png could not be read: No such file or directory"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        auto completed = run(testCase.builder);
        ASSERT_FALSE(completed.result);
        // Build failures come back as 415 with no data and no response, since the request was
        // never sent.
        EXPECT_EQ(completed.result.error().code, 415);
        EXPECT_FALSE(completed.result.error().data);
        EXPECT_FALSE(completed.result.error().response);
        ASSERT_TRUE(completed.result.error().error);
        EXPECT_EQ(completed.result.error().error->description(), testCase.description);
    }
    // Not one case may reach the server, the header and path-segment checks included.
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(URLSessionRequestBuilderTests, MethodsAndBodyEncodingsReachTheWire) {
    LoopbackHTTPServer server;
    // Echoes method, Content-Type and body in one string so a single comparison checks all three.
    // For the bodiless DELETE the two empty parts leave two trailing spaces.
    auto echo = [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.method + " " + request.get_header_value("Content-Type") + " " + request.body,
                             "text/plain");
    };
    server.handle("PATCH", "/api/x", echo);
    server.handle("PUT", "/api/x", echo);
    server.handle("DELETE", "/api/x", echo);
    server.start();
    struct Case {
        std::string method;
        std::optional<Parameters> parameters;
        Headers headers;
        std::string expected;
    };
    // PATCH with jsonData gets application/json without being given a header. Form encoding sorts
    // the keys (n before q) and escapes &, = and +. The octet-stream body parameter is sent as raw
    // bytes.
    const std::vector<Case> cases = {
        {"PATCH", Parameters{{"jsonData", bytes("{}")}}, {}, "PATCH application/json {}"},
        {"PUT", Parameters{{"q", "a&b=c+d"}, {"n", 1}}, Headers{{"Content-Type", "application/x-www-form-urlencoded"}},
         "PUT application/x-www-form-urlencoded n=1&q=a%26b%3Dc%2Bd"},
        {"PUT", Parameters{{"body", bytes("raw")}}, Headers{{"Content-Type", "application/octet-stream"}},
         "PUT application/octet-stream raw"},
        {"DELETE", std::nullopt, {}, "DELETE  "},
    };
    for (const auto& testCase : cases) {
        auto completed = run(makeBuilder<std::string>(clientA(), testCase.method, server.baseURL() + "/api/x",
                                                      testCase.parameters, testCase.headers));
        ASSERT_TRUE(completed.result) << testCase.method;
        EXPECT_EQ(completed.result->body, testCase.expected);
    }
}

TEST_F(URLSessionRequestBuilderTests, AMultipartUploadArrivesAsPartsWithTheBoundaryOfItsContentType) {
    test_support::TemporaryDirectory directory;
    // The part uses the file's own name as its filename.
    auto file = directory.write("photo.png", std::string("\x89PNG\x00\x01", 6));
    RawTCPServer server(replyWith("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n"));
    auto builder = makeBuilder<Empty>(clientA(), "POST", server.baseURL() + "/api/upload",
                                      Parameters{{"file", FileURL{file}}, {"note", "hi"}},
                                      Headers{{"Content-Type", "multipart/form-data"}});

    ASSERT_TRUE(run(builder).result);

    auto raw = server.rawRequests().at(0);
    // The boundary is read back from the sent Content-Type because it changes per request; only
    // its Boundary- prefix is fixed.
    auto marker = std::string("Content-Type: multipart/form-data; boundary=");
    auto at = raw.find(marker);
    ASSERT_NE(at, std::string::npos);
    // Takes the text after the marker up to the end of that header line.
    auto boundary = raw.substr(at + marker.size(), raw.find("\r\n", at) - at - marker.size());
    EXPECT_EQ(boundary.rfind("Boundary-", 0), 0u);
    // The body starts after the first blank line. The file part comes before the note part, each
    // part ends with CRLF, and the closing boundary ends in --.
    auto body = raw.substr(raw.find("\r\n\r\n") + 4);
    EXPECT_EQ(body, "--" + boundary +
                        "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"photo.png\""
                        "\r\nContent-Type: image/png\r\n\r\n" +
                        std::string("\x89PNG\x00\x01", 6) + "\r\n--" + boundary +
                        "\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\nhi\r\n--" + boundary + "--\r\n");
}

TEST_F(URLSessionRequestBuilderTests, TransportFailuresAndNonHTTPRepliesAreMinusOneAndMinusTwo) {
    int closedPort = 0;
    {
        // The server closes at the end of this block, leaving a port on which the connection is
        // refused.
        RawTCPServer closed(replyWith(""));
        closedPort = closed.port();
    }
    // A refused connection is a transport failure: code -1 wrapping a URLError.
    auto refused =
        run(makeBuilder<Empty>(clientA(), "GET", "http://127.0.0.1:" + std::to_string(closedPort) + "/api/x"));
    ASSERT_FALSE(refused.result);
    EXPECT_EQ(refused.code(), -1);
    EXPECT_NE(refused.error<URLError>(), nullptr);

    // The reply is not an HTTP status line. The result is -2 with nilHTTPResponse, yet the
    // received bytes are still kept as data.
    RawTCPServer notHTTP(replyWith("220 mail service ready\r\n"));
    auto garbled = run(makeBuilder<std::string>(clientA(), "GET", notHTTP.baseURL() + "/"));
    ASSERT_FALSE(garbled.result);
    EXPECT_EQ(garbled.code(), -2);
    ASSERT_NE(garbled.error<DecodableRequestBuilderError>(), nullptr);
    EXPECT_EQ(garbled.error<DecodableRequestBuilderError>()->kind, DecodableRequestBuilderError::Kind::nilHTTPResponse);
    EXPECT_EQ(text(garbled.result.error().data), "220 mail service ready\r\n");
}

TEST_F(URLSessionRequestBuilderTests, StatusCodesOutsideTheSuccessfulRangeFailWithTheirReply) {
    LoopbackHTTPServer server;
    // The status comes from the path and the body names it, so each failing case can check that
    // its own reply body is kept.
    server.handle("GET", R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.status = std::stoi(request.matches[1]);
        response.set_content("reply " + std::string(request.matches[1]), "text/plain");
    });
    server.start();
    // 200 and 299 are the two ends of the default successful range.
    for (int status : {200, 299}) {
        auto completed =
            run(makeBuilder<std::string>(clientA(), "GET", server.baseURL() + "/status/" + std::to_string(status)));
        ASSERT_TRUE(completed.result) << status;
        EXPECT_EQ(completed.result->statusCode, status);
    }
    // 300 falls outside the range just as 404 and 500 do. Each fails with its status as the code,
    // keeps the reply body and response, and wraps unsuccessfulHTTPStatusCode.
    for (int status : {300, 404, 500}) {
        auto completed =
            run(makeBuilder<std::string>(clientA(), "GET", server.baseURL() + "/status/" + std::to_string(status)));
        ASSERT_FALSE(completed.result) << status;
        EXPECT_EQ(completed.code(), status);
        EXPECT_EQ(text(completed.result.error().data), "reply " + std::to_string(status));
        ASSERT_TRUE(completed.result.error().response);
        EXPECT_EQ(completed.result.error().response->statusCode, status);
        ASSERT_NE(completed.error<DecodableRequestBuilderError>(), nullptr);
        EXPECT_EQ(completed.error<DecodableRequestBuilderError>()->kind,
                  DecodableRequestBuilderError::Kind::unsuccessfulHTTPStatusCode);
    }
}

TEST_F(URLSessionRequestBuilderTests, EmptyAndUndecodableRepliesByResultType) {
    LoopbackHTTPServer server;
    server.handle("GET", "/empty", [](const auto&, httplib::Response& response) { response.status = 204; });
    server.handle("GET", "/broken", [](const auto&, httplib::Response& response) {
        response.set_content("{\"text\": 5}", "application/json");
    });
    server.start();
    auto url = [&](const char* path) { return server.baseURL() + path; };

    // Empty as the result type accepts a 204 that has no body.
    auto empty = run(makeBuilder<Empty>(clientA(), "GET", url("/empty")));
    ASSERT_TRUE(empty.result);
    EXPECT_EQ(empty.result->statusCode, 204);

    // With an optional result type, a missing body decodes to absent.
    auto optional = run(makeBuilder<std::optional<Greeting>>(clientA(), "GET", url("/empty")));
    ASSERT_TRUE(optional.result);
    EXPECT_FALSE(optional.result->body);

    // A required record with no body fails with emptyDataResponse, and the code is the 204 status
    // rather than -1 or -2.
    auto required = run(makeBuilder<Greeting>(clientA(), "GET", url("/empty")));
    ASSERT_FALSE(required.result);
    EXPECT_EQ(required.code(), 204);
    EXPECT_FALSE(required.result.error().data);
    ASSERT_NE(required.error<DecodableRequestBuilderError>(), nullptr);
    EXPECT_EQ(required.error<DecodableRequestBuilderError>()->kind,
              DecodableRequestBuilderError::Kind::emptyDataResponse);

    // 5 where the record expects a string gives a DecodingError, with status 200 as the code and
    // the raw body kept.
    auto broken = run(makeBuilder<Greeting>(clientA(), "GET", url("/broken")));
    ASSERT_FALSE(broken.result);
    EXPECT_EQ(broken.code(), 200);
    EXPECT_EQ(text(broken.result.error().data), "{\"text\": 5}");
    EXPECT_NE(broken.error<DecodingError>(), nullptr);
}

TEST_F(URLSessionRequestBuilderTests, CancellingTheRequestTaskEndsTheRequestAtOnce) {
    // A script returning nullopt never answers, so the request waits until it is cancelled.
    RawTCPServer silent([](const std::string&) { return std::nullopt; });
    auto builder = makeBuilder<Empty>(clientA(), "GET", silent.baseURL() + "/slow");
    builder->requestTask->cancel();  // before execution: no effect on the request started later

    // Polls until the server has recorded the request or hangGuard runs out, then cancels from
    // another thread. The second cancel checks that a repeated cancel still leaves run with one
    // completion.
    std::thread canceller([&] {
        auto deadline = std::chrono::steady_clock::now() + test_support::hangGuard;
        while (silent.rawRequests().empty() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        builder->requestTask->cancel();
        builder->requestTask->cancel();
    });
    auto completed = run(builder);
    canceller.join();

    // Cancellation ends as a transport failure: -1 with URLError code cancelled.
    ASSERT_FALSE(completed.result);
    EXPECT_EQ(completed.code(), -1);
    ASSERT_NE(completed.error<URLError>(), nullptr);
    EXPECT_EQ(completed.error<URLError>()->code, URLError::Code::cancelled);
}

namespace {

// A transport whose requests may wait only briefly for progress.
class ImpatientBuilder : public URLSessionDecodableRequestBuilder {
public:
    // Builds the request exactly as the base class does, then cuts its time-out to 200 ms. A
    // failed build is passed through unchanged.
    std::expected<URLRequest, std::shared_ptr<const Error>> createURLRequest(const RequestBuilderBase& builder,
                                                                             URLSessionProtocol& session,
                                                                             HTTPMethod method,
                                                                             const ParameterEncoding& encoding,
                                                                             const Headers& headers) const override {
        auto request = URLSessionDecodableRequestBuilder::createURLRequest(builder, session, method, encoding, headers);
        if (request) request->timeoutInterval = std::chrono::milliseconds(200);
        return request;
    }
};

// A transport whose session trusts a test certificate authority.
class TrustingBuilder : public URLSessionDecodableRequestBuilder {
public:
    // Holds a session prepared by the test; createURLSession returns it for any client, so the
    // client's own session is bypassed.
    explicit TrustingBuilder(std::shared_ptr<URLSession> session) : session_(std::move(session)) {}
    std::shared_ptr<URLSessionProtocol> createURLSession(ClientContext&) const override { return session_; }

private:
    std::shared_ptr<URLSession> session_;
};

}  // namespace

TEST_F(URLSessionRequestBuilderTests, ARequestWithoutProgressWithinItsTimeOutFailsAsTransportError) {
    RawTCPServer silent([](const std::string&) { return std::nullopt; });
    // Made through RequestBuilder<Empty>::make so the impatient transport is used. Against the
    // silent server the 200 ms time-out runs out, giving -1 with URLError timedOut.
    auto builder =
        RequestBuilder<Empty>::make(clientA(), std::make_shared<ImpatientBuilder>(), replyReaderFor<Empty>(clientA()),
                                    "GET", silent.baseURL() + "/slow", std::nullopt, Headers{}, false);
    auto completed = run(builder);

    ASSERT_FALSE(completed.result);
    EXPECT_EQ(completed.code(), -1);
    ASSERT_NE(completed.error<URLError>(), nullptr);
    EXPECT_EQ(completed.error<URLError>()->code, URLError::Code::timedOut);
}

TEST_F(URLSessionRequestBuilderTests, TheBuildersCredentialAnswersBasicAndDigestChallengesOnce) {
    // Runs once per scheme, each time with a fresh server and gate.
    for (auto scheme : {HTTPAuthenticationGate::Scheme::basic, HTTPAuthenticationGate::Scheme::digest}) {
        LoopbackHTTPServer server;
        HTTPAuthenticationGate gate(scheme, "ada", "lovelace");
        server.handle("GET", "/private", [gate](const httplib::Request& request, httplib::Response& response) {
            if (gate.admits(request, response)) response.set_content("welcome", "text/plain");
        });
        server.start();

        // With the right credential the challenge is answered and the body comes back.
        clientA().settings.setCredential(URLCredential{"ada", "lovelace"});
        auto admitted = run(makeBuilder<std::string>(clientA(), "GET", server.baseURL() + "/private"));
        ASSERT_TRUE(admitted.result);
        EXPECT_EQ(admitted.result->body, "welcome");

        // With a wrong password the challenge is answered once, and the gate's 401 reply, body
        // included, becomes the failure. Counting from before keeps the first run's requests out
        // of the difference.
        clientA().settings.setCredential(URLCredential{"ada", "wrong"});
        auto before = server.requestCount();
        auto refused = run(makeBuilder<std::string>(clientA(), "GET", server.baseURL() + "/private"));
        ASSERT_FALSE(refused.result);
        EXPECT_EQ(refused.code(), 401);
        EXPECT_EQ(text(refused.result.error().data), "unauthorised");
        // The unauthenticated request, then one answer (Digest adds libcurl's own probe).
        EXPECT_EQ(server.requestCount() - before, scheme == HTTPAuthenticationGate::Scheme::basic ? 2u : 3u);
    }
}

TEST_F(URLSessionRequestBuilderTests, AChallengeHandlerAnswersInPlaceOfTheCredential) {
    LoopbackHTTPServer server;
    HTTPAuthenticationGate gate(HTTPAuthenticationGate::Scheme::basic, "ada", "lovelace");
    server.handle("GET", "/private", [gate](const httplib::Request& request, httplib::Response& response) {
        if (gate.admits(request, response)) response.set_content("welcome", "text/plain");
    });
    server.start();
    // The settings credential is wrong, so success can only come from the handler's answer.
    clientA().settings.setCredential(URLCredential{"ada", "wrong"});
    auto builder = makeBuilder<std::string>(clientA(), "GET", server.baseURL() + "/private");
    std::vector<std::int64_t> failureCounts;
    // The first challenge has previousFailureCount 0 and gets a wrong password; the retry has
    // count 1 and gets the right one. The recorded {0, 1} shows the handler ran exactly twice.
    builder->taskDidReceiveChallenge = [&](const URLAuthenticationChallenge& challenge) {
        failureCounts.push_back(challenge.previousFailureCount);
        auto password = challenge.previousFailureCount == 0 ? "guess" : "lovelace";
        return AuthChallengeAnswer{AuthChallengeDisposition::useCredential, URLCredential{"ada", password}};
    };

    auto completed = run(builder);

    ASSERT_TRUE(completed.result);
    EXPECT_EQ(failureCounts, (std::vector<std::int64_t>{0, 1}));
}

TEST_F(URLSessionRequestBuilderTests, TheCredentialIsNotGivenToAnotherServerAfterARedirect) {
    LoopbackHTTPServer other;
    HTTPAuthenticationGate gate(HTTPAuthenticationGate::Scheme::basic, "ada", "lovelace");
    other.handle("GET", "/private", [gate](const httplib::Request& request, httplib::Response& response) {
        if (gate.admits(request, response)) response.set_content("welcome", "text/plain");
    });
    other.start();
    LoopbackHTTPServer origin;
    // origin redirects to other's port, which counts as a different server.
    origin.handle("GET", "/moved", [&](const auto&, httplib::Response& response) {
        response.set_redirect(other.baseURL() + "/private", 302);
    });
    origin.start();
    clientA().settings.setCredential(URLCredential{"ada", "lovelace"});

    auto completed = run(makeBuilder<std::string>(clientA(), "GET", origin.baseURL() + "/moved"));

    // The redirect is followed, but the credential is not offered to other. The gate's 401
    // therefore ends the request, and no request reaching other carries Authorization.
    ASSERT_FALSE(completed.result);
    EXPECT_EQ(completed.code(), 401);
    for (const auto& request : other.requests()) EXPECT_FALSE(request.hasHeader("Authorization"));
}

TEST_F(URLSessionRequestBuilderTests, TLSRequestsVerifyTheServerAndMayUseBasicCredentials) {
    test_support::TestCertificateAuthority authority;
    // This server speaks TLS with a certificate issued by the test authority.
    LoopbackHTTPServer server(authority);
    HTTPAuthenticationGate gate(HTTPAuthenticationGate::Scheme::basic, "ada", "lovelace");
    server.handle("GET", "/private", [gate](const httplib::Request& request, httplib::Response& response) {
        if (gate.admits(request, response)) response.set_content("secure welcome", "text/plain");
    });
    server.start();
    clientA().settings.setCredential(URLCredential{"ada", "lovelace"});

    // Session trusting the authority's certificate, built with clientA's session delegate so the
    // basic challenge is still answered with the settings credential.
    auto trusting =
        std::make_shared<TrustingBuilder>(URLSession::make({authority.certificatePEM()}, sessionDelegate(clientA())));
    auto builder = RequestBuilder<std::string>::make(clientA(), trusting, replyReaderFor<std::string>(clientA()), "GET",
                                                     server.baseURL() + "/private", std::nullopt, Headers{}, false);
    auto admitted = run(builder);
    ASSERT_TRUE(admitted.result);
    EXPECT_EQ(admitted.result->body, "secure welcome");

    // The client's own session trusts only the system's authorities.
    auto untrusted = run(makeBuilder<std::string>(clientA(), "GET", server.baseURL() + "/private"));
    ASSERT_FALSE(untrusted.result);
    // -1 marks the failed server verification as a transport failure.
    EXPECT_EQ(untrusted.code(), -1);
}

TEST_F(URLSessionRequestBuilderTests, HeadersComeFromTheBuilderOverTheCurrentCustomHeaders) {
    LoopbackHTTPServer server;
    server.handle("GET", "/api/x", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_header_value("X") + "," + request.get_header_value("Y"), "text/plain");
    });
    server.start();
    // The builder takes X=1 when it is made. At run time the current custom headers are merged in
    // and the builder's value wins for X, while Y=3 still arrives, so the reply is "1,3".
    clientA().settings.setCustomHeaders({{"X", "1"}});
    auto builder = makeBuilder<std::string>(clientA(), "GET", server.baseURL() + "/api/x");
    clientA().settings.setCustomHeaders({{"X", "2"}, {"Y", "3"}});

    auto completed = run(builder);

    ASSERT_TRUE(completed.result);
    EXPECT_EQ(completed.result->body, "1,3");
}

TEST_F(URLSessionRequestBuilderTests, TwoClientsUseTheirOwnSessionsAndSettings) {
    LoopbackHTTPServer server;
    server.handle("GET", "/who", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_header_value("X-Client"), "text/plain");
    });
    server.start();
    clientA().settings.setCustomHeaders({{"X-Client", "A"}});
    clientB().settings.setCustomHeaders({{"X-Client", "B"}});

    // Each client sends its own X-Client header, read from its own settings.
    auto fromA = run(makeBuilder<std::string>(clientA(), "GET", server.baseURL() + "/who"));
    auto fromB = run(makeBuilder<std::string>(clientB(), "GET", server.baseURL() + "/who"));

    ASSERT_TRUE(fromA.result && fromB.result);
    EXPECT_EQ(fromA.result->body, "A");
    EXPECT_EQ(fromB.result->body, "B");
    // A transport object gives back the same session on every call for one client and different
    // sessions for different clients. Each client also has its own delegate.
    URLSessionRequestBuilder transport;
    EXPECT_EQ(transport.createURLSession(clientA()), transport.createURLSession(clientA()));
    EXPECT_NE(transport.createURLSession(clientA()), transport.createURLSession(clientB()));
    EXPECT_NE(sessionDelegate(clientA()), sessionDelegate(clientB()));
}

namespace {

// A session of the host's own: answers every request from its own thread, without a network,
// and keeps what it was asked.
class ScriptedSession final : public URLSessionProtocol {
public:
    // Records the request under the lock and returns a task whose identifier is the request's
    // position, starting at 1; nothing runs until resume is called.
    std::shared_ptr<URLSessionDataTaskProtocol> dataTaskFromProtocol(
        URLRequest request, DataTaskCompletionHandler completionHandler) override {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        return std::make_shared<Task>(static_cast<std::int64_t>(requests_.size()), request.url,
                                      std::move(completionHandler), queue_);
    }
    // Returns a copy taken under the lock, since tasks may be made from other threads.
    std::vector<URLRequest> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    // Task that, once resumed, answers on the session's serial queue with a fixed 200 JSON reply
    // for its URL; cancel does nothing.
    class Task final : public URLSessionDataTaskProtocol {
    public:
        Task(std::int64_t id, std::string url, DataTaskCompletionHandler handler,
             std::shared_ptr<QuorvanePlatform::DispatchQueue> queue)
            : id_(id), url_(std::move(url)), handler_(std::move(handler)), queue_(std::move(queue)) {}
        // The handler goes with the reply, as a real task lets it go once it completes: it holds
        // the builder, which holds this task.
        void resume() override {
            // The reply repeats the request's URL and carries no error.
            queue_->async([handler = std::move(handler_), url = url_] {
                handler(bytes(R"({"text":"from the host's session","count":7})"),
                        URLResponse{url, 200, {{"Content-Type", "application/json"}}}, std::nullopt);
            });
        }
        std::int64_t taskIdentifier() const override { return id_; }
        // Hands out the same Progress object on every call.
        std::shared_ptr<Progress> progress() const override { return progress_; }
        void cancel() override {}

    private:
        const std::int64_t id_;
        const std::string url_;
        DataTaskCompletionHandler handler_;
        const std::shared_ptr<QuorvanePlatform::DispatchQueue> queue_;
        const std::shared_ptr<Progress> progress_ = std::make_shared<Progress>();
    };

    mutable std::mutex mutex_;
    std::vector<URLRequest> requests_;
    // Serial queue owned by the session, so replies come from a thread other than the fixture's
    // queue.
    const std::shared_ptr<QuorvanePlatform::DispatchQueue> queue_ =
        QuorvanePlatform::DispatchQueue::makeSerial("scripted session");
};

// What a host installs to give a client its own session.
class SessionGivingBuilder final : public URLSessionDecodableRequestBuilder {
public:
    explicit SessionGivingBuilder(std::shared_ptr<URLSessionProtocol> session) : session_(std::move(session)) {}
    // Gives this one session to any client that asks, in place of the session the client would
    // make.
    std::shared_ptr<URLSessionProtocol> createURLSession(ClientContext&) const override { return session_; }

private:
    std::shared_ptr<URLSessionProtocol> session_;
};

// Hands out the same builder for both decodable and non-decodable requests, so every request of
// the client goes through the given session.
class SessionGivingFactory final : public RequestBuilderFactory {
public:
    explicit SessionGivingFactory(std::shared_ptr<URLSessionProtocol> session)
        : builder_(std::make_shared<SessionGivingBuilder>(std::move(session))) {}
    std::shared_ptr<RequestExecutor> nonDecodableBuilder() const override { return builder_; }
    std::shared_ptr<RequestExecutor> decodableBuilder() const override { return builder_; }

private:
    std::shared_ptr<RequestExecutor> builder_;
};

}  // namespace

TEST_F(URLSessionRequestBuilderTests, AClientRunsItsRequestsThroughTheSessionItIsGiven) {
    auto session = std::make_shared<ScriptedSession>();
    // Static like the other clients. The factory set next replaces the one given at construction,
    // so requests use the scripted session.
    static ClientContext client("Injected", URLSessionRequestBuilderFactory::maker());
    client.settings.setRequestBuilderFactory(std::make_shared<SessionGivingFactory>(session));
    client.settings.setCustomHeaders({{"Authorization", "Bearer host-token"}});

    // The URL is never contacted; the scripted session answers in its place.
    auto completed = run(makeBuilder<Greeting>(client, "POST", "https://service.example.org/api/greetings",
                                               Parameters{{"jsonData", bytes(R"({"text":"hello"})")}}));

    ASSERT_TRUE(completed.result) << completed.result.error().description();
    EXPECT_EQ(completed.result->body, (Greeting{"from the host's session", 7}));
    // Exactly one request reached the session. It carries the method, the URL, the client's custom
    // header, the Content-Type implied by jsonData, and the body unchanged.
    auto requests = session->requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& sent = requests[0];
    EXPECT_EQ(sent.httpMethod, "POST");
    EXPECT_EQ(sent.url, "https://service.example.org/api/greetings");
    EXPECT_EQ(sent.value("Authorization"), "Bearer host-token");
    EXPECT_EQ(sent.value("Content-Type"), "application/json");
    EXPECT_EQ(text(sent.httpBody), R"({"text":"hello"})");
    // TearDown checks only clientA, so this client's task store is checked here.
    EXPECT_EQ(taskStoreEntryCount(client), 0u);
}

TEST_F(URLSessionRequestBuilderTests, ProgressIsHandedOverBeforeTheTransferStarts) {
    LoopbackHTTPServer server;
    server.handle("GET", "/big", [](const auto&, httplib::Response& response) {
        response.set_content(std::string(100'000, 'z'), "application/octet-stream");
    });
    server.start();
    auto builder = makeBuilder<std::vector<std::uint8_t>>(clientA(), "GET", server.baseURL() + "/big");
    std::shared_ptr<Progress> progress;
    // Called with the task's Progress before the transfer starts; the callback keeps it so it can
    // be read after the run.
    builder->onProgressReady = [&](std::shared_ptr<Progress> given) { progress = std::move(given); };

    auto completed = run(builder);

    ASSERT_TRUE(progress);
    ASSERT_TRUE(completed.result);
    EXPECT_EQ(completed.result->body.size(), 100'000u);
    // After the run, the progress counts all 100000 received bytes.
    EXPECT_EQ(progress->completedUnitCount(), 100'000);
}
