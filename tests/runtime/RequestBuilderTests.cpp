/*
 * Tests the request runtime: per-client settings reached through APISettingsFacade, how
 * RequestBuilder merges headers and copies the credential when it is made, how execute hands a
 * builder to its executor and delivers the read result on a queue, cancellation through
 * RequestTask, and what ErrorResponse puts in its description. Each client's settings live in a
 * function-local static ClientContext, and each facade is bound to one such function, so a test
 * can change one client and check that the other is unchanged. EchoExecutor replies with the
 * method as the body, which readText turns into a Response<std::string>.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "loopback/HangGuard.h"
#include "platform/dispatch/DispatchQueue.h"
#include "runtime/RequestBuilder.h"

namespace {

// Function-local statics give each facade a context of its own, built on first use and kept for
// the whole test run.
QuorvaneRuntime::ClientContext& firstClient() {
    static QuorvaneRuntime::ClientContext context("First");
    return context;
}
QuorvaneRuntime::ClientContext& secondClient() {
    static QuorvaneRuntime::ClientContext context("Second");
    return context;
}
using FirstAPI = QuorvaneRuntime::APISettingsFacade<&firstClient>;
using SecondAPI = QuorvaneRuntime::APISettingsFacade<&secondClient>;

class NoFactory : public QuorvaneRuntime::RequestBuilderFactory {
public:
    // Returns no executors; the settings tests only compare the factory object by identity.
    std::shared_ptr<QuorvaneRuntime::RequestExecutor> nonDecodableBuilder() const override { return nullptr; }
    std::shared_ptr<QuorvaneRuntime::RequestExecutor> decodableBuilder() const override { return nullptr; }
};

// Answers every request at once, on the given queue, with a 200 reply carrying the method.
class EchoExecutor : public QuorvaneRuntime::RequestExecutor {
public:
    void execute(const std::shared_ptr<QuorvaneRuntime::RequestBuilderBase>& builder,
                 std::shared_ptr<QuorvanePlatform::DispatchQueue> queue,
                 std::function<void(QuorvaneRuntime::RawReply)> onReply) override {
        QuorvaneRuntime::RawReply reply;
        reply.response = QuorvaneRuntime::URLResponse{builder->URLString, 200, {}};
        // The body is the request method's bytes, so a test can see which request produced the
        // reply.
        reply.data = std::vector<std::uint8_t>(builder->method.begin(), builder->method.end());
        // The reply and the callback are moved into the closure, and the callback runs as a task
        // on the given queue.
        queue->async([reply = std::move(reply), onReply = std::move(onReply)] { onReply(reply); });
    }
};

using TextBuilder = QuorvaneRuntime::RequestBuilder<std::string>;

// Dereferences the status code and data without checks, so it needs a reply carrying both, as
// EchoExecutor's does; the raw data is also kept in the response.
TextBuilder::Result readText(const QuorvaneRuntime::RawReply& reply) {
    return QuorvaneRuntime::Response<std::string>{
        *reply.response->statusCode, {}, std::string(reply.data->begin(), reply.data->end()), reply.data};
}

// A POST to a loopback URL with no body; the executor is null unless a test passes one.
std::shared_ptr<TextBuilder> makeBuilder(QuorvaneRuntime::ClientContext& client, QuorvaneRuntime::Headers headers = {},
                                         std::shared_ptr<QuorvaneRuntime::RequestExecutor> executor = nullptr) {
    return TextBuilder::make(client, std::move(executor), readText, "POST", "http://127.0.0.1/x", std::nullopt,
                             std::move(headers), true);
}

}  // namespace

TEST(ClientSettings, EachSettingBelongsToOneClient) {
    auto queue = QuorvanePlatform::DispatchQueue::makeSerial("settings-test");
    auto factory = std::make_shared<NoFactory>();

    // First's settings are read before Second is changed, so any leak between the clients shows up
    // as a difference below.
    const auto basePath = FirstAPI::basePath();
    const auto headers = FirstAPI::customHeaders();
    const auto credential = FirstAPI::credential();
    const auto responseQueue = FirstAPI::apiResponseQueue();
    const auto builderFactory = FirstAPI::requestBuilderFactory();

    SecondAPI::setBasePath("https://second.example.org/access");
    SecondAPI::setCustomHeaders({{"Authorization", "Bearer t"}});
    SecondAPI::setCredential(QuorvaneRuntime::URLCredential{"u", "p"});
    SecondAPI::setAPIResponseQueue(queue);
    SecondAPI::setRequestBuilderFactory(factory);

    EXPECT_EQ(FirstAPI::basePath(), basePath);
    EXPECT_EQ(FirstAPI::customHeaders(), headers);
    EXPECT_EQ(FirstAPI::credential(), credential);
    EXPECT_EQ(FirstAPI::apiResponseQueue(), responseQueue);
    EXPECT_EQ(FirstAPI::requestBuilderFactory(), builderFactory);

    EXPECT_EQ(SecondAPI::basePath(), "https://second.example.org/access");
    EXPECT_EQ(SecondAPI::customHeaders().at("Authorization"), "Bearer t");
    EXPECT_EQ(SecondAPI::credential()->user, "u");
    EXPECT_EQ(SecondAPI::apiResponseQueue(), queue);
    EXPECT_EQ(SecondAPI::requestBuilderFactory(), factory);
}

TEST(ClientSettings, DefaultsAndTheDefaultFactoryMadeOnce) {
    int made = 0;
    // The maker counts its calls, so asking for the factory twice must return the same object and
    // build it once.
    QuorvaneRuntime::ClientSettings settings([&] {
        ++made;
        return std::make_shared<NoFactory>();
    });
    EXPECT_EQ(settings.basePath().rfind("http://", 0), 0u);
    EXPECT_TRUE(settings.customHeaders().empty());
    EXPECT_FALSE(settings.credential().has_value());
    EXPECT_EQ(settings.apiResponseQueue(), QuorvanePlatform::DispatchQueue::main());
    EXPECT_EQ(settings.requestBuilderFactory(), settings.requestBuilderFactory());
    EXPECT_EQ(made, 1);
}

TEST(RequestBuilder, HeaderPrecedenceAndCredentialAtConstruction) {
    QuorvaneRuntime::ClientContext client("Client");
    client.settings.setCustomHeaders({{"Authorization", "custom"}, {"X", "1"}});
    client.settings.setCredential(QuorvaneRuntime::URLCredential{"user", "secret"});

    // For Authorization, the client's custom header wins over the operation's own; keys that only
    // one side has are both kept.
    auto builder = makeBuilder(client, {{"Authorization", "operation"}, {"Content-Type", "application/json"}});
    EXPECT_EQ(builder->headers.at("Authorization"), "custom");
    EXPECT_EQ(builder->headers.at("Content-Type"), "application/json");
    EXPECT_EQ(builder->headers.at("X"), "1");
    EXPECT_EQ(builder->credential->user, "user");

    // Changes made after construction must not reach the builder, since it copied the headers and
    // the credential when it was made.
    client.settings.setCustomHeaders({{"X", "2"}, {"Y", "3"}});
    client.settings.setCredential(std::nullopt);
    EXPECT_EQ(builder->headers.at("X"), "1") << "the builder keeps its copy";
    EXPECT_FALSE(builder->headers.contains("Y"));
    EXPECT_TRUE(builder->credential.has_value()) << "a later change does not reach an existing builder";

    // addHeader ignores an empty value, so X keeps 1 and Z is not added, yet addHeaders adds E
    // with an empty value; addCredential re-reads the client, which now has no credential, and
    // clears it.
    builder->addHeader("X", "").addHeader("Z", "");
    EXPECT_EQ(builder->headers.at("X"), "1");
    EXPECT_FALSE(builder->headers.contains("Z"));
    builder->addHeaders({{"E", ""}});
    EXPECT_EQ(builder->headers.at("E"), "");
    builder->addCredential();
    EXPECT_FALSE(builder->credential.has_value());
}

TEST(RequestBuilder, WithoutExecutorReturnsItsTaskAndNeverCompletes) {
    QuorvaneRuntime::ClientContext client("Client");
    auto builder = makeBuilder(client);
    bool completed = false;
    // With no executor, execute only returns the builder's requestTask, and the callback is never
    // called.
    auto task =
        builder->execute(QuorvanePlatform::DispatchQueue::makeSerial("unused"), [&](auto) { completed = true; });
    EXPECT_EQ(task, builder->requestTask);
    EXPECT_FALSE(completed);
}

TEST(RequestBuilder, ExecuteDeliversTheReadResultOnTheQueue) {
    QuorvaneRuntime::ClientContext client("Client");
    auto queue = QuorvanePlatform::DispatchQueue::makeSerial("reply-queue");
    std::mutex mutex;
    std::condition_variable done;
    std::optional<TextBuilder::Result> result;
    bool onQueue = false;

    auto builder = makeBuilder(client, {}, std::make_shared<EchoExecutor>());
    std::weak_ptr<TextBuilder> weakBuilder = builder;
    builder->execute(queue, [&](TextBuilder::Result received) {
        std::lock_guard lock(mutex);
        onQueue = queue->isCurrent();
        result = std::move(received);
        done.notify_all();
    });
    // The test drops its only reference before the reply arrives, so the pending request must keep
    // the builder alive until its reply is read.
    builder.reset();

    std::unique_lock lock(mutex);
    // Waits at most hangGuard, so a reply that never comes fails the test instead of hanging it.
    ASSERT_TRUE(done.wait_for(lock, test_support::hangGuard, [&] { return result.has_value(); }));
    EXPECT_TRUE(onQueue);
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ((*result)->body, "POST");
    lock.unlock();
    // waitUntilIdle lets the queue finish the reply task and release what it held before the weak
    // pointer is checked.
    queue->waitUntilIdle();
    EXPECT_TRUE(weakBuilder.expired()) << "the builder lives only until its reply is read";
}

namespace {
class CountingTask : public QuorvaneRuntime::URLSessionDataTaskProtocol {
public:
    void resume() override {}
    std::int64_t taskIdentifier() const override { return 1; }
    std::shared_ptr<QuorvaneRuntime::Progress> progress() const override { return nullptr; }
    void cancel() override { ++cancelled; }
    int cancelled = 0;
};
}  // namespace

TEST(RequestTask, CancelReachesTheAttachedTaskOnce) {
    QuorvaneRuntime::RequestTask handle;
    handle.cancel();  // nothing held yet: no effect on what is attached later
    auto first = std::make_shared<CountingTask>();
    auto second = std::make_shared<CountingTask>();
    // Attaching the second task replaces the first without cancelling it, and two cancels reach
    // the held task only once.
    handle.attach(first);
    handle.attach(second);
    EXPECT_EQ(first->cancelled, 0) << "a replaced task is not cancelled";
    handle.cancel();
    handle.cancel();
    EXPECT_EQ(second->cancelled, 1);
}

TEST(ErrorResponse, DescriptionNamesCodeErrorAndSizeButNeverTheReply) {
    const std::string secret = "{\"accessToken\":\"eyJsecret\"}";
    QuorvaneRuntime::ErrorResponse error{
        401, std::vector<std::uint8_t>(secret.begin(), secret.end()),
        QuorvaneRuntime::URLResponse{"https://h/x", 401, {{"Set-Cookie", "session=abc"}}},
        QuorvaneRuntime::makeError(QuorvaneRuntime::DecodableRequestBuilderError::unsuccessfulHTTPStatusCode())};
    // The description must give status 401, the error name and the body size in bytes, but neither
    // the body, which holds a token, nor the response headers.
    auto text = error.description();
    EXPECT_NE(text.find("401"), std::string::npos);
    EXPECT_NE(text.find("unsuccessfulHTTPStatusCode"), std::string::npos);
    EXPECT_NE(text.find(std::to_string(secret.size()) + " bytes"), std::string::npos);
    EXPECT_EQ(text.find("eyJsecret"), std::string::npos);
    EXPECT_EQ(text.find("session=abc"), std::string::npos);

    // as<T> returns the error as T when it holds that type and null otherwise; the last check
    // reads the DownloadException value through the returned pointer.
    ASSERT_NE(error.error->as<QuorvaneRuntime::DecodableRequestBuilderError>(), nullptr);
    EXPECT_EQ(error.error->as<QuorvaneRuntime::DownloadException>(), nullptr);
    EXPECT_EQ(QuorvaneRuntime::makeError(QuorvaneRuntime::DownloadException::requestMissingURL)
                  ->as<QuorvaneRuntime::DownloadException>()[0],
              QuorvaneRuntime::DownloadException::requestMissingURL);
}
