// The two access operations that the SDK calls at start-up, end to end against a loopback HTTP
// server on the client's own transport.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "QuorvaneAPIAccess/APIs/CustomerAPI.h"
#include "QuorvaneAPIAccess/APIs/OrganisationAPI.h"
#include "QuorvaneAPIAccess/QuorvaneAPIAccessAPI.h"
#include "platform/dispatch/DispatchQueue.h"
#include "tests/runtime/LoopbackClientTest.h"

using namespace QuorvaneAPIAccess;

using loopback_client::await;
using loopback_client::header;

namespace {

// Builds one fully filled registration body with fixed values. The first test compares the sent
// bytes with CodableHelper::encode of this same object, so any field set here is checked without a
// hand-written expected JSON.
RegisterCustomer registration() {
    RegisterCustomer body{};
    body.organisationId = "org-1";
    body.deviceId = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
    body.tabId = "tab-1";
    body.externalData.externalId = "user-1";
    body.externalData.name = "Ada";
    // An empty map rather than an absent one; an empty customData reads as unequal to an absent
    // one, so this body differs from one that leaves it out.
    body.externalData.customData = std::map<std::string, nlohmann::json>{};
    body.domain = "app.example.org";
    body.userAgent = "Host/1.0 QuorvaneSDK";
    body.tabOpenAt = 1'715'000'000'123;
    body.tabCurrentUrl = "https://app.example.org/";
    return body;
}

// Each test registers its canned answers with answer() and only then calls startServer(); the
// queue and server used below come from LoopbackClientTest.
class AccessLoopback : public loopback_client::LoopbackClientTest<QuorvaneAPIAccessAPI> {
protected:
    // Points the client at the server, as the SDK does.
    void startServer() { LoopbackClientTest::startServer("/access", {{"X-Client", "sdk"}}); }
};

}  // namespace

TEST_F(AccessLoopback, RegistrationSendsItsBodyAndDecodesTheReply) {
    // The reply includes unknownKey, which the record has no field for; decoding must skip it
    // rather than fail.
    answer("POST", "/access/api/customers/register", 200, R"({
        "id": "c-1", "accessToken": "token-abc", "siloId": "silo-9",
        "customer": {"id": "c-1", "externalId": "user-1", "devices": [{"id": "d-1", "dateCreated": "2024-05-06T07:08:09Z"}]},
        "unknownKey": 1})");
    startServer();

    auto body = registration();
    // await runs the completion form of the operation on the fixture's queue and waits for it. It
    // returns the result together with whether the completion ran on that queue.
    auto outcome = await<RegisterCustomerResponse>(
        queue, [&](auto q, auto done) { CustomerAPI().customerRegisterCustomer(body, q, done); });
    // The streamed description is evaluated only when the assertion fails, which is when result
    // holds an error.
    ASSERT_TRUE(outcome.result) << outcome.result.error().description();
    EXPECT_TRUE(outcome.ranOnTheQueue);
    EXPECT_EQ(outcome.result->accessToken, "token-abc");
    EXPECT_EQ(outcome.result->siloId, "silo-9");
    // devices is optional; the reply's single device must arrive as a present list whose first
    // entry keeps its id.
    ASSERT_TRUE(outcome.result->customer.devices);
    EXPECT_EQ(outcome.result->customer.devices->at(0).id, "d-1");

    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& request = requests.front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/access/api/customers/register");
    EXPECT_EQ(header(request, "Content-Type"), "application/json");
    // X-Client was given once to startServer and reaches this request without the operation naming
    // it.
    EXPECT_EQ(header(request, "X-Client"), "sdk");
    // The expected bytes are the encoder's own output for the same body, so this checks that the
    // transport sends them unchanged.
    auto expected = CodableHelper::encode(body).value();
    EXPECT_EQ(request.body, std::string(expected.begin(), expected.end()));
}

TEST_F(AccessLoopback, TheSDKConfigurationIsReadFromTheOrganisationsPath) {
    // The target is a pattern: (.+) matches whatever organisation id the client puts into the
    // path.
    answer("GET", R"(/access/api/organisations/(.+)/config/sdk)", 200, R"({
        "requestSupportComponentsVisible": true, "isSinglePageApp": false, "meetingsEnabled": true,
        "coBrowse": {"enableAudio": true, "privacyPolicyURL": "https://example.org/privacy"}})");
    startServer();

    auto outcome = await<OrganisationSDKConfig>(
        queue, [&](auto q, auto done) { OrganisationAPI().organisationGetSdkConfig("org 1", q, done); });
    ASSERT_TRUE(outcome.result) << outcome.result.error().description();
    ASSERT_TRUE(outcome.result->coBrowse);
    EXPECT_EQ(outcome.result->coBrowse->enableAudio, true);
    EXPECT_EQ(outcome.result->coBrowse->privacyPolicyURL, "https://example.org/privacy");
    EXPECT_TRUE(outcome.result->meetingsEnabled);

    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front().method, "GET");
    EXPECT_EQ(requests.front().target, "/access/api/organisations/org%201/config/sdk");
    EXPECT_EQ(header(requests.front(), "Content-Type"), "<none>");
    EXPECT_TRUE(requests.front().body.empty());
}

// Three answers are served by one server: a 500 with a JSON body, a 200 with no body, and a 200
// whose isSinglePageApp is a string where a boolean is required. All three come back as errors
// whose code is the HTTP status, 200 included. They differ in what the error carries.
TEST_F(AccessLoopback, FailingStatusesEmptyAndUnreadableRepliesReachTheCompletionAsErrorResponse) {
    answer("POST", "/access/api/customers/register", 500, R"({"error": "down"})");
    answer("GET", "/access/api/organisations/empty/config/sdk", 200);
    answer("GET", "/access/api/organisations/broken/config/sdk", 200, R"({"isSinglePageApp": "yes"})");
    startServer();

    auto registered = await<RegisterCustomerResponse>(
        queue, [&](auto q, auto done) { CustomerAPI().customerRegisterCustomer(registration(), q, done); });
    ASSERT_FALSE(registered.result);
    EXPECT_EQ(registered.result.error().code, 500);
    // For a failing status the reply body is kept in data.
    ASSERT_TRUE(registered.result.error().data);
    EXPECT_TRUE(registered.ranOnTheQueue);

    auto empty = await<OrganisationSDKConfig>(
        queue, [&](auto q, auto done) { OrganisationAPI().organisationGetSdkConfig("empty", q, done); });
    ASSERT_FALSE(empty.result) << "a record is never made up from an empty reply";
    EXPECT_EQ(empty.result.error().code, 200);
    ASSERT_TRUE(empty.result.error().error);
    // as<T>() gives a pointer that is null when the stored error is of another type, so the next
    // line checks the type before kind is read.
    auto* reason = empty.result.error().error->as<DecodableRequestBuilderError>();
    ASSERT_TRUE(reason);
    EXPECT_EQ(reason->kind, DecodableRequestBuilderError::Kind::emptyDataResponse);

    auto broken = await<OrganisationSDKConfig>(
        queue, [&](auto q, auto done) { OrganisationAPI().organisationGetSdkConfig("broken", q, done); });
    ASSERT_FALSE(broken.result);
    EXPECT_EQ(broken.result.error().code, 200);
    ASSERT_TRUE(broken.result.error().error);
    // A body that parses but has the wrong type for a field fails in the decoder, giving a
    // DecodingError rather than a builder error.
    EXPECT_TRUE(broken.result.error().error->as<QuorvaneRuntime::DecodingError>());
}
