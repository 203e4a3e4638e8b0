/*
 * Exercises URLSession end to end against servers on the loopback interface. It covers plain
 * replies, the exact bytes sent, header handling, cancellation, time-outs, refused connections,
 * input checks, redirects, TLS trust and authentication challenges. Each test starts a
 * LoopbackHTTPServer (routes answered by httplib handlers) or a RawTCPServer (scripted raw bytes,
 * with each received request recorded). It then makes a session from trusted certificate PEMs and
 * an optional delegate, and drives tasks through TaskRun, which resumes a data task and waits,
 * bounded by the hang guard, for its one completion. ScriptedDelegate records every authentication
 * challenge and answers it through a settable function.
 */
#include "runtime/URLSession.h"

#include <gtest/gtest.h>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "loopback/HTTPAuthenticationGate.h"
#include "loopback/HangGuard.h"
#include "loopback/LoopbackHTTPServer.h"
#include "loopback/TestCertificateAuthority.h"
#include "platform/dispatch/ThreadName.h"
#include "tests/support/RawTCPServer.h"

using namespace QuorvaneRuntime;
using test_support::HTTPAuthenticationGate;
using test_support::LoopbackHTTPServer;
using test_support::RawTCPServer;
using test_support::TestCertificateAuthority;

namespace {

// Upper bound for every wait in this file, so a broken session fails a test instead of hanging it;
// the failure message in TaskRun prints its count as seconds.
constexpr auto generously = test_support::hangGuard;

// The three arguments the completion handler received, any of which may be absent.
struct Outcome {
    std::optional<std::vector<std::uint8_t>> data;
    std::optional<URLResponse> response;
    std::optional<URLError> error;

    // Yields an empty string when no data arrived, so tests can compare bodies without first
    // checking that data is present.
    std::string body() const { return data ? std::string(data->begin(), data->end()) : ""; }
    // Yields 0 both when there is no response and when the response carries no status code, as
    // with a non-HTTP reply.
    std::int64_t status() const { return response ? response->statusCode.value_or(0) : 0; }
};

// Runs one task and waits for its single completion. The completion's state is shared with
// the task's handler, so the handler may still be finishing on the worker after the test has
// taken the outcome and destroyed the run.
class TaskRun {
public:
    // The future is taken and the handler installed before resume, so the result has somewhere to
    // go however soon the worker finishes. The handler holds its own reference to the state, which
    // keeps the state alive if the run is destroyed first.
    TaskRun(URLSession& session, URLRequest request) : state_(std::make_shared<State>()) {
        future_ = state_->promise.get_future();
        task_ = session.dataTask(std::move(request), [state = state_](auto data, auto response, auto error) {
            state->complete({std::move(data), std::move(response), std::move(error)});
        });
        // Resuming here means constructing a TaskRun is what sends the request.
        task_->resume();
    }

    // Exposed so tests can cancel the running task.
    URLSessionDataTask& task() { return *task_; }

    // A timed-out wait records a non-fatal failure and returns an empty Outcome, so the following
    // assertions fail rather than block. future_.get() can succeed only once, so each run's
    // outcome is read a single time.
    Outcome outcome() {
        if (future_.wait_for(generously) != std::future_status::ready) {
            ADD_FAILURE() << "the task did not complete within " << generously.count() << " s";
            return {};
        }
        return future_.get();
    }

    // Read under the mutex because the handler increments the count on the worker thread.
    int completions() {
        std::lock_guard lock(state_->mutex);
        return state_->completions;
    }

private:
    // Shared by the run and the handler; the mutex guards only the count.
    struct State {
        std::mutex mutex;
        int completions = 0;
        std::promise<Outcome> promise;

        // Every call is counted, but only the call that takes the count from 0 to 1 reaches
        // set_value, which therefore needs no lock of its own.
        void complete(Outcome outcome) {
            {
                std::lock_guard lock(mutex);
                if (++completions > 1) return;  // counted; a second value would throw
            }
            promise.set_value(std::move(outcome));
        }
    };

    std::shared_ptr<State> state_;
    // The task is held so cancel() can reach it after construction.
    std::shared_ptr<URLSessionDataTask> task_;
    std::future<Outcome> future_;
};

// Builds a request with only a URL and a method; tests add headers or a body afterwards.
URLRequest requestFor(std::string url, std::string method = "GET") {
    URLRequest request;
    request.url = std::move(url);
    request.httpMethod = std::move(method);
    return request;
}

// Appends each challenge in arrival order; tests inspect the list only after the outcome is ready.
class ScriptedDelegate : public URLSessionTaskDelegate {
public:
    std::function<AuthChallengeAnswer(const URLAuthenticationChallenge&)> answer;
    std::vector<URLAuthenticationChallenge> challenges;

    AuthChallengeAnswer didReceiveChallenge(URLSession&, URLSessionDataTask&,
                                            const URLAuthenticationChallenge& challenge) override {
        challenges.push_back(challenge);
        // With no scripted answer, it asks for default handling and passes an empty credential.
        return answer ? answer(challenge) : AuthChallengeAnswer{AuthChallengeDisposition::performDefaultHandling, {}};
    }
};

}  // namespace

TEST(URLSessionTests, DeliversStatusHeadersAndBodyOfAPlainReply) {
    LoopbackHTTPServer server;
    server.handle("GET", "/hello", [](const auto&, httplib::Response& response) {
        response.status = 203;
        response.set_header("X-Reply", "yes");
        response.set_content("hi there", "text/plain");
    });
    server.start();
    auto session = URLSession::make({}, nullptr);

    TaskRun run(*session, requestFor(server.baseURL() + "/hello"));
    auto outcome = run.outcome();

    ASSERT_FALSE(outcome.error);
    EXPECT_EQ(outcome.status(), 203);
    EXPECT_EQ(outcome.response->allHeaderFields.at("X-Reply"), "yes");
    EXPECT_EQ(outcome.body(), "hi there");
    // A single completion also confirms that a successful transfer does not call the handler
    // twice.
    EXPECT_EQ(run.completions(), 1);
}

TEST(URLSessionTests, CompletionsRunOnTheSessionsNamedWorkerThread) {
    LoopbackHTTPServer server;
    server.handle("GET", "/hello",
                  [](const auto&, httplib::Response& response) { response.set_content("hi", "text/plain"); });
    server.start();
    auto session = URLSession::make({}, nullptr);
    // Shared with the handler, which may still run should the wait below give up.
    auto threadName = std::make_shared<std::promise<std::string>>();
    auto task = session->dataTask(requestFor(server.baseURL() + "/hello"), [threadName](auto, auto, auto) {
        threadName->set_value(QuorvanePlatform::currentThreadName());
    });
    task->resume();
    auto named = threadName->get_future();
    ASSERT_EQ(named.wait_for(generously), std::future_status::ready);
    // The worker thread's name as reported by the platform's thread-name query.
    EXPECT_EQ(named.get(), "quorvane.http");
}

TEST(URLSessionTests, SendsExactlyTheRequestsHeadersWithoutAddingAcceptExpectOrContentType) {
    // Answers every request with 204 and closes the connection; the server keeps each request's
    // raw bytes for comparison.
    RawTCPServer server([](const std::string&) {
        return std::optional<std::string>("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n");
    });
    auto session = URLSession::make({}, nullptr);
    auto request = requestFor(server.baseURL() + "/things", "POST");
    request.setValue("Bearer t", "Authorization");
    // The body is 2048 bytes of 'x', sent right after the blank line that ends the header block.
    std::string payload(2048, 'x');  // large enough that libcurl would otherwise ask to continue
    request.httpBody = std::vector<std::uint8_t>(payload.begin(), payload.end());

    TaskRun run(*session, request);
    ASSERT_FALSE(run.outcome().error);

    auto raw = server.rawRequests().at(0);
    auto port = std::to_string(server.port());
    // The expected bytes have exactly Host (with the port), the caller's Authorization and
    // Content-Length. No Accept, Expect or Content-Type line may appear.
    EXPECT_EQ(raw, "POST /things HTTP/1.1\r\nHost: 127.0.0.1:" + port +
                       "\r\nAuthorization: Bearer t\r\nContent-Length: 2048\r\n\r\n" + payload);
}

TEST(URLSessionTests, ReusedTransferHandlesCarryNothingOverFromTheRequestBefore) {
    RawTCPServer server([](const std::string&) {
        return std::optional<std::string>("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n");
    });
    auto session = URLSession::make({}, nullptr);
    auto post = requestFor(server.baseURL() + "/a", "POST");
    post.setValue("Bearer t", "Authorization");
    post.httpBody = std::vector<std::uint8_t>{'a', 'b', 'c'};
    const std::string host = "Host: 127.0.0.1:" + std::to_string(server.port()) + "\r\n";
    // A POST with a body and Authorization comes first. Each later expected request lacks its
    // Content-Length, Authorization and body, and HEAD must go out as HEAD with nothing after the
    // headers.
    const std::pair<URLRequest, std::string> sequence[] = {
        {post, "POST /a HTTP/1.1\r\n" + host + "Authorization: Bearer t\r\nContent-Length: 3\r\n\r\nabc"},
        {requestFor(server.baseURL() + "/b"), "GET /b HTTP/1.1\r\n" + host + "\r\n"},
        {requestFor(server.baseURL() + "/c", "DELETE"), "DELETE /c HTTP/1.1\r\n" + host + "\r\n"},
        {requestFor(server.baseURL() + "/d", "HEAD"), "HEAD /d HTTP/1.1\r\n" + host + "\r\n"},
        {requestFor(server.baseURL() + "/e"), "GET /e HTTP/1.1\r\n" + host + "\r\n"},
    };
    // Each run completes before the next starts, so the last recorded request belongs to the
    // current iteration.
    for (const auto& [request, expected] : sequence) {
        TaskRun run(*session, request);
        auto outcome = run.outcome();
        // The streamed description is evaluated only when the assertion fails, that is, when an
        // error is present.
        ASSERT_FALSE(outcome.error) << outcome.error->description;
        EXPECT_EQ(server.rawRequests().back(), expected);
    }
}

TEST(URLSessionTests, EachRequestSendsItsOwnHeaderFieldsWhateverWasSentBefore) {
    RawTCPServer server([](const std::string&) {
        return std::optional<std::string>("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n");
    });
    auto session = URLSession::make({}, nullptr);
    // Request line and Host that every expected request starts with; only the header fields after
    // them differ.
    const std::string start = "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.port()) + "\r\n";
    using Fields = std::vector<std::pair<std::string, std::string>>;
    // More different sets than a worker keeps lists for, then earlier ones again; sets that
    // differ only in a value or a letter case.
    const std::pair<Fields, std::string> sequence[] = {
        {{{"X-A", "1"}}, "X-A: 1\r\n"},
        {{{"X-A", "2"}}, "X-A: 2\r\n"},
        {{}, ""},
        {{{"X-B", "x"}}, "X-B: x\r\n"},
        {{{"X-A", "1"}, {"X-B", "x"}}, "X-A: 1\r\nX-B: x\r\n"},
        {{{"X-Empty", ""}}, "X-Empty:\r\n"},
        {{{"x-a", "1"}}, "x-a: 1\r\n"},
        {{{"X-A", "1"}}, "X-A: 1\r\n"},
        {{}, ""},
        {{{"Accept", "text/plain"}}, "Accept: text/plain\r\n"},
        {{{"X-A", "2"}}, "X-A: 2\r\n"},
    };
    // Fields are set in listed order and expected in that order. An empty value is sent as
    // "X-Empty:" with no trailing space, and a lower-case name is sent exactly as given.
    for (const auto& [fields, expected] : sequence) {
        auto request = requestFor(server.baseURL() + "/");
        for (const auto& [name, value] : fields) request.setValue(value, name);
        TaskRun run(*session, request);
        auto outcome = run.outcome();
        ASSERT_FALSE(outcome.error) << outcome.error->description;
        EXPECT_EQ(server.rawRequests().back(), start + expected + "\r\n");
    }
}

TEST(URLSessionTests, RepeatedReplyFieldsAreJoinedUnderTheirFirstSpelling) {
    // The reply repeats X-Tag in three letter cases, with padding around " b " and with
    // Content-Length in between.
    RawTCPServer server([](const std::string&) {
        return std::optional<std::string>(
            "HTTP/1.1 200 OK\r\nX-Tag: a\r\nx-tag:  b \r\nContent-Length: 2\r\n"
            "X-TAG: c\r\nConnection: close\r\n\r\nhi");
    });
    auto session = URLSession::make({}, nullptr);
    TaskRun run(*session, requestFor(server.baseURL() + "/"));
    auto outcome = run.outcome();
    ASSERT_FALSE(outcome.error) << outcome.error->description;
    // The three values are joined with ", " under the first spelling "X-Tag", with the padding
    // around b trimmed; the other fields keep their own names.
    EXPECT_EQ(outcome.response->allHeaderFields,
              (Headers{{"Connection", "close"}, {"Content-Length", "2"}, {"X-Tag", "a, b, c"}}));
    EXPECT_EQ(outcome.body(), "hi");
}

TEST(URLSessionTests, AReplyWithoutStatusLineIsDeliveredAsANonHTTPResponse) {
    // The reply has no HTTP status line at all.
    RawTCPServer server([](const std::string&) { return std::optional<std::string>("SSH-2.0\r\n"); });
    auto session = URLSession::make({}, nullptr);

    TaskRun run(*session, requestFor(server.baseURL() + "/"));
    auto outcome = run.outcome();

    // No error is raised: the bytes arrive as the body of a response that is not HTTP.
    EXPECT_FALSE(outcome.error);
    ASSERT_TRUE(outcome.response);
    EXPECT_FALSE(outcome.response->isHTTP());
    EXPECT_EQ(outcome.body(), "SSH-2.0\r\n");
}

TEST(URLSessionTests, CancelEndsARunningTaskAtOnceWithACancellationError) {
    // Records the request but never replies, so the transfer stays open.
    RawTCPServer silent([](const std::string&) { return std::nullopt; });
    auto session = URLSession::make({}, nullptr);
    auto request = requestFor(silent.baseURL() + "/slow");
    // An hour-long time-out guarantees that only cancel() can end the task within the test.
    request.timeoutInterval = std::chrono::hours(1);

    TaskRun run(*session, request);
    auto deadline = std::chrono::steady_clock::now() + generously;
    // Spins, bounded by the hang guard, until the server has seen the request, so the cancel hits
    // a transfer already in flight.
    while (silent.rawRequests().empty() && std::chrono::steady_clock::now() < deadline) { std::this_thread::yield(); }
    ASSERT_EQ(silent.rawRequests().size(), 1u);
    // The worker waits for an hour-long idle deadline: only the wake-up can end it now.
    run.task().cancel();
    // The repeated cancel must not produce a second completion, which the completion count below
    // checks.
    run.task().cancel();
    auto outcome = run.outcome();

    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code, URLError::Code::cancelled);
    EXPECT_EQ(run.completions(), 1);
}

TEST(URLSessionTests, ATransferWithoutProgressForTheTimeOutFailsAsTimedOut) {
    RawTCPServer silent([](const std::string&) { return std::nullopt; });
    auto session = URLSession::make({}, nullptr);
    auto request = requestFor(silent.baseURL() + "/slow");
    // With a silent server, 150 ms without progress is enough to end the transfer with timedOut.
    request.timeoutInterval = std::chrono::milliseconds(150);

    TaskRun run(*session, request);
    auto outcome = run.outcome();

    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code, URLError::Code::timedOut);
}

TEST(URLSessionTests, ARefusedConnectionIsATransportError) {
    // A socket bound but not listening holds the port for the whole test: no other process
    // can take it, and the kernel answers every connection attempt with a reset.
    boost::asio::io_context io;
    boost::asio::ip::tcp::socket holder(io);
    holder.open(boost::asio::ip::tcp::v4());
    holder.bind({boost::asio::ip::address_v4::loopback(), 0});
    // Binding to port 0 lets the kernel pick a free port, read back here for the URL.
    const int port = holder.local_endpoint().port();
    auto session = URLSession::make({}, nullptr);

    TaskRun run(*session, requestFor("http://127.0.0.1:" + std::to_string(port) + "/"));
    auto outcome = run.outcome();

    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code, URLError::Code::cannotConnectToHost) << outcome.error->description;
}

TEST(URLSessionTests, RefusesSchemesOtherThanHTTPAndMalformedHeaderFields) {
    auto session = URLSession::make({}, nullptr);
    // A file URL must be refused with unsupportedURL.
    TaskRun file(*session, requestFor("file:///etc/passwd"));
    auto outcome = file.outcome();
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code, URLError::Code::unsupportedURL);

    RawTCPServer server(
        [](const std::string&) { return std::optional<std::string>("HTTP/1.1 204 No Content\r\n\r\n"); });
    auto request = requestFor(server.baseURL() + "/");
    // The value contains CR LF, which would start a new header line if it were sent.
    request.setValue("a\r\nX-Injected: 1", "X-Value");
    TaskRun injected(*session, request);
    ASSERT_TRUE(injected.outcome().error);
    // The server recorded nothing, so the task failed before any bytes went out.
    EXPECT_TRUE(server.rawRequests().empty());
}

// Redirects -----------------------------------------------------------------------------------

TEST(URLSessionTests, FollowsRedirectsOnTheSameOriginKeepingTheCredentialField) {
    // A 307 redirect keeps the method and body. The target echoes body and Authorization, so
    // "ab|Bearer t" proves both were resent.
    LoopbackHTTPServer server;
    server.handle("POST", "/old", [](const auto&, httplib::Response& response) { response.set_redirect("/new", 307); });
    server.handle("POST", "/new", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.body + "|" + request.get_header_value("Authorization"), "text/plain");
    });
    server.start();
    auto session = URLSession::make({}, nullptr);
    auto request = requestFor(server.baseURL() + "/old", "POST");
    request.setValue("Bearer t", "Authorization");
    request.httpBody = std::vector<std::uint8_t>{'a', 'b'};

    TaskRun run(*session, request);
    auto outcome = run.outcome();

    EXPECT_EQ(outcome.status(), 200);
    EXPECT_EQ(outcome.body(), "ab|Bearer t");
}

TEST(URLSessionTests, DropsTheAuthorizationFieldWhenARedirectLeavesTheOrigin) {
    LoopbackHTTPServer other;
    other.handle("GET", "/landing", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.has_header("Authorization") ? "leaked" : "clean", "text/plain");
    });
    other.start();
    LoopbackHTTPServer origin;
    // The handler refers to other by reference; other is declared first and therefore outlives
    // origin.
    origin.handle("GET", "/away", [&](const auto&, httplib::Response& response) {
        response.set_redirect(other.baseURL() + "/landing", 302);
    });
    origin.start();
    auto session = URLSession::make({}, nullptr);
    auto request = requestFor(origin.baseURL() + "/away");
    request.setValue("Bearer secret", "Authorization");

    TaskRun run(*session, request);

    // "clean" means the Authorization field was absent when the request reached the other server.
    EXPECT_EQ(run.outcome().body(), "clean");
}

TEST(URLSessionTests, DeliversTheRedirectItselfWhenItWouldLeaveTLS) {
    TestCertificateAuthority authority;
    LoopbackHTTPServer plain;
    plain.handle("GET", "/plain",
                 [](const auto&, httplib::Response& response) { response.set_content("downgraded", "text/plain"); });
    plain.start();
    LoopbackHTTPServer secure(authority);
    secure.handle("GET", "/down", [&](const auto&, httplib::Response& response) {
        response.set_redirect(plain.baseURL() + "/plain", 302);
    });
    secure.start();
    // The session trusts the test authority, so the HTTPS leg succeeds and only the redirect to
    // plain HTTP is in question.
    auto session = URLSession::make({authority.certificatePEM()}, nullptr);

    TaskRun run(*session, requestFor(secure.baseURL() + "/down"));
    auto outcome = run.outcome();

    // The 302 itself is delivered, and the plain server never received a request.
    EXPECT_EQ(outcome.status(), 302);
    EXPECT_EQ(plain.requestCount(), 0u);
}

TEST(URLSessionTests, StopsAfterTheRedirectLimit) {
    LoopbackHTTPServer server;
    server.handle("GET", "/loop",
                  [](const auto&, httplib::Response& response) { response.set_redirect("/loop", 302); });
    server.start();
    URLSessionConfiguration configuration;
    // With a limit of 3, the original request plus three followed redirects makes 4 requests. The
    // fourth redirect then fails the task with httpTooManyRedirects.
    configuration.maximumRedirects = 3;
    auto session = URLSession::make(configuration, nullptr);

    TaskRun run(*session, requestFor(server.baseURL() + "/loop"));
    auto outcome = run.outcome();

    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code, URLError::Code::httpTooManyRedirects);
    EXPECT_EQ(server.requestCount(), 4u);
}

// TLS -------------------------------------------------------------------------------------------

TEST(URLSessionTests, VerifiesTheServerAgainstTheTrustedAuthorities) {
    TestCertificateAuthority authority;
    LoopbackHTTPServer secure(authority);
    secure.handle("GET", "/",
                  [](const auto&, httplib::Response& response) { response.set_content("secret", "text/plain"); });
    secure.start();

    // Trusting the authority that signed the server's certificate lets the request through.
    auto trusting = URLSession::make({authority.certificatePEM()}, nullptr);
    TaskRun trusted(*trusting, requestFor(secure.baseURL() + "/"));
    EXPECT_EQ(trusted.outcome().body(), "secret");

    // An empty list of PEMs leaves no trust in the test authority: the task fails before any
    // response exists.
    auto systemStore = URLSession::make({}, nullptr);
    TaskRun untrusted(*systemStore, requestFor(secure.baseURL() + "/"));
    auto outcome = untrusted.outcome();
    ASSERT_TRUE(outcome.error);
    EXPECT_FALSE(outcome.response);

    TestCertificateAuthority stranger;
    // Trusting an unrelated authority must also fail.
    auto otherAuthority = URLSession::make({stranger.certificatePEM()}, nullptr);
    TaskRun wrongAuthority(*otherAuthority, requestFor(secure.baseURL() + "/"));
    EXPECT_TRUE(wrongAuthority.outcome().error);
}

// Authentication --------------------------------------------------------------------------------

namespace {

void serveBehind(LoopbackHTTPServer& server, HTTPAuthenticationGate::Scheme scheme) {
    // The gate guards the route with user "ada" and password "lovelace". When it does not admit a
    // request, the handler leaves the response as the gate set it. The route is registered before
    // start(), so this must be called on a server not yet started.
    HTTPAuthenticationGate gate(scheme, "ada", "lovelace");
    server.handle("GET", "/private", [gate](const httplib::Request& request, httplib::Response& response) {
        if (gate.admits(request, response)) response.set_content("welcome", "text/plain");
    });
    server.start();
}

}  // namespace

TEST(URLSessionTests, AnswersBasicAndDigestChallengesWithTheDelegatesCredential) {
    // Each scheme gets a fresh server, delegate and session, so no state carries over between the
    // two passes.
    for (auto scheme : {HTTPAuthenticationGate::Scheme::basic, HTTPAuthenticationGate::Scheme::digest}) {
        LoopbackHTTPServer server;
        serveBehind(server, scheme);
        auto delegate = std::make_shared<ScriptedDelegate>();
        delegate->answer = [](const auto&) {
            return AuthChallengeAnswer{AuthChallengeDisposition::useCredential, URLCredential{"ada", "lovelace"}};
        };
        auto session = URLSession::make({}, delegate);

        TaskRun run(*session, requestFor(server.baseURL() + "/private"));
        auto outcome = run.outcome();

        EXPECT_EQ(outcome.status(), 200);
        EXPECT_EQ(outcome.body(), "welcome");
        // Exactly one challenge: the first request is challenged, and the credential from the
        // answer is accepted on the retry.
        ASSERT_EQ(delegate->challenges.size(), 1u);
        const auto& space = delegate->challenges[0].protectionSpace;
        EXPECT_EQ(space.host, "127.0.0.1");
        EXPECT_EQ(space.port, server.port());
        // The realm comes from the gate; host and port from the URL the request used.
        EXPECT_EQ(space.realm, "loopback");
        EXPECT_EQ(space.authenticationMethod, scheme == HTTPAuthenticationGate::Scheme::basic
                                                  ? URLProtectionSpace::AuthenticationMethod::httpBasic
                                                  : URLProtectionSpace::AuthenticationMethod::httpDigest);
    }
}

TEST(URLSessionTests, AnswersABoundedNumberOfChallengesThenDeliversThe401) {
    LoopbackHTTPServer server;
    serveBehind(server, HTTPAuthenticationGate::Scheme::digest);
    auto delegate = std::make_shared<ScriptedDelegate>();
    // The wrong password is rejected each time, so the session keeps getting challenged.
    delegate->answer = [](const auto&) {
        return AuthChallengeAnswer{AuthChallengeDisposition::useCredential, URLCredential{"ada", "wrong"}};
    };
    auto session = URLSession::make({}, delegate);

    TaskRun run(*session, requestFor(server.baseURL() + "/private"));
    auto outcome = run.outcome();

    EXPECT_EQ(outcome.status(), 401);
    EXPECT_EQ(outcome.body(), "unauthorised");
    // The delegate is asked three times, with previousFailureCount 0, 1 and 2. After that the 401
    // and its body are delivered instead of another retry.
    ASSERT_EQ(delegate->challenges.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(delegate->challenges[i].previousFailureCount, static_cast<std::int64_t>(i));
    }
}

TEST(URLSessionTests, DefaultHandlingAndRejectionDeliverThe401AndCancellingFailsTheTask) {
    using Disposition = AuthChallengeDisposition;
    for (auto disposition : {Disposition::performDefaultHandling, Disposition::rejectProtectionSpace,
                             Disposition::cancelAuthenticationChallenge}) {
        LoopbackHTTPServer server;
        serveBehind(server, HTTPAuthenticationGate::Scheme::basic);
        auto delegate = std::make_shared<ScriptedDelegate>();
        // Every disposition carries a valid credential, so a retry would succeed if the session
        // used it.
        delegate->answer = [disposition](const auto&) {
            return AuthChallengeAnswer{disposition, URLCredential{"ada", "lovelace"}};
        };
        auto session = URLSession::make({}, delegate);

        TaskRun run(*session, requestFor(server.baseURL() + "/private"));
        auto outcome = run.outcome();

        // Cancelling the challenge fails the task as cancelled, while default handling and
        // rejection deliver the 401 as a response.
        if (disposition == Disposition::cancelAuthenticationChallenge) {
            ASSERT_TRUE(outcome.error);
            EXPECT_EQ(outcome.error->code, URLError::Code::cancelled);
        } else {
            EXPECT_EQ(outcome.status(), 401);
        }
        // One request in every case shows that the credential in the answer was never sent for
        // these dispositions.
        EXPECT_EQ(server.requestCount(), 1u);
    }
}
