/*
 * Runs every declared acceptor record through value-parameterized tests that check its REST and
 * hub round trips, key order and optional fields against examples.json and keys.json. makeCases
 * expands the AllRecords type list into one RecordCase per record, holding function pointers for
 * the REST trip, the hub trip, the full-versus-required comparison and the coding-key list.
 * allCases keeps these in a static vector, which both instantiates the suite and is checked
 * against the fixture names. Separate tests check how the two roads write dates, that queryValue
 * is Base64 of the REST JSON, and that custom data with no JSON form fails as an error.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "QuorvaneAPIAcceptor/QuorvaneAPIAcceptorAPI.h"
#include "platform/foundation/Base64.h"
#include "runtime/HubCoding.h"
#include "tests/QuorvaneAPIAcceptor/AcceptorRecords.h"

// Every record against the fixtures: examples.json holds, per record, one document that sets
// every field and one that sets only the required ones; keys.json lists each record's keys in
// order, written from the record tables independently of the code.

namespace {

using nlohmann::ordered_json;
using QuorvaneAPIAcceptor::CodableHelper;
using record_trips::codingKeyTexts;
using record_trips::memberKeys;
using record_trips::restTrip;
using record_trips::Trip;

const ordered_json& examples() {
    // Loaded on first use and then shared by every test in the binary.
    static const ordered_json document = acceptortests::loadFixture("examples.json");
    return document;
}

const ordered_json& keyLists() {
    static const ordered_json document = acceptortests::loadFixture("keys.json");
    return document;
}

// Compact text fed to CodableHelper, which decodes from text rather than from a JSON value.
std::string text(const ordered_json& json) { return json.dump(); }

// Hub road: the hub coder, which writes dates as numbers and reads numbers or ISO 8601 text.
// The value read there must equal the one read on the REST road.
template <typename T>
Trip hubTrip(const ordered_json& document) {
    auto first = QuorvaneRuntime::decodeHubArgument<T>(document);
    if (!first) return {"decoding failed: " + first.error().description(), {}};
    auto rest = CodableHelper::decode<T>(text(document));
    // A failed REST decode is reported as a differing value, too.
    if (!rest || !(*rest == *first)) return {"hub value differs from the REST value", {}};
    // The re-encoded document is what is returned on success, paired with an empty failure text,
    // which the tests check for.
    auto encoded = QuorvaneRuntime::encodeOrderedHubArgument(*first);
    if (!encoded) return {"encoding failed: " + encoded.error().description(), {}};
    auto second = QuorvaneRuntime::decodeHubArgument<T>(*encoded);
    if (!second) return {"second decoding failed: " + second.error().description(), {}};
    if (!(*first == *second)) return {"values differ after a round trip", {}};
    return {"", *encoded};
}

template <typename T>
bool fullAndRequiredDiffer(const ordered_json& full, const ordered_json& required) {
    auto a = CodableHelper::decode<T>(text(full));
    auto b = CodableHelper::decode<T>(text(required));
    // A decode failure on either side counts as no difference.
    return a && b && !(*a == *b);
}

// Plain function pointers keep each case copyable as a gtest parameter, with one instantiated set
// per record type.
struct RecordCase {
    std::string name;
    Trip (*rest)(const ordered_json&);
    Trip (*hub)(const ordered_json&);
    bool (*differ)(const ordered_json&, const ordered_json&);
    std::vector<std::string> (*codingKeys)();
};

template <typename... Records>
std::vector<RecordCase> makeCases(acceptortests::RecordList<Records...>) {
    // The typeName text keys both fixture files and names each instantiated test.
    return {RecordCase{std::string(QuorvaneRuntime::typeName<Records>()), &restTrip<CodableHelper, Records>,
                       &hubTrip<Records>, &fullAndRequiredDiffer<Records>, &codingKeyTexts<Records>}...};
}

const std::vector<RecordCase>& allCases() {
    static const auto cases = makeCases(acceptortests::AllRecords{});
    return cases;
}

std::vector<std::string> fixtureKeys(const std::string& name) {
    return keyLists().at(name).get<std::vector<std::string>>();
}

void PrintTo(const RecordCase& entry, std::ostream* stream) { *stream << entry.name; }

class AcceptorRecord : public testing::TestWithParam<RecordCase> {
protected:
    // at throws if the record has no example entry; the name-set test below reports such a
    // mismatch directly.
    const ordered_json& full() const { return examples().at(GetParam().name).at("full"); }
    const ordered_json& required() const { return examples().at(GetParam().name).at("required"); }
};

TEST_P(AcceptorRecord, RoundTripsEveryFieldOnTheRestRoadUnchanged) {
    Trip trip = GetParam().rest(full());
    ASSERT_EQ(trip.failure, "");
    // Ordered comparison: same members, same values, same order.
    EXPECT_EQ(trip.encoded, full()) << trip.encoded.dump(2);
}

TEST_P(AcceptorRecord, RoundTripsRequiredFieldsOnlyOnTheRestRoadUnchanged) {
    Trip trip = GetParam().rest(required());
    ASSERT_EQ(trip.failure, "");
    EXPECT_EQ(trip.encoded, required()) << trip.encoded.dump(2);
}

TEST_P(AcceptorRecord, RoundTripsOnTheHubRoad) {
    // Only member keys are compared here, because the hub road writes dates as numbers where the
    // fixtures hold text.
    for (const auto* document : {&full(), &required()}) {
        Trip trip = GetParam().hub(*document);
        ASSERT_EQ(trip.failure, "");
        EXPECT_EQ(memberKeys(trip.encoded), memberKeys(*document));
    }
}

TEST_P(AcceptorRecord, WritesEveryKeyAsTabledAndInOrder) {
    const auto expected = fixtureKeys(GetParam().name);
    Trip trip = GetParam().rest(full());
    ASSERT_EQ(trip.failure, "");
    EXPECT_EQ(memberKeys(trip.encoded), expected);
    // The coding-key list must match the same tabled order, not just the encoded output.
    EXPECT_EQ(GetParam().codingKeys(), expected);
}

TEST_P(AcceptorRecord, OptionalFieldsLeftAbsentMakeAnotherValue) {
    ordered_json withoutOptionals = full();
    // Every key missing from the required document is erased, leaving the full values of the
    // required fields.
    for (const auto& [key, value] : full().items()) {
        if (!required().contains(key)) withoutOptionals.erase(key);
    }
    const bool hasOptionalField = withoutOptionals.size() != full().size();
    // If nothing was erased the record has only required fields, so the two documents must then
    // decode equal and differ must be false.
    EXPECT_EQ(GetParam().differ(full(), withoutOptionals), hasOptionalField);
}

INSTANTIATE_TEST_SUITE_P(AllRecords, AcceptorRecord, testing::ValuesIn(allCases()),
                         [](const testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

TEST(AcceptorRecords, FixturesAndDeclaredRecordsNameTheSameRecords) {
    std::set<std::string> declared;
    // Equal name sets catch a record with no fixture entry and a fixture entry with no record.
    for (const auto& entry : allCases()) declared.insert(entry.name);
    std::set<std::string> withKeys;
    for (const auto& [name, keys] : keyLists().items()) withKeys.insert(name);
    std::set<std::string> withExamples;
    for (const auto& [name, documents] : examples().items()) withExamples.insert(name);
    EXPECT_EQ(declared, withKeys);
    EXPECT_EQ(declared, withExamples);
}

TEST(AcceptorRecords, HubRoadWritesDatesAsSecondsSinceReferenceDate) {
    // The millisecond count lies 1.5 s after the reference date, so the hub coder writes 1.5 while
    // the REST coder writes the same instant as ISO 8601 text with milliseconds.
    QuorvaneAPIAcceptor::CoBrowseRequestModel request{
        "r",          "o",          "c",          QuorvanePlatform::Date::fromMillisecondsSince1970(978'307'201'500),
        true,         "u",          std::nullopt, std::nullopt,
        std::nullopt, std::nullopt, std::nullopt};
    auto hub = QuorvaneRuntime::encodeOrderedHubArgument(request);
    ASSERT_TRUE(hub.has_value());
    EXPECT_EQ(hub->at("dateRequested"), 1.5);

    auto rest = CodableHelper::encode(request);
    ASSERT_TRUE(rest.has_value());
    EXPECT_EQ(ordered_json::parse(rest->begin(), rest->end()).at("dateRequested"), "2001-01-01T00:00:01.500Z");
}

TEST(AcceptorRecords, QueryValueIsBase64OfTheRestJSON) {
    // The query value is built from the full example, so decoding it must give back every member
    // in order.
    auto model = CodableHelper::decode<QuorvaneAPIAcceptor::CustomerTabModel>(
        text(examples().at("CustomerTabModel").at("full")));
    ASSERT_TRUE(model.has_value());
    auto query = QuorvaneAPIAcceptor::queryValue(*model);
    ASSERT_TRUE(query.has_value());
    auto bytes = QuorvanePlatform::base64Decode(*query);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(ordered_json::parse(bytes->begin(), bytes->end()), examples().at("CustomerTabModel").at("full"));
    // No newline means the Base64 is not line-wrapped, so it can be used directly as a query
    // value.
    EXPECT_EQ(query->find('\n'), std::string::npos);
}

TEST(AcceptorRecords, CustomDataWithoutJSONFormFailsToEncodeInsteadOfStopping) {
    QuorvaneAPIAcceptor::Customer customer;
    // NaN has no JSON form, so encoding returns an error whose coding path leads to the key
    // instead of stopping the program. queryValue and the hub encoder must fail the same way.
    customer.customData =
        std::map<std::string, QuorvaneRuntime::AnyJSON>{{"ratio", std::numeric_limits<double>::quiet_NaN()}};
    QuorvaneAPIAcceptor::RequestCoBrowseAsVisitorResponse response{customer};

    auto body = CodableHelper::encode(response);
    ASSERT_FALSE(body.has_value());
    EXPECT_EQ(QuorvaneRuntime::codingPathText(body.error().codingPath), "customer.customData.ratio");
    EXPECT_FALSE(QuorvaneAPIAcceptor::queryValue(response).has_value());
    EXPECT_FALSE(QuorvaneRuntime::encodeHubArgument(response).has_value());
}

}  // namespace
