/*
 * Checks how OrganisationSDKConfig reads from and writes back to JSON, starting from a realistic
 * reply kept as a fixture. Each test copies the shared fixture document and changes one member
 * through ordinary key or JSON-pointer access. It then dumps the copy to text and decodes that, so
 * every case goes through the same decoder as a reply from the service. Failures are compared by
 * kind and by the coding path rendered as text, with dots between keys and list indexes in
 * brackets.
 */
#include <gtest/gtest.h>

#include <string>

#include "QuorvaneAPIAccess/Models/OrganisationSDKConfig.h"
#include "QuorvaneAPIAccess/QuorvaneAPIAccessAPI.h"
#include "tests/QuorvaneAPIAccess/AccessRecords.h"

// The organisation's configuration as the SDK receives it at start-up.

namespace {

using nlohmann::ordered_json;
using QuorvaneAPIAccess::CodableHelper;
using QuorvaneAPIAccess::OrganisationSDKConfig;
using Kind = QuorvaneRuntime::DecodingError::Kind;

// Loaded on first use and kept for the whole run. Callers get a const reference, so a test that
// changes the document first assigns it to its own ordered_json.
const ordered_json& reply() {
    static const ordered_json document = accesstests::loadFixture("organisationSdkConfigReply.json");
    return document;
}

// Decodes from the dumped text rather than from the JSON value, the same input form the client
// receives.
std::expected<OrganisationSDKConfig, QuorvaneRuntime::DecodingError> read(const ordered_json& document) {
    return CodableHelper::decode<OrganisationSDKConfig>(document.dump());
}

TEST(OrganisationSDKConfig, ARealisticReplyDecodes) {
    auto config = read(reply());
    ASSERT_TRUE(config.has_value()) << config.error().description();
    EXPECT_EQ(config->isBlocked, false);
    EXPECT_EQ(config->theme, "light");
    EXPECT_TRUE(config->requestSupportComponentsVisible);
    EXPECT_FALSE(config->isSinglePageApp);
    EXPECT_TRUE(config->meetingsEnabled);

    ASSERT_TRUE(config->coBrowse.has_value());
    const auto& coBrowse = *config->coBrowse;
    EXPECT_EQ(coBrowse.enableAudio, true);
    EXPECT_EQ(coBrowse.enableVideo, false);
    EXPECT_EQ(coBrowse.startWithMicrophoneOff, false);
    EXPECT_EQ(coBrowse.webRTCScreenShareEnabled, true);
    EXPECT_EQ(coBrowse.privacyPolicyURL, "https://www.example.org/privacy");
    ASSERT_TRUE(coBrowse.mirrorPosition.has_value());
    EXPECT_EQ(coBrowse.mirrorPosition->vertical, "top");
    EXPECT_EQ(coBrowse.agentClicksSelectors, (std::vector<std::string>{"button", "a[href]", "input[type=submit]"}));

    ASSERT_TRUE(config->screenRecording.has_value());
    ASSERT_TRUE(config->screenRecording->contentMasking.has_value());
    EXPECT_EQ(config->screenRecording->contentMasking->whiteListDeleteSelectors, std::vector<std::string>{});
    EXPECT_EQ(config->screenRecording->canvas->urlOptions->quality, 0.6);
    EXPECT_EQ(config->screenRecording->largeMutations->limit, 5000);

    ASSERT_TRUE(config->customerExternalData.has_value());
    ASSERT_EQ(config->customerExternalData->sdkEnvs->size(), 2u);
    EXPECT_EQ(config->customerExternalData->sdkEnvs->at(1).isEnabled, false);

    ASSERT_TRUE(config->featureFlags.has_value());
    ASSERT_EQ(config->featureFlags->size(), 3u);
    EXPECT_EQ(config->featureFlags->at("new-control-panel").value, true);
    EXPECT_EQ(config->featureFlags->at("replay-sampling").value, 0.1);
    EXPECT_EQ(config->featureFlags->at("panel-layout").value->at("columns"), 2);
}

// The fixture holds serverRegion, which the record has no field for, so reading drops it and it is
// removed here from the expected document. Top-level key order is compared through ordered_json's
// items(). The whole content is then compared as plain json, whose object comparison ignores
// member order.
TEST(OrganisationSDKConfig, WritesTheReplyBackWithoutItsUnknownMember) {
    auto config = read(reply());
    ASSERT_TRUE(config.has_value());
    auto bytes = CodableHelper::encode(*config);
    ASSERT_TRUE(bytes.has_value());
    const ordered_json back = ordered_json::parse(bytes->begin(), bytes->end());

    ordered_json expected = reply();
    expected.erase("serverRegion");
    std::vector<std::string> expectedKeys, writtenKeys;
    for (const auto& [key, value] : expected.items()) expectedKeys.push_back(key);
    for (const auto& [key, value] : back.items()) writtenKeys.push_back(key);
    EXPECT_EQ(writtenKeys, expectedKeys);
    // The flag map's member order carries no meaning; everything else matches member for member.
    EXPECT_EQ(nlohmann::json(back), nlohmann::json(expected));
}

TEST(OrganisationSDKConfig, FailsWhenARequiredKeyIsMissingOrNull) {
    // For each of the three required keys, a missing key fails as keyNotFound and an explicit null
    // fails as valueNotFound, both with the key alone as the path.
    for (const char* key : {"requestSupportComponentsVisible", "isSinglePageApp", "meetingsEnabled"}) {
        ordered_json missing = reply();
        missing.erase(key);
        auto config = read(missing);
        ASSERT_FALSE(config.has_value()) << key;
        EXPECT_EQ(config.error().kind, Kind::keyNotFound);
        EXPECT_EQ(QuorvaneRuntime::codingPathText(config.error().codingPath), key);

        ordered_json null = reply();
        null[key] = nullptr;
        config = read(null);
        ASSERT_FALSE(config.has_value()) << key;
        EXPECT_EQ(config.error().kind, Kind::valueNotFound);
        EXPECT_EQ(QuorvaneRuntime::codingPathText(config.error().codingPath), key);
    }

    // With nothing present, the failure names requestSupportComponentsVisible, the first required
    // field the decoder asks for.
    auto empty = read(ordered_json::object());
    ASSERT_FALSE(empty.has_value());
    EXPECT_EQ(QuorvaneRuntime::codingPathText(empty.error().codingPath), "requestSupportComponentsVisible");
}

TEST(OrganisationSDKConfig, ANestedFailureFailsTheWholeView) {
    struct Case {
        const char* pointer;
        ordered_json value;
        Kind kind;
        const char* path;
    };
    // The kind depends on what is wrong. A non-integral 1.5 where an integer is required is
    // dataCorrupted, a value of the wrong JSON type is typeMismatch, and null where a value is
    // required is valueNotFound. Paths run through nested records, map keys such as panel-layout,
    // and list indexes, as in customerExternalData.sdkRoles[0].isEnabled.
    const Case cases[] = {
        {"/screenRecording/contentMasking/whiteListDeleteSelectors", nullptr, Kind::valueNotFound,
         "screenRecording.contentMasking.whiteListDeleteSelectors"},
        {"/screenRecording/largeMutations/limit", 1.5, Kind::dataCorrupted, "screenRecording.largeMutations.limit"},
        {"/featureFlags/panel-layout", nullptr, Kind::valueNotFound, "featureFlags.panel-layout"},
        {"/featureFlags/panel-layout/variant", 2, Kind::typeMismatch, "featureFlags.panel-layout.variant"},
        {"/customerExternalData/sdkRoles/0/isEnabled", "yes", Kind::typeMismatch,
         "customerExternalData.sdkRoles[0].isEnabled"},
        {"/coBrowse/mirrorPosition", "top-left", Kind::typeMismatch, "coBrowse.mirrorPosition"},
        {"/widget/supportAddress", false, Kind::typeMismatch, "widget.supportAddress"},
    };
    for (const Case& c : cases) {
        ordered_json document = reply();
        // Assigning through a JSON pointer replaces the member at that place in the copy, or adds
        // it when absent.
        document[ordered_json::json_pointer(c.pointer)] = c.value;
        auto config = read(document);
        ASSERT_FALSE(config.has_value()) << c.pointer;
        EXPECT_EQ(config.error().kind, c.kind) << c.pointer;
        EXPECT_EQ(QuorvaneRuntime::codingPathText(config.error().codingPath), c.path);
    }
}

TEST(OrganisationSDKConfig, KeepsPresentEmptyValuesApartFromAbsentOnes) {
    const ordered_json required = {
        {"requestSupportComponentsVisible", true}, {"isSinglePageApp", false}, {"meetingsEnabled", false}};
    // A document with only the required keys writes back exactly as itself, so no absent optional
    // field is written out.
    auto bare = read(required);
    ASSERT_TRUE(bare.has_value());
    auto bytes = CodableHelper::encode(*bare);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(ordered_json::parse(bytes->begin(), bytes->end()), required);

    // Each optional record or map set to an empty object must read as a value different from the
    // bare one and write back with the empty object kept.
    for (const char* key : {"featureFlags", "sessionReplay", "coBrowse", "widget"}) {
        ordered_json withEmpty = required;
        withEmpty[key] = ordered_json::object();
        auto config = read(withEmpty);
        ASSERT_TRUE(config.has_value()) << key;
        EXPECT_NE(*config, *bare) << key;
        bytes = CodableHelper::encode(*config);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(ordered_json::parse(bytes->begin(), bytes->end()), withEmpty) << key;
    }

    ordered_json emptyFlag = required;
    emptyFlag["featureFlags"] = {{"x", ordered_json::object()}};
    auto config = read(emptyFlag);
    ASSERT_TRUE(config.has_value());
    // A flag given as an empty object reads as a default Flag, with its value absent.
    EXPECT_EQ(config->featureFlags->at("x"), QuorvaneAPIAccess::Flag{});
}

// The two documents differ only in meetingsEnabled, so unequal values show that this one field
// takes part in equality.
TEST(OrganisationSDKConfig, ViewsDifferingOnlyInMeetingsEnabledAreUnequal) {
    auto a = read(reply());
    ordered_json other = reply();
    other["meetingsEnabled"] = false;
    auto b = read(other);
    ASSERT_TRUE(a.has_value() && b.has_value());
    EXPECT_NE(*a, *b);
}

}  // namespace
