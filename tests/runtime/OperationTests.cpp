// The operation engine on a client of its own: where each argument travels, how path and query
// values are written, what happens to an argument without JSON form, and how the completion
// form runs what the builder form prepared.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <tuple>

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/Base64.h"
#include "runtime/Operation.h"
#include "tests/runtime/OperationHarness.h"

namespace {

// A function-local static gives every test in this file one shared client context, built on first
// call and kept for the whole process. Engine takes this function's address as a template
// argument, so each prepare and run reads its settings and codable helper from here. A setting one
// test changes stays for later tests unless SetUp overwrites it.
QuorvaneRuntime::ClientContext& operationClient() {
    static QuorvaneRuntime::ClientContext context("OperationClient");
    return context;
}
using Engine = QuorvaneRuntime::OperationEngine<&operationClient>;
using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::bodyArgument;
using QuorvaneRuntime::formFileArgument;
using QuorvaneRuntime::operation;
using QuorvaneRuntime::pathArgument;
using QuorvaneRuntime::queryArgument;

// A record used as both a body argument and a query argument. fields() pairs each member with its
// JSON key, and the client's codable helper writes them in that order. The optional weight lets a
// test put in a NaN, which the tests below expect to have no JSON form.
struct Marker {
    std::string label;
    std::optional<double> weight;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("label", &Marker::label),
                          QuorvaneRuntime::field("weight", &Marker::weight)};
    }
    bool operator==(const Marker&) const = default;
};

// The same placeholder appears twice and is filled by a single path argument, so the path test can
// check that both places get the same encoded segment.
constexpr auto fileOperation =
    operation("GET", "/api/items/{itemId}/file/{itemId}", Authentication::required, pathArgument("itemId"));
// Each placeholder has its own argument, and the order of the pathArgument calls decides which
// value fills which placeholder.
constexpr auto twoPlaceholders =
    operation("POST", "/api/meetings/{meetingId}/agent/{agentId}", Authentication::required, pathArgument("meetingId"),
              pathArgument("agentId"));
// Four query arguments of different kinds (record, bool, integer, string) are declared out of
// alphabetical order. This lets the query test show that items come out sorted by name, not in
// declaration order.
constexpr auto callbackOperation =
    operation("HEAD", "/hubs/test/callback", Authentication::notRequired, queryArgument("payload"),
              queryArgument("forceRefresh"), queryArgument("count"), queryArgument("name"));
constexpr auto bodyOperation =
    operation("POST", "/hubs/test/send", Authentication::notRequired, bodyArgument("marker"));
constexpr auto uploadOperation =
    operation("POST", "/api/items/file", Authentication::required, formFileArgument("file"));
constexpr auto plainOperation = operation("POST", "/api/items/end", Authentication::required);

// Because the context is a shared static, SetUp rewrites every client setting these tests touch
// before each test runs. The capturing factory builds the request builders, and its executor
// records what would be sent. TearDown clears the JSON writer again so that a replaced writer does
// not carry over into other tests.
class OperationEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings().setBasePath(basePath);
        settings().setCustomHeaders({});
        settings().setRequestBuilderFactory(factory);
        // With the writer reset to null, the helper goes back to its default writer, which the
        // query-writer test shows pretty-prints.
        operationClient().codableHelper.setJSONEncoder(nullptr);
    }
    void TearDown() override { operationClient().codableHelper.setJSONEncoder(nullptr); }

    static QuorvaneRuntime::ClientSettings& settings() { return operationClient().settings; }

    const std::string basePath = "https://service.example.org/base";
    const std::shared_ptr<operation_harness::CapturingFactory> factory =
        std::make_shared<operation_harness::CapturingFactory>();
    // A serial queue that a test can pass to run as the completion queue and then check with
    // isCurrent.
    const std::shared_ptr<QuorvanePlatform::DispatchQueue> queue =
        QuorvanePlatform::DispatchQueue::makeSerial("operation-tests");
};

// The NaN weight gives this record no JSON form. The label is easy to spot, so the tests can check
// that error descriptions never include field values.
const Marker unencodable{"secret-token-value", std::numeric_limits<double>::quiet_NaN()};

}  // namespace

TEST_F(OperationEngineTest, PathValuesArePercentEncodedForAPathWithTheSlashKept) {
    struct Case {
        std::string value;
        std::string segment;
    };
    // The slash is kept, so one value can span several path segments, while '?', '#', '%',
    // brackets, quotes and angle brackets are escaped. Non-ASCII text is sent as its UTF-8 bytes,
    // and the unreserved and sub-delimiter characters stay as they are. For example, "org 1"
    // becomes org%201 at both placeholders, and an empty value leaves an empty segment.
    const Case cases[] = {
        {"org 1", "org%201"},
        {"a?b#c", "a%3Fb%23c"},
        {"a/b", "a/b"},
        {"", ""},
        {"50%", "50%25"},
        {"é", "%C3%A9"},
        {"-._~!$&'()*+,=:@", "-._~!$&'()*+,=:@"},
        {"[x]\"<y>", "%5Bx%5D%22%3Cy%3E"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.value);
        // prepare returns an expected-like result holding a pointer to the builder. The URL is the
        // base path followed by the filled path.
        auto builder = Engine::prepare<QuorvaneRuntime::Empty>(fileOperation, testCase.value);
        ASSERT_TRUE(builder);
        EXPECT_EQ((*builder)->URLString, basePath + "/api/items/" + testCase.segment + "/file/" + testCase.segment);
    }
}

TEST_F(OperationEngineTest, PlaceholdersAreFilledInParameterOrder) {
    auto builder = Engine::prepare<QuorvaneRuntime::Empty>(twoPlaceholders, std::string("m1"), std::string("a2"));
    ASSERT_TRUE(builder);
    EXPECT_EQ((*builder)->URLString, basePath + "/api/meetings/m1/agent/a2");

    // Empty values are not rejected. They leave a double slash in the middle and a trailing slash
    // at the end.
    auto empty = Engine::prepare<QuorvaneRuntime::Empty>(twoPlaceholders, std::string(""), std::string(""));
    EXPECT_EQ((*empty)->URLString, basePath + "/api/meetings//agent/");
}

TEST_F(OperationEngineTest, QueryItemsAreSortedByNameAndAbsentOnesLeftOut) {
    // When every optional is empty, no query item is produced at all.
    auto none =
        Engine::prepare<QuorvaneRuntime::Empty>(callbackOperation, std::optional<Marker>(), std::optional<bool>(),
                                                std::optional<std::int64_t>(), std::optional<std::string>());
    ASSERT_TRUE(none);
    EXPECT_EQ((*none)->URLString, basePath + "/hubs/test/callback") << "no question mark at all";

    // The label holds '+' and '/', which must survive both JSON encoding and base64 inside the
    // query.
    Marker marker{"a+b/c", 0.5};
    auto all =
        Engine::prepare<QuorvaneRuntime::Empty>(callbackOperation, std::optional(marker), std::optional(false),
                                                std::optional<std::int64_t>(-42), std::optional<std::string>("x y&z"));
    ASSERT_TRUE(all);
    // decodedQuery splits the query and percent-decodes it, so the comparison is on the raw
    // values.
    auto query = operation_harness::decodedQuery((*all)->URLString);
    auto json = operationClient().codableHelper.encode(marker).value();
    // The items are sorted by name. The bool is written as "false" and the integer as "-42". The
    // record is sent as the base64 of its JSON, encoded by the same helper the engine uses.
    std::vector<std::pair<std::string, std::string>> expected = {{"count", "-42"},
                                                                 {"forceRefresh", "false"},
                                                                 {"name", "x y&z"},
                                                                 {"payload", QuorvanePlatform::base64Encode(json)}};
    EXPECT_EQ(query, expected);
    EXPECT_EQ((*all)->method, "HEAD");
    // A query-only operation has no parameters and gets no Content-Type header.
    EXPECT_EQ((*all)->parameters, std::nullopt);
    EXPECT_FALSE((*all)->headers.contains("Content-Type"));
}

TEST_F(OperationEngineTest, ARecordsQueryValueFollowsTheClientsCurrentJSONWriter) {
    Marker marker{"m", 1.25};
    // The builder is prepared again on each call, so every call picks up whichever JSON writer the
    // client has at that moment. Only the payload is present, so it is the first item.
    auto queryOf = [&] {
        auto builder =
            Engine::prepare<QuorvaneRuntime::Empty>(callbackOperation, std::optional(marker), std::optional<bool>(),
                                                    std::optional<std::int64_t>(), std::optional<std::string>());
        auto items = operation_harness::decodedQuery((*builder)->URLString).value();
        auto bytes = QuorvanePlatform::base64Decode(items.at(0).second).value();
        return std::string(bytes.begin(), bytes.end());
    };
    auto pretty = queryOf();
    EXPECT_NE(pretty.find('\n'), std::string::npos) << "the default writer pretty-prints: " << pretty;

    // A copy of the current writer with pretty-printing turned off is installed on the client. The
    // next prepare uses it without anything else changing, and keys come out in fields() order.
    auto compact = std::make_shared<QuorvaneRuntime::JSONEncoder>(*operationClient().codableHelper.jsonEncoder());
    compact->prettyPrinted = false;
    operationClient().codableHelper.setJSONEncoder(compact);
    EXPECT_EQ(queryOf(), R"({"label":"m","weight":1.25})");
}

TEST_F(OperationEngineTest, BodiesAreJSONWithTheirContentTypeAlsoWhenAbsent) {
    Marker marker{"m", 2.0};
    auto present = Engine::prepare<QuorvaneRuntime::Empty>(bodyOperation, std::optional(marker));
    ASSERT_TRUE(present);
    // A present body goes under the key "jsonData" as the encoded bytes of the record.
    QuorvaneRuntime::Parameters json{
        {"jsonData", QuorvaneRuntime::ParameterValue(operationClient().codableHelper.encode(marker).value())}};
    EXPECT_EQ((*present)->parameters, json);
    EXPECT_EQ((*present)->headers.at("Content-Type"), "application/json");

    // With the body absent there are no parameters, but the operation's JSON Content-Type is still
    // set.
    auto absent = Engine::prepare<QuorvaneRuntime::Empty>(bodyOperation, std::optional<Marker>());
    ASSERT_TRUE(absent);
    EXPECT_EQ((*absent)->parameters, std::nullopt);
    EXPECT_EQ((*absent)->headers.at("Content-Type"), "application/json");

    // A string passed in the body slot is encoded as a JSON string literal, quotes included.
    auto text = Engine::prepare<QuorvaneRuntime::Empty>(bodyOperation, std::optional<std::string>("abc"));
    ASSERT_TRUE(text);
    const auto* bytes = (*text)->parameters->at("jsonData").get<QuorvaneRuntime::Bytes>();
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "\"abc\"") << "a bare JSON string value";
}

TEST_F(OperationEngineTest, AnUploadCarriesItsFileAsTheFormPart) {
    // The result type here is std::string, and the last assertion shows the factory was asked for
    // its "decodable" builder.
    auto absent = Engine::prepare<std::string>(uploadOperation, std::optional<QuorvaneRuntime::FileURL>());
    ASSERT_TRUE(absent);
    EXPECT_EQ((*absent)->parameters, std::nullopt);
    EXPECT_EQ((*absent)->headers.at("Content-Type"), "multipart/form-data");

    QuorvaneRuntime::FileURL file{"/tmp/report.pdf"};
    // The file part is keyed by the argument's label and holds the FileURL itself, not the file's
    // contents.
    auto present = Engine::prepare<std::string>(uploadOperation, std::optional(file));
    ASSERT_TRUE(present);
    EXPECT_EQ((*present)->parameters, (QuorvaneRuntime::Parameters{{"file", QuorvaneRuntime::ParameterValue(file)}}));
    EXPECT_EQ(factory->lastRequirement(), "decodable");
}

TEST_F(OperationEngineTest, ABasePathThatIsNoURLIsUsedAsItIsWithoutQuery) {
    // This base path cannot be parsed as a URL, so the operation path is appended to it as text
    // and the query is dropped. Since query values are never converted, even the unencodable
    // record does not cause a failure.
    settings().setBasePath("not a url");
    auto builder =
        Engine::prepare<QuorvaneRuntime::Empty>(callbackOperation, std::optional(unencodable), std::optional(true),
                                                std::optional<std::int64_t>(1), std::optional<std::string>("n"));
    ASSERT_TRUE(builder) << "query values are neither converted nor sent";
    EXPECT_EQ((*builder)->URLString, "not a url/hubs/test/callback");

    // A trailing slash on the base path is not trimmed, so the joined URL contains "//".
    settings().setBasePath(basePath + "/");
    auto doubled = Engine::prepare<QuorvaneRuntime::Empty>(plainOperation);
    EXPECT_EQ((*doubled)->URLString, basePath + "//api/items/end") << "nothing is trimmed";
}

// A body or query record without JSON form: nothing is prepared or sent, and the error names
// the record's type without its field values.
TEST_F(OperationEngineTest, AnArgumentWithoutJSONFormSendsNothingAndReportsTheError) {
    // Three arguments the encoder rejects: the NaN record as a body, the NaN record as a query
    // value, and a byte string given as text.
    auto asBody = Engine::prepare<QuorvaneRuntime::Empty>(bodyOperation, std::optional(unencodable));
    auto asQuery =
        Engine::prepare<QuorvaneRuntime::Empty>(callbackOperation, std::optional(unencodable), std::optional<bool>(),
                                                std::optional<std::int64_t>(), std::optional<std::string>());
    auto asText = Engine::prepare<QuorvaneRuntime::Empty>(bodyOperation, std::optional<std::string>("\xff\xfe"));
    // For each one the engine returns an error instead of a builder. The error has code 415, no
    // data or response, an ArgumentNotEncodable cause, and a description with a fixed prefix that
    // leaves out field values.
    for (const auto* result : {&asBody, &asQuery, &asText}) {
        ASSERT_FALSE(result->has_value());
        const auto& error = result->error();
        EXPECT_EQ(error.code, 415);
        EXPECT_FALSE(error.data);
        EXPECT_FALSE(error.response);
        ASSERT_TRUE(error.error);
        EXPECT_TRUE(error.error->as<QuorvaneRuntime::ArgumentNotEncodable>());
        const auto description = error.error->description();
        EXPECT_EQ(description.rfind("Could not encode to json: ", 0), 0u) << description;
        EXPECT_EQ(description.find("secret-token-value"), std::string::npos) << description;
    }
    // The description names the type that failed: the record's name for the record, and "String"
    // for the text.
    EXPECT_NE(asBody.error().error->description().find("Marker"), std::string::npos);
    EXPECT_NE(asText.error().error->description().find("String"), std::string::npos);

    auto probe = std::make_shared<operation_harness::CompletionProbe>();
    std::atomic<bool> onQueue{false};
    // Running a failed preparation still returns a task.
    auto task = Engine::run<QuorvaneRuntime::Empty>(
        Engine::prepare<QuorvaneRuntime::Empty>(bodyOperation, std::optional(unencodable)), queue,
        [&, probe](const std::expected<QuorvaneRuntime::Empty, QuorvaneRuntime::ErrorResponse>& result) {
        onQueue = queue->isCurrent();
        (*probe)(result);
        });
    ASSERT_TRUE(task);
    // Even if the task is cancelled right away, the completion is called exactly once, on the
    // given queue, with the 415 error, and nothing reaches the executor.
    task->cancel();
    ASSERT_TRUE(probe->waitForCall());
    // Waiting for the queue to go idle makes sure the completion block has finished before onQueue
    // is read.
    queue->waitUntilIdle();
    EXPECT_TRUE(onQueue);
    EXPECT_EQ(probe->calls(), 1);
    EXPECT_EQ(probe->code(), 415);
    EXPECT_TRUE(factory->executor->executed().empty()) << "nothing was sent";
}

TEST_F(OperationEngineTest, TheCompletionRunsOnTheClientsResponseQueueWhenNoneIsGiven) {
    auto responseQueue = QuorvanePlatform::DispatchQueue::makeSerial("operation-tests-response");
    // When run is given a null queue, the completion goes to the client's API response queue.
    settings().setAPIResponseQueue(responseQueue);
    QuorvaneRuntime::RawReply reply;
    // An empty body with status 204 is the reply under which an Empty result counts as success.
    reply.data = std::vector<std::uint8_t>{};
    reply.response = QuorvaneRuntime::URLResponse{basePath, 204, {}};
    factory->executor->setReply(reply);

    auto probe = std::make_shared<operation_harness::CompletionProbe>();
    std::atomic<bool> onResponseQueue{false};
    Engine::run<QuorvaneRuntime::Empty>(
        Engine::prepare<QuorvaneRuntime::Empty>(plainOperation), nullptr,
        [&, probe](const std::expected<QuorvaneRuntime::Empty, QuorvaneRuntime::ErrorResponse>& result) {
        onResponseQueue = responseQueue->isCurrent();
        (*probe)(result);
        });
    ASSERT_TRUE(probe->waitForCall());
    responseQueue->waitUntilIdle();
    // The default main queue is put back so that later tests on this shared client do not post to
    // this test's queue.
    settings().setAPIResponseQueue(QuorvanePlatform::DispatchQueue::main());
    EXPECT_TRUE(onResponseQueue);
    EXPECT_TRUE(probe->succeeded());
    EXPECT_EQ(probe->calls(), 1);
}

TEST_F(OperationEngineTest, SettingsAreReadWhenTheBuilderIsPrepared) {
    // Custom headers are added to every request. A custom Content-Type replaces the one the
    // operation sets, while requiresAuthentication still comes from the operation.
    settings().setCustomHeaders({{"Authorization", "Bearer t"}, {"Content-Type", "text/plain"}});
    auto anonymous = Engine::prepare<QuorvaneRuntime::Empty>(bodyOperation, std::optional<Marker>());
    ASSERT_TRUE(anonymous);
    EXPECT_FALSE((*anonymous)->requiresAuthentication);
    EXPECT_EQ((*anonymous)->headers.at("Authorization"), "Bearer t") << "the custom headers go with every request";
    EXPECT_EQ((*anonymous)->headers.at("Content-Type"), "text/plain") << "a custom header replaces the operation's";

    auto other = std::make_shared<operation_harness::CapturingFactory>();
    // Changing the factory and base path after prepare does not affect the existing builder. It
    // keeps the URL and executor it had at prepare time, and only builders prepared later see the
    // new settings.
    settings().setRequestBuilderFactory(other);
    settings().setBasePath("https://other.example.org");
    EXPECT_EQ((*anonymous)->URLString, basePath + "/hubs/test/send");
    EXPECT_EQ((*anonymous)->executor(), factory->executor);
    auto later = Engine::prepare<QuorvaneRuntime::Empty>(plainOperation);
    EXPECT_EQ((*later)->URLString, "https://other.example.org/api/items/end");
    EXPECT_EQ((*later)->executor(), other->executor);
    EXPECT_TRUE((*later)->requiresAuthentication);
}
