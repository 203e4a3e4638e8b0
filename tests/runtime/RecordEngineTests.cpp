/*
 * Exercises the record coding engine on the Sample, Participant, Track, Stamp and Source records:
 * key order and omission of absent optionals, round trips through JSON text and through hub
 * arguments, and decoding failures with their error kind and exact coding path. The REST road is
 * the encoder and decoder built by restEncoder and restDecoder, which share one ISO 8601 formatter
 * for dates; the hub road is encodeHubArgument and decodeHubArgument, which carry dates as
 * numbers. Further cases check integer and enumeration ranges, nesting depth bounds, values with
 * no JSON form, equality and hashing, log descriptions with secret fields, coding keys, and that
 * the encoder's text matches the document built by encodeJSON.
 */
#include <gtest/gtest.h>

#include <limits>
#include <unordered_set>

#include "runtime/HubCoding.h"
#include "runtime/JSONCoder.h"
#include "runtime/NullEncodable.h"
#include "tests/runtime/TestRecords.h"

using namespace testrecords;
using QuorvaneRuntime::AnyJSON;
using QuorvaneRuntime::DecodingError;
using Kind = QuorvaneRuntime::DecodingError::Kind;

namespace {

// One formatter is made on the first call and handed to every encoder and decoder built below, so
// REST writing and reading use the same date text.
std::shared_ptr<const QuorvaneRuntime::DateFormatter> isoFormatter() {
    static auto formatter = std::make_shared<QuorvaneRuntime::OpenISO8601DateFormatter>();
    return formatter;
}

// A fresh encoder on each call, with dates written as formatted text rather than numbers; a test
// that changes an option such as prettyPrinted changes only its own copy.
QuorvaneRuntime::JSONEncoder restEncoder() {
    QuorvaneRuntime::JSONEncoder encoder;
    encoder.options = {QuorvaneRuntime::DateEncodingStrategy::formatted, isoFormatter()};
    return encoder;
}

QuorvaneRuntime::JSONDecoder restDecoder() {
    QuorvaneRuntime::JSONDecoder decoder;
    decoder.options = {QuorvaneRuntime::DateDecodingStrategy::formatted, isoFormatter()};
    return decoder;
}

// A failed encode is recorded as a non-fatal test failure with its description, and an empty
// string is returned, so the caller's comparison fails as well.
std::string encodeText(const auto& value) {
    auto bytes = restEncoder().encode(value);
    EXPECT_TRUE(bytes.has_value()) << (bytes ? "" : bytes.error().description());
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

template <typename T>
std::expected<T, DecodingError> decodeText(std::string_view text) {
    return restDecoder().decode<T>(text);
}

// The smallest valid Sample: only the two members that need a value are set, and every optional
// member stays absent.
Sample minimalSample() {
    Sample sample;
    sample.name.assign(1, 'n');
    sample.count = 1;
    return sample;
}

// The exact text for minimalSample: enabled, mood and participants are written even though
// minimalSample never sets them, because they are not optional and their defaults are encoded;
// every absent optional is left out.
constexpr std::string_view minimalJSON = R"({"name":"n","count":1,"enabled":false,"mood":"Happy","participants":[]})";

}  // namespace

TEST(RecordEngine, WritesKeysInDeclarationOrderAndLeavesAbsentOptionalsOut) {
    Sample sample = minimalSample();
    EXPECT_EQ(encodeText(sample), minimalJSON);

    // Setting nickname to an empty string makes it present. The member stored as _if is written
    // under the key if, and it comes last because it is last in the field table.
    sample._if = "x";
    sample.nickname = "";
    sample.source = Source::participantUpdated;
    sample.participants = {Participant{"p", std::vector<Track>{}}};
    EXPECT_EQ(encodeText(sample), R"({"name":"n","nickname":"","count":1,"enabled":false,"mood":"Happy",)"
                                  R"("source":"ParticipantUpdated","participants":[{"id":"p","tracks":[]}],"if":"x"})");
}

// An empty string or an empty vector is a present value, so it must differ from an absent one in
// equality and, for the participant, in its hash too.
TEST(RecordEngine, AbsentAndEmptyAreDifferentValues) {
    Sample absent = minimalSample();
    Sample empty = minimalSample();
    empty.nickname = "";
    EXPECT_NE(absent, empty);

    Participant noTracks{"p", std::nullopt};
    Participant emptyTracks{"p", std::vector<Track>{}};
    EXPECT_NE(noTracks, emptyTracks);
    EXPECT_NE(QuorvaneRuntime::hashValue(noTracks), QuorvaneRuntime::hashValue(emptyTracks));
}

TEST(RecordEngine, RoundTripsEveryFieldKind) {
    Sample sample = minimalSample();
    sample.nickname = "Nick \xC3\xA9";
    sample.ratio = 0.25;
    sample.enabled = true;
    sample.mood = Mood::deepBlue;
    sample.source = Source::meetingLeft;
    // Three bytes encode as four Base64 characters with no padding, which is why the encoded
    // payload checked below is exactly AP8Q.
    sample.payload = QuorvaneRuntime::Bytes{0x00, 0xFF, 0x10};
    sample.created = QuorvanePlatform::Date::fromMillisecondsSince1970(1'714'979'289'123);
    sample.participants = {Participant{"a", std::vector<Track>{Track{"live", true}, Track{"off", std::nullopt}}}};
    // An explicit null inside customData is a value of the map, unlike an absent optional member,
    // so it is written out and must read back.
    sample.customData = std::map<std::string, AnyJSON>{{"n", nullptr}, {"list", AnyJSON::array({1, "x"})}};
    sample._if = "if";

    auto text = encodeText(sample);
    EXPECT_NE(text.find(R"("payload":"AP8Q")"), std::string::npos);
    EXPECT_NE(text.find(R"("created":"2024-05-06T07:08:09.123Z")"), std::string::npos);
    EXPECT_NE(text.find(R"("n":null)"), std::string::npos) << "a null inside an any-value map is kept";
    // The text written above must read back to an equal value with an equal hash, and the same
    // value must also survive the hub road.
    auto decoded = decodeText<Sample>(text);
    ASSERT_TRUE(decoded.has_value()) << decoded.error().description();
    EXPECT_EQ(*decoded, sample);
    EXPECT_EQ(QuorvaneRuntime::hashValue(*decoded), QuorvaneRuntime::hashValue(sample));

    auto hub = QuorvaneRuntime::encodeHubArgument(sample);
    ASSERT_TRUE(hub.has_value());
    auto fromHub = QuorvaneRuntime::decodeHubArgument<Sample>(*hub);
    ASSERT_TRUE(fromHub.has_value()) << fromHub.error().description();
    EXPECT_EQ(*fromHub, sample);
}

TEST(RecordEngine, NullOrMissingOptionalReadsAsAbsentAndUnknownMembersAreSkipped) {
    // Members arrive in a different order from the field table, an unknown nested member is
    // skipped without its content being checked, and null for the optional nickname and customData
    // reads the same as leaving them out; re-encoding therefore gives the minimal text back.
    auto decoded =
        decodeText<Sample>(R"({"extra":{"deep":[1]},"participants":[],"mood":"Happy","enabled":false,"count":1,)"
                           R"("name":"n","nickname":null,"customData":null})");
    ASSERT_TRUE(decoded.has_value()) << decoded.error().description();
    EXPECT_EQ(*decoded, minimalSample());
    EXPECT_EQ(encodeText(*decoded), minimalJSON);
}

// One decoding failure: a test name, the input text, the expected error kind, and the coding path
// in codingPathText form, where an empty path means the top-level value.
struct DecodingFailureCase {
    std::string name;
    std::string json;
    Kind kind;
    std::string path;
};

class RecordDecodingFailure : public testing::TestWithParam<DecodingFailureCase> {};

TEST_P(RecordDecodingFailure, ReportsKindAndExactPath) {
    const auto& param = GetParam();
    // Each case must fail, report its own kind and path, and also carry a non-empty debug
    // description.
    auto decoded = decodeText<Sample>(param.json);
    ASSERT_FALSE(decoded.has_value());
    EXPECT_EQ(decoded.error().kind, param.kind) << decoded.error().description();
    EXPECT_EQ(QuorvaneRuntime::codingPathText(decoded.error().codingPath), param.path) << decoded.error().description();
    EXPECT_FALSE(decoded.error().debugDescription.empty());
}

namespace {
// The minimal sample with one member set to the given JSON text, or removed when it is empty.
std::string sampleWith(const std::string& key, const std::string& value) {
    // Starting from minimalJSON means each case differs from a valid record in one member only, so
    // the error must come from that member.
    auto json = AnyJSON::parse(minimalJSON);
    if (value.empty()) {
        json.erase(key);
    } else {
        json[key] = AnyJSON::parse(value);
    }
    return json.dump();
}
}  // namespace

// Case names become test names through the lambda at the end. A JSON value of the wrong type is
// typeMismatch. A value of the right type that cannot be read is dataCorrupted, such as 1.5, a
// number past the int64 range, an enum text in the wrong case, or three Base64 characters. Null
// where a value is required is valueNotFound. Mood has no integer codes, so a number for it is a
// type mismatch. Paths use JSON keys, so the renamed member reports if, and list elements show
// their index, as in participants[1].tracks[0].state.
INSTANTIATE_TEST_SUITE_P(
    RecordEngine, RecordDecodingFailure,
    testing::Values(
        DecodingFailureCase{"NotAnObject", R"(["n"])", Kind::typeMismatch, ""},
        DecodingFailureCase{"RequiredKeyMissing", sampleWith("name", ""), Kind::keyNotFound, "name"},
        DecodingFailureCase{"RequiredNull", sampleWith("count", R"(null)"), Kind::valueNotFound, "count"},
        DecodingFailureCase{"OptionalOfWrongKind", sampleWith("nickname", R"(5)"), Kind::typeMismatch, "nickname"},
        DecodingFailureCase{"BooleanFromNumber", sampleWith("enabled", R"(1)"), Kind::typeMismatch, "enabled"},
        DecodingFailureCase{"IntegerFromText", sampleWith("count", R"("5")"), Kind::typeMismatch, "count"},
        DecodingFailureCase{"IntegerWithFraction", sampleWith("count", R"(1.5)"), Kind::dataCorrupted, "count"},
        DecodingFailureCase{"IntegerAboveRange", sampleWith("count", R"(9223372036854775808)"), Kind::dataCorrupted,
                            "count"},
        DecodingFailureCase{"IntegerBelowRange", sampleWith("count", R"(-9223372036854775809)"), Kind::dataCorrupted,
                            "count"},
        DecodingFailureCase{"IntegerHuge", sampleWith("count", R"(1e300)"), Kind::dataCorrupted, "count"},
        DecodingFailureCase{"EnumWrongCase", sampleWith("mood", R"("happy")"), Kind::dataCorrupted, "mood"},
        DecodingFailureCase{"EnumTrailingBlank", sampleWith("mood", R"("Happy ")"), Kind::dataCorrupted, "mood"},
        DecodingFailureCase{"EnumFromNumberWithoutCodes", sampleWith("mood", R"(0)"), Kind::typeMismatch, "mood"},
        DecodingFailureCase{"InvalidBase64", sampleWith("payload", R"("AP8")"), Kind::dataCorrupted, "payload"},
        DecodingFailureCase{"DateTextNotAccepted", sampleWith("created", R"("06/05/2024")"), Kind::dataCorrupted,
                            "created"},
        DecodingFailureCase{"DateNumberOnRestRoad", sampleWith("created", R"(12.5)"), Kind::typeMismatch, "created"},
        DecodingFailureCase{"ListNotAnArray", sampleWith("participants", R"({})"), Kind::typeMismatch, "participants"},
        DecodingFailureCase{"NullListElement", sampleWith("participants", R"([null])"), Kind::valueNotFound,
                            "participants[0]"},
        DecodingFailureCase{"NestedMissingKey",
                            sampleWith("participants", R"([{"id":"a"},{"id":"b","tracks":[{"blocked":true}]}])"),
                            Kind::keyNotFound, "participants[1].tracks[0].state"},
        DecodingFailureCase{"NestedWrongKind",
                            sampleWith("participants", R"([{"id":"a","tracks":[{"state":"s",)"
                                                       R"("blocked":"yes"}]}])"),
                            Kind::typeMismatch, "participants[0].tracks[0].blocked"},
        DecodingFailureCase{"AnyValueMapNotAnObject", sampleWith("customData", R"([1])"), Kind::typeMismatch,
                            "customData"},
        DecodingFailureCase{"RenamedKeyWrongKind", sampleWith("if", R"(false)"), Kind::typeMismatch, "if"}),
    [](const testing::TestParamInfo<DecodingFailureCase>& info) { return info.param.name; });

// Text cut off in the middle cannot be parsed at all, so the error is dataCorrupted with an empty
// coding path and no member named.
TEST(RecordEngine, InvalidJSONTextIsDataCorrupted) {
    auto decoded = decodeText<Sample>("{\"name\":");
    ASSERT_FALSE(decoded.has_value());
    EXPECT_EQ(decoded.error().kind, Kind::dataCorrupted);
    EXPECT_TRUE(decoded.error().codingPath.empty());
}

TEST(RecordEngine, IntegersKeepTheirFullRangeAndIntegralNumbersAreAccepted) {
    // INT64_MAX cannot be held exactly in a double, so this loop fails if any step of the round
    // trip stores the count as a double.
    for (std::int64_t value : {std::numeric_limits<std::int64_t>::min(), std::int64_t{-1}, std::int64_t{0},
                               std::numeric_limits<std::int64_t>::max()}) {
        Sample sample = minimalSample();
        sample.count = value;
        auto decoded = decodeText<Sample>(encodeText(sample));
        ASSERT_TRUE(decoded.has_value()) << value;
        EXPECT_EQ(decoded->count, value);
    }
    // An integral number written with a zero fraction, such as 5.0, is accepted, unlike 1.5 in the
    // failure cases.
    auto fromFloat = decodeText<Sample>(sampleWith("count", R"(5.0)"));
    ASSERT_TRUE(fromFloat.has_value());
    EXPECT_EQ(fromFloat->count, 5);

    // 2147483648 is one past the int32 maximum, so decoding it into std::int32_t is out of range
    // and reports dataCorrupted rather than wrapping.
    auto narrow = decodeText<std::int32_t>("2147483648");
    ASSERT_FALSE(narrow.has_value());
    EXPECT_EQ(narrow.error().kind, Kind::dataCorrupted);
}

TEST(RecordEngine, EnumerationReadsTextsAndIntegerCodesAndWritesText) {
    struct Case {
        std::string json;
        std::optional<Source> expected;
        Kind failure = Kind::dataCorrupted;
    };
    // Source reads its text name or an integer code. Several codes can map to one case, as 11 and
    // 99 both give participantUpdated. Codes not in its table, such as 98, -2 or either end of the
    // int64 range, fail as dataCorrupted, as do a code written as a JSON string and a fractional
    // number. A boolean or an array is typeMismatch, and null is valueNotFound.
    const Case cases[] = {
        {R"("ParticipantUpdated")", Source::participantUpdated},
        {"11", Source::participantUpdated},
        {"99", Source::participantUpdated},
        {"-1", Source::tabSwitch},
        {"0", Source::tabOpen},
        {"202", Source::meetingLeft},
        {"98", std::nullopt, Kind::dataCorrupted},
        {"-2", std::nullopt, Kind::dataCorrupted},
        {"9223372036854775807", std::nullopt, Kind::dataCorrupted},
        {"-9223372036854775808", std::nullopt, Kind::dataCorrupted},
        {R"("11")", std::nullopt, Kind::dataCorrupted},
        {"15.5", std::nullopt, Kind::dataCorrupted},
        {"true", std::nullopt, Kind::typeMismatch},
        {"[]", std::nullopt, Kind::typeMismatch},
        {"null", std::nullopt, Kind::valueNotFound},
    };
    for (const auto& c : cases) {
        auto decoded = decodeText<Source>(c.json);
        if (c.expected) {
            ASSERT_TRUE(decoded.has_value()) << c.json;
            EXPECT_EQ(*decoded, *c.expected) << c.json;
            // Whichever form was read, encoding always writes the text name from toString and
            // never the integer code.
            EXPECT_EQ(encodeText(*decoded), "\"" + std::string(QuorvaneRuntime::toString(*decoded)) + "\"");
        } else {
            ASSERT_FALSE(decoded.has_value()) << c.json;
            EXPECT_EQ(decoded.error().kind, c.failure) << c.json;
        }
    }
    EXPECT_EQ(QuorvaneRuntime::toString(Source::participantUpdated), "ParticipantUpdated");
    EXPECT_EQ(QuorvaneRuntime::fromString<Source>("TabOpen"), Source::tabOpen);
    // fromString is case sensitive and returns nullopt for an unknown text instead of failing.
    EXPECT_EQ(QuorvaneRuntime::fromString<Source>("tabOpen"), std::nullopt);
    // allCases lists four cases, with tabSwitch first.
    EXPECT_EQ(QuorvaneRuntime::allCases<Source>().front(), Source::tabSwitch);
    EXPECT_EQ(QuorvaneRuntime::allCases<Source>().size(), 4u);
}

TEST(RecordEngine, AnyValueMapsCompareAndHashAlikeWhateverTheMemberOrder) {
    // The two inputs differ only in member order at both levels and in 1 against 1.0. They must
    // give equal records with equal hashes, so an unordered_set built through std::hash<Sample>
    // keeps one element.
    auto first = decodeText<Sample>(sampleWith("customData", R"({"a":1,"b":{"x":[1,2],"y":null},"c":"t"})"));
    auto second = decodeText<Sample>(sampleWith("customData", R"({"c":"t","b":{"y":null,"x":[1,2]},"a":1.0})"));
    ASSERT_TRUE(first.has_value() && second.has_value());
    EXPECT_EQ(*first, *second);
    EXPECT_EQ(QuorvaneRuntime::hashValue(*first), QuorvaneRuntime::hashValue(*second));
    std::unordered_set<Sample> set{*first, *second};
    EXPECT_EQ(set.size(), 1u);

    // Array element order is kept, so swapping 1 and 2 must make the records unequal.
    auto different = decodeText<Sample>(sampleWith("customData", R"({"a":1,"b":{"x":[2,1],"y":null},"c":"t"})"));
    ASSERT_TRUE(different.has_value());
    EXPECT_NE(*first, *different);
}

TEST(RecordEngine, AnyJSONNestedBeyondTheBoundIsRefusedBothWays) {
    // The minimal sample with customData.x holding `levels` arrays inside each other.
    auto sampleNesting = [](std::size_t levels) {
        // Drops the closing brace of minimalJSON so that customData can be appended inside the
        // record.
        std::string text(minimalJSON.substr(0, minimalJSON.size() - 1));
        return text + R"(,"customData":{"x":)" + std::string(levels, '[') + std::string(levels, ']') + "}}";
    };
    // The record and customData take two levels.
    auto atBound = decodeText<Sample>(sampleNesting(QuorvanePlatform::maxJSONDepth - 2));
    ASSERT_TRUE(atBound.has_value()) << atBound.error().description();
    EXPECT_EQ(decodeText<Sample>(encodeText(*atBound)), atBound);
    EXPECT_EQ(std::hash<Sample>{}(*atBound), std::hash<Sample>{}(*atBound));

    // One level past the bound and a far deeper input must both be refused as dataCorrupted, with
    // a message naming the depth.
    for (std::size_t levels : {QuorvanePlatform::maxJSONDepth - 1, std::size_t{20'000}}) {
        auto tooDeep = decodeText<Sample>(sampleNesting(levels));
        ASSERT_FALSE(tooDeep.has_value()) << levels;
        EXPECT_EQ(tooDeep.error().kind, Kind::dataCorrupted);
        EXPECT_NE(tooDeep.error().description().find("deeper than"), std::string::npos)
            << tooDeep.error().description();
    }

    // Built by the host: refused before any walk that recurses per level.
    AnyJSON deep = 1;
    // Wraps the number 1 in 4,000 arrays, one per pass, by moving the previous value into a new
    // one-element array. The REST encoder must then fail with the path customData.x, and the hub
    // encoder must refuse it as well.
    for (int level = 0; level < 4'000; ++level) {
        AnyJSON outer = AnyJSON::array();
        outer.push_back(std::move(deep));
        deep = std::move(outer);
    }
    Sample sample = minimalSample();
    sample.customData = std::map<std::string, AnyJSON>{{"x", std::move(deep)}};
    auto encoded = restEncoder().encode(sample);
    ASSERT_FALSE(encoded.has_value());
    EXPECT_EQ(QuorvaneRuntime::codingPathText(encoded.error().codingPath), "customData.x");
    EXPECT_NE(encoded.error().description().find("deeper than"), std::string::npos) << encoded.error().description();
    EXPECT_FALSE(QuorvaneRuntime::encodeHubArgument(sample).has_value());
}

TEST(RecordEngine, ValueWithoutJSONFormFailsEncodingWithItsPath) {
    Sample sample = minimalSample();
    // NaN has no JSON form, so encoding must fail and the error path must name the optional ratio
    // member.
    sample.ratio = std::numeric_limits<double>::quiet_NaN();
    auto encoded = restEncoder().encode(sample);
    ASSERT_FALSE(encoded.has_value());
    EXPECT_EQ(QuorvaneRuntime::codingPathText(encoded.error().codingPath), "ratio");

    sample.ratio.reset();
    // An infinity deep inside an any-value map is refused with the full path down to its array
    // index, deep[1]; the hub road refuses it too.
    sample.customData = std::map<std::string, AnyJSON>{{"x", AnyJSON{{"deep", AnyJSON::array({1.0, INFINITY})}}}};
    encoded = restEncoder().encode(sample);
    ASSERT_FALSE(encoded.has_value());
    EXPECT_EQ(QuorvaneRuntime::codingPathText(encoded.error().codingPath), "customData.x.deep[1]");
    EXPECT_FALSE(QuorvaneRuntime::encodeHubArgument(sample).has_value());

    sample.customData.reset();
    // An id whose bytes are not valid UTF-8 cannot become JSON text, so encoding fails at
    // participants[0].id.
    sample.participants = {Participant{"bad \xC3", std::nullopt}};
    encoded = restEncoder().encode(sample);
    ASSERT_FALSE(encoded.has_value());
    EXPECT_EQ(QuorvaneRuntime::codingPathText(encoded.error().codingPath), "participants[0].id");
}

TEST(RecordEngine, DatesTravelAsTextOnRestAndAsReferenceSecondsOnTheHub) {
    const auto date = QuorvanePlatform::Date::fromMillisecondsSince1970(1'714'979'289'123);  // 2024-05-06T07:08:09.123Z
    Stamp stamp{date, std::nullopt};

    EXPECT_EQ(encodeText(stamp), R"({"at":"2024-05-06T07:08:09.123Z"})");

    auto hub = QuorvaneRuntime::encodeHubArgument(stamp);
    ASSERT_TRUE(hub.has_value());
    ASSERT_TRUE((*hub)["at"].is_number_float());
    // Hub dates are seconds as a double, counted from a later reference point: 1,714,979,289.123
    // seconds since 1970 minus 978,307,200 gives 736,672,089.123, and the fraction keeps the
    // milliseconds.
    EXPECT_DOUBLE_EQ((*hub)["at"].get<double>(), 736'672'089.123);
    auto fromHub = QuorvaneRuntime::decodeHubArgument<Stamp>(*hub);
    ASSERT_TRUE(fromHub.has_value());
    EXPECT_EQ(fromHub->at, date) << "milliseconds survive the hub road";

    // The hub road also reads ISO 8601 text, so one such date does not fail a whole message.
    for (const char* text : {"2024-05-06T07:08:09.123Z", "2024-05-06T09:08:09.123+02:00"}) {
        // 09:08 at +02:00 is 07:08 UTC, so both texts must give the same date.
        auto fromText = QuorvaneRuntime::decodeHubArgument<Stamp>(AnyJSON{{"at", text}});
        ASSERT_TRUE(fromText.has_value()) << text;
        EXPECT_EQ(fromText->at, date) << text;
    }
    auto badText = QuorvaneRuntime::decodeHubArgument<Stamp>(AnyJSON{{"at", "yesterday"}});
    ASSERT_FALSE(badText.has_value());
    EXPECT_EQ(badText.error().kind, Kind::dataCorrupted);
    auto wrongKind = QuorvaneRuntime::decodeHubArgument<Stamp>(AnyJSON{{"at", true}});
    ASSERT_FALSE(wrongKind.has_value());
    EXPECT_EQ(wrongKind.error().kind, Kind::typeMismatch);
    // 1e300 seconds is past any date that can be held, so it is dataCorrupted, while true is the
    // wrong JSON type and is a typeMismatch.
    auto outOfRange = QuorvaneRuntime::decodeHubArgument<Stamp>(AnyJSON{{"at", 1e300}});
    ASSERT_FALSE(outOfRange.has_value());
    EXPECT_EQ(outOfRange.error().kind, Kind::dataCorrupted);

    // A date with no time part reads as midnight UTC and is written back with its full time and
    // milliseconds.
    auto dateOnly = decodeText<Stamp>(R"({"at":"2024-05-06"})");
    ASSERT_TRUE(dateOnly.has_value());
    EXPECT_EQ(encodeText(*dateOnly), R"({"at":"2024-05-06T00:00:00.000Z"})");
}

TEST(RecordEngine, RefusesToWriteDatesTheRestFormatCannotCarry) {
    // Year 10000 after an offset on the REST road, year 40000 from a number on the hub road.
    auto fromOffset = decodeText<Stamp>(R"({"at":"9999-12-31T23:00:00-02:00"})");
    auto fromHub = QuorvaneRuntime::decodeHubArgument<Stamp>(AnyJSON{{"at", 1.2e12}});
    // Both decodes succeed, yet REST encoding must fail with the path at, while the hub road still
    // encodes the same value.
    for (const auto& decoded : {fromOffset, fromHub}) {
        ASSERT_TRUE(decoded.has_value()) << decoded.error().description();
        auto encoded = restEncoder().encode(*decoded);
        ASSERT_FALSE(encoded.has_value()) << std::string(encoded->begin(), encoded->end());
        EXPECT_EQ(QuorvaneRuntime::codingPathText(encoded.error().codingPath), "at");
        EXPECT_TRUE(QuorvaneRuntime::encodeHubArgument(*decoded).has_value()) << "the hub road writes a number";
    }
}

// decodeHubArgument also accepts an OrderedJSON document and gives the same record as the REST
// text.
TEST(RecordEngine, DecodesFromOrderedJSONToo) {
    auto ordered = QuorvaneRuntime::OrderedJSON::parse(minimalJSON);
    auto decoded = QuorvaneRuntime::decodeHubArgument<Sample>(ordered);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, minimalSample());
}

TEST(RecordEngine, DescribesRecordsForLogs) {
    Sample sample = minimalSample();
    sample.payload = QuorvaneRuntime::Bytes{1, 2, 3};
    sample.participants = {Participant{"p", std::vector<Track>{Track{"live", false}}}};
    // The log form lists every field in table order, with absent optionals as nil, enum cases with
    // a leading dot, and bytes as a count rather than their contents.
    EXPECT_EQ(QuorvaneRuntime::describe(sample),
              "Sample(name: \"n\", nickname: nil, count: 1, ratio: nil, enabled: false, mood: .Happy, source: nil, "
              "payload: 3 bytes, created: nil, participants: [Participant(id: \"p\", tracks: [Track(state: \"live\", "
              "blocked: false)])], customData: nil, if: nil)");
}

// A record declares its coding through a static fields() table that maps JSON keys to members;
// secretField makes accessToken encode and decode as usual but be hidden by describe.
struct Credentials {
    std::string user;
    std::string accessToken;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("user", &Credentials::user),
                          QuorvaneRuntime::secretField("accessToken", &Credentials::accessToken)};
    }
    bool operator==(const Credentials&) const = default;
};

TEST(RecordEngine, SecretFieldsTravelButAreNeverDescribed) {
    Credentials credentials{.user = "u", .accessToken = "token-123"};
    EXPECT_EQ(QuorvaneRuntime::describe(credentials), "Credentials(user: \"u\", accessToken: <redacted>)");

    auto encoded = QuorvaneRuntime::encodeHubArgument(credentials);
    ASSERT_TRUE(encoded.has_value());
    EXPECT_EQ((*encoded)["accessToken"], "token-123");
    auto decoded = QuorvaneRuntime::decodeHubArgument<Credentials>(*encoded);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, credentials);
}

TEST(RecordEngine, CodingKeysFollowTheFieldTable) {
    using Keys = QuorvaneRuntime::CodingKeys<Sample>;
    auto renamed = Keys::fromString("if");
    ASSERT_TRUE(renamed.has_value());
    EXPECT_EQ(renamed->stringValue(), "if");
    EXPECT_FALSE(renamed->intValue().has_value());
    EXPECT_FALSE(Keys::fromString("if ").has_value());
    EXPECT_FALSE(Keys::fromString("_if").has_value());
    EXPECT_FALSE(Keys::fromInt(0).has_value());
    auto all = Keys::allCases();
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(all.front().rawValue(), "name");
    EXPECT_EQ(all.back().rawValue(), "if");
    EXPECT_EQ(renamed->description(), "CodingKeys(stringValue: \"if\", intValue: nil)");
}

// -0.0 and 0.0 compare equal as doubles, and the record's hash must agree, so records that are
// equal under == also hash alike.
TEST(RecordEngine, DoublesCompareAndHashByValue) {
    Sample positive = minimalSample();
    Sample negative = minimalSample();
    positive.ratio = 0.0;
    negative.ratio = -0.0;
    EXPECT_EQ(positive, negative);
    EXPECT_EQ(QuorvaneRuntime::hashValue(positive), QuorvaneRuntime::hashValue(negative));
}

namespace {

// Two fields under one key: a document keeps the first.
struct Twice {
    std::string first;
    std::string second;
    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("key", &Twice::first), QuorvaneRuntime::field("key", &Twice::second)};
    }
    bool operator==(const Twice&) const = default;
};

// Holder covers shapes that Sample lacks: a NullEncodable member, a list with null slots, nested
// lists, an optional record with a repeated key, and a map whose values are records.
struct Holder {
    QuorvaneRuntime::NullEncodable<std::string> note;
    std::vector<std::optional<Track>> slots;
    std::vector<std::vector<Sample>> groups;
    std::optional<Twice> twice;
    std::map<std::string, Participant> byName;
    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("note", &Holder::note), QuorvaneRuntime::field("slots", &Holder::slots),
            QuorvaneRuntime::field("groups", &Holder::groups), QuorvaneRuntime::field("twice", &Holder::twice),
            QuorvaneRuntime::field("byName", &Holder::byName)};
    }
    bool operator==(const Holder&) const = default;
};

Sample fullSample() {
    Sample sample = minimalSample();
    // The name mixes characters JSON must escape, a control character, non-ASCII bytes and a
    // 300-character run, so that escaping in both writers is compared.
    sample.name = std::string("line\n\"quoted\"\t\\ \x01 \xE2\x82\xAC ") + std::string(300, 'x');
    sample.nickname = "";
    sample.ratio = -1.5e-7;
    sample.source = Source::tabOpen;
    sample.payload = QuorvaneRuntime::Bytes{0x00, 0xFF, 0x10, 0x7F};
    sample.created = QuorvanePlatform::Date::fromMillisecondsSince1970(1'714'979'289'123);
    // The three participants have tracks, an empty track list and no track list, covering present,
    // empty and absent.
    sample.participants = {Participant{"a", std::vector<Track>{Track{"live", true}, Track{"off", std::nullopt}}},
                           Participant{"b", std::vector<Track>{}}, Participant{"c", std::nullopt}};
    sample.customData = std::map<std::string, AnyJSON>{
        {"n", nullptr}, {"nested", AnyJSON{{"list", AnyJSON::array({1, 2.5, "x", AnyJSON::object()})}}}};
    sample._if = "if";
    return sample;
}

// The text the encoder writes is the text of the document the engine builds for the value.
template <typename T>
void expectTheDocumentsText(const T& value, const std::string& label) {
    // Each value is written both compact and pretty. On success the bytes must match, and when
    // either route fails both must fail with equal errors.
    for (bool pretty : {false, true}) {
        QuorvaneRuntime::JSONEncoder encoder = restEncoder();
        encoder.prettyPrinted = pretty;
        auto written = encoder.encode(value);
        auto document = QuorvaneRuntime::encodeJSON(value, encoder.options);
        // A failure of encodeJSON is carried into the expected result, so a value that cannot
        // become a document is compared as an error.
        auto expected = document ? encoder.serialize(*document)
                                 : std::expected<QuorvaneRuntime::Bytes, QuorvaneRuntime::EncodingError>(
                                       std::unexpected(document.error()));
        SCOPED_TRACE(label + (pretty ? " (pretty)" : " (compact)"));
        ASSERT_EQ(written.has_value(), expected.has_value())
            << (written ? "written" : written.error().description()) << " / "
            << (expected ? "document" : expected.error().description());
        if (written) {
            EXPECT_EQ(std::string(written->begin(), written->end()), std::string(expected->begin(), expected->end()));
        } else {
            EXPECT_EQ(written.error(), expected.error()) << written.error().description();
        }
    }
}

}  // namespace

TEST(RecordEngine, WritesTextByteForByteAsItsDocument) {
    expectTheDocumentsText(minimalSample(), "minimal");
    expectTheDocumentsText(fullSample(), "every field kind");
    expectTheDocumentsText(std::string("a bare \"text\""), "a text");
    expectTheDocumentsText(std::vector<Sample>{}, "an empty list");
    expectTheDocumentsText(std::vector<Sample>{minimalSample(), fullSample()}, "a list of records");
    expectTheDocumentsText(Track{"", std::nullopt}, "a record");

    Holder holder;
    holder.slots = {std::nullopt, Track{"on", false}};
    holder.groups = {{}, {minimalSample()}};
    // Both fields of Twice use the key key, so the document holds only kept.
    holder.twice = Twice{"kept", "dropped"};
    holder.byName = {{"z", Participant{"z", std::nullopt}}, {"a", Participant{"a", std::vector<Track>{}}}};
    expectTheDocumentsText(holder, "nested lists, a null slot, a map of records, a repeated key");
    // encodeNull and encodeValue switch note between an explicit null and a value, and each form
    // is compared with its document.
    holder.note = QuorvaneRuntime::NullEncodable<std::string>::encodeNull();
    expectTheDocumentsText(holder, "a field written as null");
    holder.note = QuorvaneRuntime::NullEncodable<std::string>::encodeValue("v");
    expectTheDocumentsText(holder, "a field written as its value");
}

TEST(RecordEngine, WritingTextFailsAsTheDocumentWould) {
    Sample badText = fullSample();
    // Each case puts a value that cannot be written at a different depth, and the encoder must
    // fail with the same error as the document route.
    badText.participants[1].id = "bad \xC3";
    expectTheDocumentsText(badText, "a text that is not UTF-8 inside a list");

    Sample badKey = fullSample();
    badKey.customData = std::map<std::string, AnyJSON>{{"bad \xFF", 1}};
    expectTheDocumentsText(badKey, "a map key that is not UTF-8");

    Sample badAny = fullSample();
    badAny.customData = std::map<std::string, AnyJSON>{{"x", AnyJSON{{"deep", AnyJSON::array({1.0, INFINITY})}}}};
    expectTheDocumentsText(badAny, "a non-finite number in an any-value");

    Holder twiceBad;
    // The bad text sits in the second Twice field, which shares its key with the first; encode and
    // the document route must still agree on success or failure.
    twiceBad.twice = Twice{"ok", "bad \xC3"};
    expectTheDocumentsText(twiceBad, "a dropped field that is not UTF-8");
}
