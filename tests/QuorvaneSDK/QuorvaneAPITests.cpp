/*
 * Checks the facade over the Access and Acceptor service clients. It covers the request bodies the
 * facade builds, how the organisation configuration is reduced with defaults, silo id validation
 * and the client settings it applies, then whole calls against a loopback backend. Loopback calls
 * run on a task thread through onTask while the test blocks on each result. startBackend starts
 * the backend and points both clients at it, so replies must be scripted first.
 */
#include "QuorvaneSDK/Managers/QuorvaneAPI.h"

#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "LogCapture.h"
#include "QuorvaneAPIAcceptor/QuorvaneAPIAcceptorAPI.h"
#include "QuorvaneAPIAccess/QuorvaneAPIAccessAPI.h"
#include "loopback/QuorvaneBackend.h"
#include "platform/dispatch/Task.h"
#include "platform/foundation/Bundle.h"

#include <future>

using namespace QuorvaneSDK;
using nlohmann::json;
using test_support::QuorvaneBackend;

namespace {

const std::string deviceId = "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0";

// The helper's result must hold bytes, which are parsed so that bodies compare as JSON values
// regardless of key order.
json encoded(const auto& record, auto helper) {
    auto bytes = helper(record);
    EXPECT_TRUE(bytes);
    return json::parse(bytes->begin(), bytes->end());
}

json accessJSON(const auto& record) {
    return encoded(record, [](const auto& r) { return QuorvaneAPIAccess::CodableHelper::encode(r); });
}

// The JSON text as written, keys in the order the encoder put them.
std::string acceptorText(const auto& record) {
    auto bytes = QuorvaneAPIAcceptor::CodableHelper::encode(record);
    EXPECT_TRUE(bytes);
    // A failed encode gives an empty string, which no expected text matches.
    return bytes ? nlohmann::ordered_json::parse(bytes->begin(), bytes->end()).dump() : std::string();
}

// Runs a blocking facade call on a task thread, as the SDK does.
template <typename Call>
auto onTask(Call call) {
    std::promise<decltype(call())> promise;
    auto future = promise.get_future();
    // The calling thread blocks on the future until the task has set the call's result.
    QuorvanePlatform::Task::detached([&] { promise.set_value(call()); });
    return future.get();
}

}  // namespace

TEST(QuorvaneAPIBodiesTest, RegistrationBodyHoldsExactlyTheFieldsTheFacadeFills) {
    QuorvaneConfig config("user-1", "Ada", "ada@example.org", true, "prod", deviceId);
    auto body = accessJSON(QuorvaneAPI::registrationBody("org-1", config, "UA", 1700000000123));
    // The device id doubles as tabId, customData is sent as an empty object and the platform is
    // reported as ios.
    json expected = {
        {"organisationId", "org-1"},
        {"deviceId", deviceId},
        {"tabId", deviceId},
        {"externalData",
         {{"externalId", "user-1"},
          {"name", "Ada"},
          {"email", "ada@example.org"},
          {"env", "prod"},
          {"customData", json::object()}}},
        {"domain", BuildSettings::siteDomain},
        {"userAgent", "UA"},
        {"sdkPlatform", "ios"},
        {"sdkVersion", BuildSettings::sdkShortVersion},
        {"isAnonymous", false},
        {"tabOpenAt", 1700000000123},
        {"tabCurrentUrl", BuildSettings::pageAddress},
    };
    EXPECT_EQ(body, expected);  // disableReplayForUser is not sent

    QuorvaneConfig bare("user-1", "", std::nullopt, std::nullopt, std::nullopt, deviceId);
    // With email, env and the flag absent, externalData holds only the external id, the empty name
    // and the empty customData.
    EXPECT_EQ(accessJSON(QuorvaneAPI::registrationBody("org-1", bare, "UA", 1))["externalData"],
              (json{{"externalId", "user-1"}, {"name", ""}, {"customData", json::object()}}));
}

TEST(QuorvaneAPIBodiesTest, ParticipantUpdatesCarryOnlyTheirOwnFields) {
    // A participant id update sends only the WebRTC id with an ongoing status. An inputs update
    // sends only the three flags, as audio, video, screen, whatever order the argument names them
    // in.
    EXPECT_EQ(acceptorText(QuorvaneAPI::participantUpdate("p-1")), R"({"webRTCId":"p-1","webRTCStatus":"ongoing"})");
    EXPECT_EQ(acceptorText(QuorvaneAPI::participantUpdate({.video = true, .audio = false, .screen = true})),
              R"({"audioEnabled":false,"videoEnabled":true,"screenShareEnabled":true})");
}

TEST(QuorvaneAPIBodiesTest, OrganisationConfigurationIsReducedWithItsDefaults) {
    struct Case {
        const char* name;
        json coBrowse;  // null: no coBrowse at all
        BackendCoBrowseConfig expected;
    };
    // Expected fields in order: audio, video, screen share, start with microphone off, start with
    // camera off, privacy URL, privacy text. By default everything is off and both start-off
    // switches are on. A missing switch stays on, and disabled video keeps the camera off even
    // when the reply asks for it on.
    const Case cases[] = {
        {"no coBrowse", nullptr, {false, false, false, true, true, std::nullopt, std::nullopt}},
        {"empty coBrowse", json::object(), {false, false, false, true, true, std::nullopt, std::nullopt}},
        {"audio on, microphone switch absent",
         {{"enableAudio", true}},
         {true, false, false, true, true, std::nullopt, std::nullopt}},
        {"audio on, microphone on",
         {{"enableAudio", true}, {"startWithMicrophoneOff", false}},
         {true, false, false, false, true, std::nullopt, std::nullopt}},
        {"video off overrides camera on",
         {{"enableVideo", false}, {"startWithCameraOff", false}},
         {false, false, false, true, true, std::nullopt, std::nullopt}},
        {"video on, camera on",
         {{"enableVideo", true}, {"startWithCameraOff", false}},
         {false, true, false, true, false, std::nullopt, std::nullopt}},
        {"screen share and privacy texts",
         {{"webRTCScreenShareEnabled", true}, {"privacyPolicyURL", "https://p"}, {"privacyPolicyCustomText", "t"}},
         {false, false, true, true, true, "https://p", "t"}},
    };
    for (const auto& c : cases) {
        // The other top-level fields are fixed, so only the coBrowse part varies between cases.
        json reply = {{"isBlocked", true},
                      {"requestSupportComponentsVisible", false},
                      {"isSinglePageApp", false},
                      {"meetingsEnabled", false}};
        if (!c.coBrowse.is_null()) reply["coBrowse"] = c.coBrowse;
        auto decoded = QuorvaneAPIAccess::CodableHelper::decode<QuorvaneAPIAccess::OrganisationSDKConfig>(reply.dump());
        ASSERT_TRUE(decoded) << c.name << ": " << decoded.error().description();
        auto config = QuorvaneAPI::organizationConfig(*decoded);
        EXPECT_FALSE(config.isBlocked) << c.name;
        EXPECT_EQ(config.coBrowse, c.expected) << c.name;
    }
}

TEST(QuorvaneAPIBodiesTest, SiloIdsMustBePlainPathSegments) {
    // In the shown cases, letters, digits, hyphen and underscore pass. An empty id, slash,
    // dot-dot, space, query, fragment, percent escape or non-ASCII letter fails.
    for (const char* valid : {"silo-1", "EU_2", "a"}) EXPECT_TRUE(QuorvaneAPI::isValidSiloId(valid)) << valid;
    for (const char* invalid : {"", "a/b", "..", "a b", "a?x=1", "a#b", "silo%2F", "é"}) {
        EXPECT_FALSE(QuorvaneAPI::isValidSiloId(invalid)) << invalid;
    }
}

TEST(QuorvaneAPIBodiesTest, FrameworkVersionIsTheSDKsShortVersion) {
    EXPECT_EQ(QuorvaneAPI::frameworkVersion(), BuildSettings::sdkShortVersion);
}

TEST(QuorvaneAPISettingsTest, ServiceClientsPointAtTheEndpointAndTheAuthorizationHeaderReplacesAll) {
    auto queue = QuorvanePlatform::DispatchQueue::makeSerial("test.responses");
    QuorvaneAPI::configureServiceClients(Endpoint::productionEU1, queue);
    EXPECT_EQ(QuorvaneAPIAccess::QuorvaneAPIAccessAPI::basePath(),
              "https://" + std::string(BuildSettings::productionEU1Host) + "/access");
    EXPECT_EQ(QuorvaneAPIAcceptor::QuorvaneAPIAcceptorAPI::basePath(),
              "https://" + std::string(BuildSettings::productionEU1Host) + "/acceptor");
    EXPECT_EQ(QuorvaneAPIAccess::QuorvaneAPIAccessAPI::apiResponseQueue(), queue);
    EXPECT_EQ(QuorvaneAPIAcceptor::QuorvaneAPIAcceptorAPI::apiResponseQueue(), queue);

    QuorvaneAPIAcceptor::QuorvaneAPIAcceptorAPI::setCustomHeaders({{"X-Old", "1"}});
    // Setting the authorization header replaces the custom headers set earlier on both clients
    // instead of adding to them.
    QuorvaneAPI::setAuthorizationHeader("tok");
    QuorvaneRuntime::Headers expected{{"Authorization", "Bearer tok"}};
    EXPECT_EQ(QuorvaneAPIAccess::QuorvaneAPIAccessAPI::customHeaders(), expected);
    EXPECT_EQ(QuorvaneAPIAcceptor::QuorvaneAPIAcceptorAPI::customHeaders(), expected);
}

class QuorvaneAPILoopbackTest : public ::testing::Test {
protected:
    // After the replies are scripted.
    void startBackend() {
        backend.start();
        QuorvaneAPI::configureServiceClients(Endpoint::productionEU1, queue);
        QuorvaneAPIAccess::QuorvaneAPIAccessAPI::setBasePath(backend.accessBasePath());
        QuorvaneAPIAcceptor::QuorvaneAPIAcceptorAPI::setBasePath(backend.acceptorBasePath());
    }

    std::shared_ptr<QuorvanePlatform::DispatchQueue> queue =
        QuorvanePlatform::DispatchQueue::makeSerial("test.responses");
    QuorvaneBackend backend;
    QuorvaneAPI api;
    QuorvaneConfig config{"user-1", "Ada", std::nullopt, std::nullopt, std::nullopt, deviceId};
};

TEST_F(QuorvaneAPILoopbackTest, RegistersReadsTheConfigurationAndReportsParticipants) {
    startBackend();
    // The slash in the organisation id reaches the body as it is. The default replies give the
    // access-token and silo-1 configuration and an organisation configuration with audio and the
    // microphone on.
    auto realtime = onTask([&] { return api.registerCustomer("org/1", config); });
    ASSERT_TRUE(realtime) << realtime.error().description();
    EXPECT_EQ(*realtime, (RealtimeConfig{"access-token", "silo-1"}));
    auto registration = backend.requestsTo(QuorvaneBackend::registerPath).at(0);
    auto body = json::parse(registration.body);
    EXPECT_EQ(body["organisationId"], "org/1");
    EXPECT_NE(body["userAgent"].get<std::string>().find("-QuorvaneSDK "), std::string::npos);

    auto orgConfig = onTask([&] { return api.fetchOrgConfig("org-1"); });
    ASSERT_TRUE(orgConfig) << orgConfig.error().description();
    EXPECT_TRUE(orgConfig->coBrowse.enableAudio);
    EXPECT_FALSE(orgConfig->coBrowse.startWithMicrophoneOff);

    ASSERT_TRUE(onTask([&] { return api.makeCoBrowseRequest(); }));
    ASSERT_TRUE(onTask([&] { return api.cancelCoBrowseRequest(); }));
    ASSERT_TRUE(
        onTask([&] { return api.updateParticipants(CallInputs{.video = false, .audio = true, .screen = false}); }));
    auto update = backend.requestsTo(QuorvaneBackend::updateParticipantPath).at(0);
    EXPECT_EQ(nlohmann::ordered_json::parse(update.body).dump(),
              R"({"audioEnabled":true,"videoEnabled":false,"screenShareEnabled":false})");
}

TEST_F(QuorvaneAPILoopbackTest, FailuresAndUnusableSiloIdsAreErrors) {
    // The scripted registration reply carries a silo id with a parent-directory segment, so
    // registration fails without the token appearing in the error text. The 503 and 409 replies
    // come back as error responses with those codes.
    backend.script(QuorvaneBackend::registerPath, {200, QuorvaneBackend::registrationReply("secret", "../evil")});
    backend.script(QuorvaneBackend::configPath("org-1"), {503, nullptr});
    backend.script(QuorvaneBackend::cancelPath, {409, nullptr});
    startBackend();

    auto realtime = onTask([&] { return api.registerCustomer("org-1", config); });
    ASSERT_FALSE(realtime);
    EXPECT_EQ(realtime.error().description().find("secret"), std::string::npos);
    auto orgConfig = onTask([&] { return api.fetchOrgConfig("org-1"); });
    ASSERT_FALSE(orgConfig);
    ASSERT_TRUE(orgConfig.error().errorResponse);
    EXPECT_EQ(orgConfig.error().errorResponse->code, 503);
    auto cancel = onTask([&] { return api.cancelCoBrowseRequest(); });
    ASSERT_FALSE(cancel);
    EXPECT_EQ(cancel.error().errorResponse->code, 409);
}
