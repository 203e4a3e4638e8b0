/*
 * Runs one parameterised suite over each record type in accesstests::AllRecords and checks it
 * against the examples.json and keys.json fixtures. makeCases turns each record type into a
 * RecordCase of function pointers for the REST round trip, the decode failure, decoded equality,
 * the coding-key list and the coding-key check. The TEST_P bodies therefore stay free of types and
 * look up their fixtures by the record's typeName. Both fixture documents load once, on first use,
 * and are shared by all cases. A final plain test checks that the declared records and both
 * fixtures name the same set.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "QuorvaneAPIAccess/QuorvaneAPIAccessAPI.h"
#include "tests/QuorvaneAPIAccess/AccessRecords.h"

// Every record against the fixtures: examples.json holds, per record, one document that sets
// every field and one that sets only the required ones; keys.json lists each record's keys in
// order, written from the record tables independently of the code. The access client's records
// travel only on the REST road (JSON text, dates as ISO 8601 text).

namespace {

using nlohmann::ordered_json;
using QuorvaneAPIAccess::CodableHelper;
using record_trips::codingKeyTexts;
using record_trips::memberKeys;
using record_trips::restTrip;
using record_trips::Trip;
using Kind = QuorvaneRuntime::DecodingError::Kind;

// A function-local static parses the fixture on the first call only, so every test case after that
// reuses the same document.
const ordered_json& examples() {
    static const ordered_json document = accesstests::loadFixture("examples.json");
    return document;
}

const ordered_json& keyLists() {
    static const ordered_json document = accesstests::loadFixture("keys.json");
    return document;
}

// dump() with default arguments gives compact text, which is what the decoder receives in every
// helper here.
std::string text(const ordered_json& json) { return json.dump(); }

// The failure of decoding `document`, if any.
template <typename T>
std::optional<QuorvaneRuntime::DecodingError> decodingFailure(const ordered_json& document) {
    // The decode result converts to true on success and otherwise carries the DecodingError that
    // the tests inspect for kind and coding path.
    auto decoded = CodableHelper::decode<T>(text(document));
    if (decoded) return std::nullopt;
    return decoded.error();
}

// Whether two documents decode to equal values that also hash alike.
template <typename T>
bool decodeEqual(const ordered_json& a, const ordered_json& b) {
    auto first = CodableHelper::decode<T>(text(a));
    auto second = CodableHelper::decode<T>(text(b));
    if (!first || !second) return false;
    // Hashes are compared as well as values, so a field that takes part in equality but not in
    // hashing makes this return false.
    return *first == *second && QuorvaneRuntime::hashValue(*first) == QuorvaneRuntime::hashValue(*second);
}

// Every key text makes its own case back, and nothing else makes a case.
template <typename T>
bool codingKeysMatchExactly(const std::vector<std::string>& keys) {
    using Keys = QuorvaneRuntime::CodingKeys<T>;
    for (const auto& key : keys) {
        auto found = Keys::fromString(key);
        // Each listed key must map back to a case with the same string value and no integer value.
        if (!found || found->stringValue() != key || found->intValue().has_value()) return false;
    }
    // Probes three inputs that no record key should accept: an unlisted name, the integer 0 and
    // the empty string.
    return !Keys::fromString("unknownKey") && !Keys::fromInt(0) && !Keys::fromString("");
}

// Type-erased handles to one record type's template instantiations, so a single parameterised
// fixture can drive every record.
struct RecordCase {
    std::string name;
    Trip (*rest)(const ordered_json&);
    std::optional<QuorvaneRuntime::DecodingError> (*failure)(const ordered_json&);
    bool (*equal)(const ordered_json&, const ordered_json&);
    std::vector<std::string> (*codingKeys)();
    bool (*keysMatchExactly)(const std::vector<std::string>&);
};

// GoogleTest calls this to print a failing parameter, so failures show the record name rather than
// raw bytes.
void PrintTo(const RecordCase& recordCase, std::ostream* output) { *output << recordCase.name; }

template <typename... Records>
std::vector<RecordCase> makeCases(accesstests::RecordList<Records...>) {
    // The pack expansion gives one case per record, in AllRecords order; name is also the fixture
    // key and the test-name suffix.
    return {RecordCase{std::string(QuorvaneRuntime::typeName<Records>()), &restTrip<CodableHelper, Records>,
                       &decodingFailure<Records>, &decodeEqual<Records>, &codingKeyTexts<Records>,
                       &codingKeysMatchExactly<Records>}...};
}

const std::vector<RecordCase>& allCases() {
    static const auto cases = makeCases(accesstests::AllRecords{});
    return cases;
}

std::vector<std::string> fixtureKeys(const std::string& name) {
    // at() throws when keys.json has no entry for the record, so a missing list fails the test
    // instead of comparing empty.
    return keyLists().at(name).get<std::vector<std::string>>();
}

// A JSON value of another kind than `value`, for type-mismatch checks.
ordered_json otherKind(const ordered_json& value) {
    // Strings become the number 12, booleans and numbers become text, and anything else (object,
    // array, null) becomes true.
    if (value.is_string()) return 12;
    if (value.is_boolean() || value.is_number()) return "text";
    return true;
}

// Fields that take any JSON value, so no kind is wrong for them.
bool takesAnyValue(const std::string& record, const std::string& key) { return record == "Flag" && key == "value"; }

class AccessRecord : public testing::TestWithParam<RecordCase> {
protected:
    // Both accessors throw through at() if examples.json lacks the record or its "full"/"required"
    // document.
    const ordered_json& full() const { return examples().at(GetParam().name).at("full"); }
    const ordered_json& required() const { return examples().at(GetParam().name).at("required"); }
};

TEST_P(AccessRecord, RoundTripsEveryFieldUnchanged) {
    Trip trip = GetParam().rest(full());
    ASSERT_EQ(trip.failure, "");
    // Ordered comparison: same members, same values, same order.
    EXPECT_EQ(trip.encoded, full()) << trip.encoded.dump(2);
}

TEST_P(AccessRecord, RoundTripsRequiredFieldsOnlyUnchanged) {
    Trip trip = GetParam().rest(required());
    ASSERT_EQ(trip.failure, "");
    EXPECT_EQ(trip.encoded, required()) << trip.encoded.dump(2);
}

// Three sources must agree: the order of members written back, the record's coding-key texts and
// the independent fixture list.
TEST_P(AccessRecord, WritesEveryKeyAsTabledAndInOrder) {
    const auto expected = fixtureKeys(GetParam().name);
    Trip trip = GetParam().rest(full());
    ASSERT_EQ(trip.failure, "");
    EXPECT_EQ(memberKeys(trip.encoded), expected);
    EXPECT_EQ(GetParam().codingKeys(), expected);
    EXPECT_TRUE(GetParam().keysMatchExactly(expected));
}

// Each required key is dropped or nulled in the full document, so it is the only fault and the
// error path must name exactly that key.
TEST_P(AccessRecord, FailsWithoutARequiredKeyOrWithNullInIt) {
    for (const auto& key : memberKeys(required())) {
        ordered_json missing = full();
        missing.erase(key);
        auto failure = GetParam().failure(missing);
        ASSERT_TRUE(failure.has_value()) << key;
        EXPECT_EQ(failure->kind, Kind::keyNotFound) << key;
        EXPECT_EQ(QuorvaneRuntime::codingPathText(failure->codingPath), key);

        ordered_json null = full();
        null[key] = nullptr;
        failure = GetParam().failure(null);
        ASSERT_TRUE(failure.has_value()) << key;
        EXPECT_EQ(failure->kind, Kind::valueNotFound) << key;
        EXPECT_EQ(QuorvaneRuntime::codingPathText(failure->codingPath), key);
    }
}

// Optional keys are those in the full document but not the required one; null and absent must
// decode alike, and a null must be written back as an absent key.
TEST_P(AccessRecord, ReadsNullOrMissingOptionalKeysAsAbsent) {
    for (const auto& key : memberKeys(full())) {
        if (required().contains(key)) continue;
        ordered_json null = full();
        null[key] = nullptr;
        ordered_json missing = full();
        missing.erase(key);
        EXPECT_TRUE(GetParam().equal(null, missing)) << key;
        Trip trip = GetParam().rest(null);
        ASSERT_EQ(trip.failure, "") << key;
        EXPECT_EQ(trip.encoded, missing) << key;
    }
}

// Iterates the full document so every top-level field, required or optional, is given a value of
// the wrong kind once.
TEST_P(AccessRecord, FailsOnAValueOfTheWrongKindUnderItsKey) {
    for (const auto& [key, value] : full().items()) {
        if (takesAnyValue(GetParam().name, key)) continue;
        ordered_json wrong = full();
        wrong[key] = otherKind(value);
        auto failure = GetParam().failure(wrong);
        ASSERT_TRUE(failure.has_value()) << key;
        EXPECT_EQ(failure->kind, Kind::typeMismatch) << key;
        EXPECT_EQ(QuorvaneRuntime::codingPathText(failure->codingPath), key);
    }
}

TEST_P(AccessRecord, FailsOnADocumentThatIsNoObject) {
    for (const ordered_json& document : {ordered_json::array(), ordered_json("text"), ordered_json(nullptr)}) {
        auto failure = GetParam().failure(document);
        ASSERT_TRUE(failure.has_value()) << document.dump();
        // A non-object document must fail as a whole-document error rather than being reported as
        // a missing member.
        EXPECT_NE(failure->kind, Kind::keyNotFound);
    }
}

TEST_P(AccessRecord, IgnoresUnknownKeysAndDoesNotWriteThemBack) {
    ordered_json extended = full();
    // A nested object is used so that the decoder must skip a whole subtree, not just a scalar.
    extended["unknownMember"] = ordered_json{{"nested", 1}};
    EXPECT_TRUE(GetParam().equal(extended, full()));
    Trip trip = GetParam().rest(extended);
    ASSERT_EQ(trip.failure, "");
    EXPECT_EQ(trip.encoded, full());
}

TEST_P(AccessRecord, FieldsLeftAbsentMakeAnotherValue) {
    // A record whose required example equals its full one has no optional fields, so the two must
    // then decode equal.
    const bool documentsDiffer = full() != required();
    EXPECT_EQ(!GetParam().equal(full(), required()), documentsDiffer);
    EXPECT_TRUE(GetParam().equal(full(), full()));
}

// The name generator reuses the record name, so GoogleTest's demand for unique test names also
// requires distinct typeNames.
INSTANTIATE_TEST_SUITE_P(AllRecords, AccessRecord, testing::ValuesIn(allCases()),
                         [](const testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

TEST(AccessRecords, FixturesAndDeclaredRecordsNameTheSameRecords) {
    std::set<std::string> declared;
    for (const auto& entry : allCases()) declared.insert(entry.name);
    // The set collapses duplicate names, so a size mismatch shows two records sharing one
    // typeName.
    EXPECT_EQ(declared.size(), allCases().size());
    std::set<std::string> withKeys;
    for (const auto& [name, keys] : keyLists().items()) withKeys.insert(name);
    std::set<std::string> withExamples;
    for (const auto& [name, documents] : examples().items()) withExamples.insert(name);
    EXPECT_EQ(declared, withKeys);
    EXPECT_EQ(declared, withExamples);
}

}  // namespace
