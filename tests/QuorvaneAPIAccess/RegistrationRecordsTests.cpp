/*
 * Checks the registration request body and the registration and login replies through
 * CodableHelper's JSON encode and decode. The body tests start from sdkBody, then change single
 * fields and compare the written JSON, including key order, against literal text. The reply tests
 * decode registerCustomerReply.json, or inline text, and then alter one member at a time through
 * JSON pointers. Each altered document must fail with a given DecodingError kind and dotted coding
 * path. The helper written re-encodes any record and parses it back for comparison.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "QuorvaneAPIAccess/Models/LoginCustomerResponse.h"
#include "QuorvaneAPIAccess/Models/RegisterCustomer.h"
#include "QuorvaneAPIAccess/Models/RegisterCustomerResponse.h"
#include "QuorvaneAPIAccess/QuorvaneAPIAccessAPI.h"
#include "tests/QuorvaneAPIAccess/AccessRecords.h"

// The registration body as the SDK fills it, and the registration and login replies.

namespace {

using nlohmann::ordered_json;
using QuorvaneAPIAccess::CodableHelper;
using record_trips::memberKeys;
using Kind = QuorvaneRuntime::DecodingError::Kind;
using namespace QuorvaneAPIAccess;

// An encoding failure is recorded as a non-fatal expectation and yields a null JSON value, so the
// caller's comparison fails instead of dereferencing an empty result.
ordered_json written(const auto& record) {
    auto bytes = CodableHelper::encode(record);
    EXPECT_TRUE(bytes.has_value());
    if (!bytes) return nullptr;
    return ordered_json::parse(bytes->begin(), bytes->end());
}

// The body the SDK sends: a user without e-mail and environment, registered at a present-day time.
RegisterCustomer sdkBody() {
    // email, roles and env are left empty while customData is an engaged empty map, so only
    // customData appears in the written externalData.
    return RegisterCustomer{
        .organisationId = "00000000-0000-0000-0000-000000000003",
        .deviceId = "6B29FC40-CA47-1067-B31D-00DD010662DA",
        .tabId = "6B29FC40-CA47-1067-B31D-00DD010662DA",
        .externalData = CustomerExternalData{.externalId = "user-42",
                                             .name = "Ada Example",
                                             .email = std::nullopt,
                                             .roles = std::nullopt,
                                             .env = std::nullopt,
                                             .customData = std::map<std::string, nlohmann::json>{}},
        .domain = "app.example.org",
        .userAgent = "Shop/2.1-QuorvaneSDK arm64 iOS/17.4 CFNetwork/1490.0.4 Darwin/23.4.0",
        .sdkPlatform = "ios",
        .sdkVersion = "1.0.0",
        .isAnonymous = false,
        .tabOpenAt = 1'709'633'730'250,
        .tabCurrentUrl = "https://app.example.org/",
        .agentReferenceId = std::nullopt,
        .deviceInfo = std::nullopt,
    };
}

TEST(RegisterCustomer, TheSDKBodyHasItsKeysInOrderWithAbsentOptionalsLeftOut) {
    // Absent optionals are omitted rather than written as null, while the engaged empty customData
    // map still appears as {}.
    const ordered_json expected = ordered_json::parse(R"({
        "organisationId": "00000000-0000-0000-0000-000000000003",
        "deviceId": "6B29FC40-CA47-1067-B31D-00DD010662DA",
        "tabId": "6B29FC40-CA47-1067-B31D-00DD010662DA",
        "externalData": {"externalId": "user-42", "name": "Ada Example", "customData": {}},
        "domain": "app.example.org",
        "userAgent": "Shop/2.1-QuorvaneSDK arm64 iOS/17.4 CFNetwork/1490.0.4 Darwin/23.4.0",
        "sdkPlatform": "ios",
        "sdkVersion": "1.0.0",
        "isAnonymous": false,
        "tabOpenAt": 1709633730250,
        "tabCurrentUrl": "https://app.example.org/"
    })");
    EXPECT_EQ(written(sdkBody()), expected);
}

TEST(RegisterCustomer, WithEveryOptionalAbsentWritesExactlyTheRequiredKeys) {
    RegisterCustomer body = sdkBody();
    body.externalData = CustomerExternalData{.externalId = "user-42",
                                             .name = std::nullopt,
                                             .email = std::nullopt,
                                             .roles = std::nullopt,
                                             .env = std::nullopt,
                                             .customData = std::nullopt};
    body.sdkPlatform.reset();
    body.sdkVersion.reset();
    body.isAnonymous.reset();
    // An empty domain is still written, so only disengaged optionals drop their key, never an
    // empty value.
    body.domain = "";
    const ordered_json json = written(body);
    EXPECT_EQ(memberKeys(json), (std::vector<std::string>{"organisationId", "deviceId", "tabId", "externalData",
                                                          "domain", "userAgent", "tabOpenAt", "tabCurrentUrl"}));
    EXPECT_EQ(json.at("externalData").dump(), R"({"externalId":"user-42"})");
    EXPECT_EQ(json.at("domain"), "");
}

TEST(RegisterCustomer, TabOpenAtTakesAnySigned64BitValueAndNothingElse) {
    ordered_json body = written(sdkBody());
    // The extreme values and -1 must survive both decoding and encoding unchanged.
    for (std::int64_t value :
         {std::int64_t{-1}, std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        body["tabOpenAt"] = value;
        auto decoded = CodableHelper::decode<RegisterCustomer>(body.dump());
        ASSERT_TRUE(decoded.has_value()) << value;
        EXPECT_EQ(decoded->tabOpenAt, value);
        EXPECT_EQ(written(*decoded).at("tabOpenAt"), value);
    }
    for (const char* number : {"1.5", "9223372036854775808", "-9223372036854775809"}) {
        // Writing 0 first gives an exact marker in the compact dump, so the out-of-range or
        // fractional number can be spliced in as raw text that the JSON library could not hold as
        // an int64.
        body["tabOpenAt"] = 0;
        std::string text = body.dump();
        const std::string zero = "\"tabOpenAt\":0";
        // find relies on dump() putting no space after the colon; if the marker were missing, npos
        // would make replace throw.
        text.replace(text.find(zero), zero.size(), "\"tabOpenAt\":" + std::string(number));
        auto decoded = CodableHelper::decode<RegisterCustomer>(text);
        ASSERT_FALSE(decoded.has_value()) << number;
        EXPECT_EQ(decoded.error().kind, Kind::dataCorrupted) << number;
        EXPECT_EQ(QuorvaneRuntime::codingPathText(decoded.error().codingPath), "tabOpenAt");
    }
}

TEST(RegisterCustomer, IsAnonymousHasThreeStates) {
    RegisterCustomer absent = sdkBody();
    absent.isAnonymous.reset();
    RegisterCustomer no = sdkBody();
    RegisterCustomer yes = sdkBody();
    yes.isAnonymous = true;
    // Absent, false and true are all distinct values; the hash check confirms that absent and
    // false also hash apart.
    EXPECT_NE(absent, no);
    EXPECT_NE(no, yes);
    EXPECT_NE(absent, yes);
    EXPECT_NE(std::hash<RegisterCustomer>{}(absent), std::hash<RegisterCustomer>{}(no));
    EXPECT_FALSE(written(absent).contains("isAnonymous"));
}

TEST(CustomerExternalData, CustomDataIsAMapAndRolesAList) {
    auto read = [](const char* text) {
        auto value = CodableHelper::decode<CustomerExternalData>(text);
        EXPECT_TRUE(value.has_value()) << text;
        // value_or hands back a default record after a failed decode so that the later comparisons
        // still run.
        return value.value_or(CustomerExternalData{});
    };
    auto a = read(R"({"externalId":"u","customData":{"a":1,"b":{"c":[null]}}})");
    auto b = read(R"({"externalId":"u","customData":{"b":{"c":[null]},"a":1}})");
    // The two documents differ only in customData key order, so map comparison and hashing must
    // ignore order.
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<CustomerExternalData>{}(a), std::hash<CustomerExternalData>{}(b));
    // roles is a list, so the same items in another order give another value.
    EXPECT_NE(read(R"({"externalId":"u","roles":["a","b"]})"), read(R"({"externalId":"u","roles":["b","a"]})"));

    auto withNull = read(R"({"externalId":"u","customData":{"none":null}})");
    ASSERT_TRUE(withNull.customData.has_value());
    EXPECT_TRUE(withNull.customData->at("none").is_null());
    // A null inside customData is kept as a value and written back, unlike a null customData,
    // which reads as absent.
    EXPECT_EQ(written(withNull).dump(), R"({"externalId":"u","customData":{"none":null}})");
    EXPECT_FALSE(read(R"({"externalId":"u","customData":null})").customData.has_value());
}

TEST(RegisterCustomerResponse, ARealisticReplyDecodesWithItsCustomer) {
    const ordered_json reply = accesstests::loadFixture("registerCustomerReply.json");
    auto response = CodableHelper::decode<RegisterCustomerResponse>(reply.dump());
    ASSERT_TRUE(response.has_value()) << response.error().description();
    EXPECT_EQ(response->accessToken, "test-access-token");
    EXPECT_EQ(response->siloId, "silo-7");
    EXPECT_EQ(response->id, "3f9d2c1e-8a7b-4e5f-9c0d-1a2b3c4d5e6f");

    const Customer& customer = response->customer;
    EXPECT_EQ(customer.externalId, "user-42");
    // The customer's dateCreated is read as a plain integer, while the device dates are read as
    // text dates.
    EXPECT_EQ(customer.dateCreated, 1'709'633'730'250);
    EXPECT_EQ(customer.isInCall, false);
    EXPECT_FALSE(customer.isInCallId.has_value());
    ASSERT_TRUE(customer.devices.has_value());
    ASSERT_EQ(customer.devices->size(), 1u);
    const CustomerDevice& device = customer.devices->front();
    EXPECT_EQ(device.dateCreated, QuorvanePlatform::Date::fromMillisecondsSince1970(1'709'633'730'250));
    EXPECT_EQ(device.dateLastUpdated, QuorvanePlatform::Date::fromMillisecondsSince1970(1'709'637'330'000));
    ASSERT_TRUE(customer.customData.has_value());
    EXPECT_EQ(customer.customData->at("seats"), 3);
    EXPECT_TRUE(customer.customData->at("beta").is_null());

    // Written back: the unknown member is gone and the device date has its milliseconds.
    const ordered_json back = written(*response);
    EXPECT_FALSE(back.contains("extra"));
    // Device dates are written as UTC text ending in Z, with three fractional digits.
    EXPECT_EQ(back.at("customer").at("devices").at(0).at("dateLastUpdated"), "2024-03-05T11:15:30.000Z");
    // Members are written in the record's own key order.
    EXPECT_EQ(memberKeys(back), (std::vector<std::string>{"id", "accessToken", "siloId", "customer"}));
}

TEST(RegisterCustomerResponse, FailsWithoutACustomerOrWithABadOne) {
    const ordered_json reply = accesstests::loadFixture("registerCustomerReply.json");
    // Each case names a JSON pointer, either erases it or overwrites it with value, and then
    // expects that error kind at that dotted path.
    struct Case {
        const char* pointer;
        ordered_json value;
        bool erase;
        Kind kind;
        const char* path;
    };
    const Case cases[] = {
        {"/customer", nullptr, true, Kind::keyNotFound, "customer"},
        {"/customer", nullptr, false, Kind::valueNotFound, "customer"},
        {"/accessToken", nullptr, true, Kind::keyNotFound, "accessToken"},
        {"/customer/dateCreated", "2024-03-05T10:15:30.250Z", false, Kind::typeMismatch, "customer.dateCreated"},
        {"/customer/devices/0/dateCreated", 1709633730250, false, Kind::typeMismatch,
         "customer.devices[0].dateCreated"},
        {"/customer/devices/0/dateCreated", "5 March", false, Kind::dataCorrupted, "customer.devices[0].dateCreated"},
        {"/customer/isInCall", "false", false, Kind::typeMismatch, "customer.isInCall"},
    };
    for (const Case& c : cases) {
        ordered_json document = reply;
        const auto pointer = ordered_json::json_pointer(c.pointer);
        if (c.erase) {
            // Erasing needs the parent object and the last pointer token, since a pointer cannot
            // remove its own target.
            document[pointer.parent_pointer()].erase(pointer.back());
        } else {
            document[pointer] = c.value;
        }
        auto response = CodableHelper::decode<RegisterCustomerResponse>(document.dump());
        ASSERT_FALSE(response.has_value()) << c.pointer;
        EXPECT_EQ(response.error().kind, c.kind) << c.pointer;
        EXPECT_EQ(QuorvaneRuntime::codingPathText(response.error().codingPath), c.path);
        // The failure's text never carries the token.
        EXPECT_EQ(response.error().description().find("test-access-token"), std::string::npos);
    }
}

TEST(RegisterCustomerResponse, AnEmptyCustomerIsACustomerWithEveryFieldAbsent) {
    // All ids are empty strings and the customer object has no members.
    auto response =
        CodableHelper::decode<RegisterCustomerResponse>(R"({"id":"","accessToken":"","siloId":"","customer":{}})");
    ASSERT_TRUE(response.has_value());
    // Every Customer field is optional, so an empty object decodes to a default Customer and is
    // written back as {}.
    EXPECT_EQ(response->customer, Customer{});
    EXPECT_EQ(written(*response).dump(), R"({"id":"","accessToken":"","siloId":"","customer":{}})");
}

TEST(LoginCustomerResponse, NeedsBothKeysSpelledExactly) {
    auto login = CodableHelper::decode<LoginCustomerResponse>(R"({"accessToken":"t","siloId":"s"})");
    ASSERT_TRUE(login.has_value());
    // Keys are written in the record's order, siloId first, even though the input lists
    // accessToken first.
    EXPECT_EQ(memberKeys(written(*login)), (std::vector<std::string>{"siloId", "accessToken"}));

    auto nullSilo = CodableHelper::decode<LoginCustomerResponse>(R"({"accessToken":"t","siloId":null})");
    ASSERT_FALSE(nullSilo.has_value());
    EXPECT_EQ(nullSilo.error().kind, Kind::valueNotFound);
    EXPECT_EQ(QuorvaneRuntime::codingPathText(nullSilo.error().codingPath), "siloId");

    // Key matching is case-sensitive, so a differently cased SiloId counts as a missing key.
    auto otherCase = CodableHelper::decode<LoginCustomerResponse>(R"({"accessToken":"t","SiloId":"s"})");
    ASSERT_FALSE(otherCase.has_value());
    EXPECT_EQ(otherCase.error().kind, Kind::keyNotFound);
}

}  // namespace
