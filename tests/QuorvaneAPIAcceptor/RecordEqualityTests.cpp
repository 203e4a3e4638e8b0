/*
 * Checks that acceptor records compare and hash by value, with an absent field kept apart from an
 * empty, false or zero one. It also checks that decoding drops unknown keys and ignores member
 * order, that encoding leaves out nulls but writes empty values, and that enumeration cases follow
 * the enums fixture in order. The decode and encode helpers go through CodableHelper and parse the
 * bytes back into ordered JSON, so comparisons also see member order. A last group checks that
 * call-room addresses reach the encoded form while describe text shows a redacted marker instead,
 * even when the record is nested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuorvaneAPIAcceptor/QuorvaneAPIAcceptorAPI.h"
#include "runtime/HubCoding.h"
#include "tests/QuorvaneAPIAcceptor/AcceptorRecords.h"

// Equality and hashing of the acceptor records, the shapes that decode alike or differently,
// and the enumerations' cases against the tables (fixtures/enums.json).

namespace {

using namespace QuorvaneAPIAcceptor;
using nlohmann::json;
using nlohmann::ordered_json;

template <typename T>
T decode(std::string_view text) {
    auto value = CodableHelper::decode<T>(text);
    // A failed decode is a non-fatal failure that prints the input and the error, and then a
    // default-constructed T is returned so the test goes on against that default.
    EXPECT_TRUE(value.has_value()) << text << ": " << (value ? "" : value.error().description());
    return value ? *value : T{};
}

template <typename T>
ordered_json encode(const T& value) {
    auto bytes = CodableHelper::encode(value);
    EXPECT_TRUE(bytes.has_value());
    // Parsing into ordered_json makes EXPECT_EQ compare member order as well as values; a failed
    // encode yields a null document.
    return bytes ? ordered_json::parse(bytes->begin(), bytes->end()) : ordered_json();
}

template <typename T>
void expectDifferent(const T& a, const T& b, const std::string& what) {
    EXPECT_NE(a, b) << what;
    // Distinct hashes are required as well, so a field that equality sees but hashing skips is
    // caught.
    EXPECT_NE(QuorvaneRuntime::hashValue(a), QuorvaneRuntime::hashValue(b)) << what;
}

// Each optional field must store absence apart from the empty string, empty list, empty map, empty
// nested record, false and zero, in both equality and hashing.
TEST(AcceptorRecordEquality, AbsentDiffersFromEmptyOrFalse) {
    expectDifferent(decode<Feedback>("{}"), decode<Feedback>(R"({"type":""})"), "absent vs empty text");
    expectDifferent(decode<CoBrowseRawAudioChunkEvent>(R"({"tp":"t","b":"","ts":1,"if":false})"),
                    decode<CoBrowseRawAudioChunkEvent>(R"({"tp":"t","b":"","ts":1,"if":false,"sp":[]})"),
                    "absent vs empty list");
    expectDifferent(decode<Customer>("{}"), decode<Customer>(R"({"customData":{}})"), "absent vs empty map");
    expectDifferent(decode<CoBrowseModel>("{}"), decode<CoBrowseModel>(R"({"zendeskIntegration":{}})"),
                    "absent vs empty nested record");
    expectDifferent(decode<CoBrowseParticipantWebRTCTrackMetaBlocked>("{}"),
                    decode<CoBrowseParticipantWebRTCTrackMetaBlocked>(R"({"byPermissions":false})"), "absent vs false");
    expectDifferent(decode<SubmitBugRecording>("{}"), decode<SubmitBugRecording>(R"({"startTimestamp":0})"),
                    "absent vs zero");
    // The required list is present and equal in both documents, so only the missing or zero total
    // tells them apart.
    expectDifferent(decode<GetCoBrowseRequestsResponse>(R"({"coBrowseRequests":[]})"),
                    decode<GetCoBrowseRequestsResponse>(R"({"coBrowseRequests":[],"total":0})"),
                    "absent vs zero total");
}

TEST(AcceptorRecordEquality, EmptyValuesAreWrittenAndNullsAreLeftOut) {
    // The input lists name last, but the output puts it first: keys are written in the record's
    // own order, not the input's.
    EXPECT_EQ(encode(decode<Customer>(R"({"roles":[],"devices":[],"customData":{},"name":""})")),
              ordered_json::parse(R"({"name":"","roles":[],"devices":[],"customData":{}})"));
    EXPECT_EQ(encode(decode<MeetingInvitation>(R"({"id":"i","name":"n","email":null,"type":"t"})")),
              ordered_json::parse(R"({"id":"i","name":"n","type":"t"})"));
    // webRTCId decoded from null is left out on output, while colorIndex -3 and the empty
    // webRTCTracksMeta map are kept.
    EXPECT_EQ(encode(decode<CoBrowseParticipant>(R"({"id":"p","name":"n","isHost":true,"isAgent":false,
        "isCustomer":true,"audioEnabled":true,"videoEnabled":false,"screenShareEnabled":false,
        "highlightEnabled":true,"webRTCId":null,"colorIndex":-3,"webRTCTracksMeta":{}})")),
              ordered_json::parse(R"({"id":"p","name":"n","isHost":true,"isAgent":false,"isCustomer":true,
        "audioEnabled":true,"videoEnabled":false,"screenShareEnabled":false,"highlightEnabled":true,
        "colorIndex":-3,"webRTCTracksMeta":{}})"));
    EXPECT_EQ(encode(decode<CoBrowseRawAudioChunkEvent>(R"({"tp":"t","b":"","ts":-1,"if":true})")),
              ordered_json::parse(R"({"tp":"t","b":"","ts":-1,"if":true})"));
}

TEST(AcceptorRecordEquality, AnyValueMapsIgnoreMemberOrder) {
    // Nested any-value objects compare without regard to key order at every level: "b" holds x
    // then y in one document and y then x in the other.
    auto first = decode<Customer>(R"({"customData":{"a":1,"b":{"x":[1,"two",null],"y":true},"c":"t"}})");
    auto second = decode<Customer>(R"({"customData":{"c":"t","b":{"y":true,"x":[1,"two",null]},"a":1}})");
    EXPECT_EQ(first, second);
    EXPECT_EQ(QuorvaneRuntime::hashValue(first), QuorvaneRuntime::hashValue(second));
    // std::hash must agree with QuorvaneRuntime::hashValue for records that compare equal.
    EXPECT_EQ(std::hash<Customer>{}(first), std::hash<Customer>{}(second));

    // Only the array inside "b" is reordered here; arrays in an any-value stay order-sensitive.
    auto reordered = decode<Customer>(R"({"customData":{"a":1,"b":{"x":["two",1,null],"y":true},"c":"t"}})");
    expectDifferent(first, reordered, "array order inside an any-value");
}

TEST(AcceptorRecordEquality, ListOrderMatters) {
    // List fields compare element by element in order, both for strings and for nested records.
    expectDifferent(decode<Customer>(R"({"roles":["admin","agent"]})"),
                    decode<Customer>(R"({"roles":["agent","admin"]})"), "roles");
    expectDifferent(decode<TranscriptPart>(R"({"sentences":[{"text":"a"},{"text":"b"}]})"),
                    decode<TranscriptPart>(R"({"sentences":[{"text":"b"},{"text":"a"}]})"), "sentences");
}

TEST(AcceptorRecordEquality, EveryFieldTakesPart) {
    // A change to any one field, whether a string key, an enumeration such as _source or a byte
    // payload, must change both equality and the hash.
    expectDifferent(decode<CoBrowseCursorEvent>(R"({"i":"a","x":1,"y":2})"),
                    decode<CoBrowseCursorEvent>(R"({"i":"b","x":1,"y":2})"), "cursor i");
    expectDifferent(decode<AgentCoBrowseModel>(R"({"_source":"AgentConnected","coBrowseId":"c",
        "dateCreated":"2024-01-01","isVisitor":false,"customerId":"u","customerName":"n","customerEmail":"e",
        "webRTCURL":"w"})"),
                    decode<AgentCoBrowseModel>(R"({"_source":"AgentDisconnected","coBrowseId":"c",
        "dateCreated":"2024-01-01","isVisitor":false,"customerId":"u","customerName":"n","customerEmail":"e",
        "webRTCURL":"w"})"),
                    "source");
    // The two payload texts differ in one character, so they decode to different bytes.
    expectDifferent(decode<CoBrowseRawAudioChunkEvent>(R"({"tp":"t","b":"AAE=","ts":1,"if":true})"),
                    decode<CoBrowseRawAudioChunkEvent>(R"({"tp":"t","b":"AAI=","ts":1,"if":true})"), "bytes");
}

TEST(AcceptorRecordDecoding, IgnoresUnknownKeysAndMemberOrderAtEveryLevel) {
    // Extra keys are dropped at the top level and inside nested records, including a coBrowseId
    // inside coBrowse that this record does not declare.
    auto plain = decode<StartCoBrowseResponse>(
        R"({"coBrowse":{"id":"c","hubspotIntegration":{"hubId":"h"}},"customerHasOpenSockets":true})");
    auto noisy = decode<StartCoBrowseResponse>(
        R"({"extra":1,"customerHasOpenSockets":true,"coBrowse":{"hubspotIntegration":{"other":[],"hubId":"h"},
            "coBrowseId":"x","id":"c"}})");
    EXPECT_EQ(plain, noisy);

    auto highlightEnd = decode<CoBrowseHighlightEndEvent>(R"({"i":"h","x":3,"y":4})");
    // x and y are not keys of this record, so they are lost on decode and only i is written back.
    EXPECT_EQ(encode(highlightEnd), ordered_json::parse(R"({"i":"h"})"));

    // A look-alike key of another record is just an unknown key here.
    auto audio = decode<AudioMetaData>(R"({"coBrowseId":"c"})");
    // Keys match exactly, with case as written, so "coBrowseId" does not fill cobrowseId and
    // "agentProfilePictureURL" does not fill agentProfilePictureUrl.
    EXPECT_FALSE(audio.cobrowseId.has_value());
    auto invitation = decode<MeetingInvitationModel>(
        R"({"meetingId":"m","agentId":"a","agentName":"n","agentProfilePictureURL":"p"})");
    EXPECT_FALSE(invitation.agentProfilePictureUrl.has_value());
}

TEST(AcceptorRecordDecoding, OneObjectDecodesAsEachRecordOfTheSameShape) {
    constexpr std::string_view body = R"({"coBrowseId":"cb"})";
    const ordered_json expected = ordered_json::parse(body);
    // These five records share one shape, so the same body decodes and re-encodes identically as
    // each of them.
    EXPECT_EQ(encode(decode<AcceptCoBrowse>(body)), expected);
    EXPECT_EQ(encode(decode<DeclineCoBrowse>(body)), expected);
    EXPECT_EQ(encode(decode<EndCoBrowse>(body)), expected);
    EXPECT_EQ(encode(decode<JoinCoBrowse>(body)), expected);
    EXPECT_EQ(encode(decode<RegisterCoBrowseWindow>(body)), expected);

    constexpr std::string_view token = R"({"accessToken":""})";
    // An empty accessToken is a present value, so it is written back.
    EXPECT_EQ(encode(decode<RegisterCoBrowseWindowResponse>(token)), ordered_json::parse(token));
    EXPECT_EQ(encode(decode<RegisterCoBrowseWindowLobbyResponse>(token)), ordered_json::parse(token));
}

TEST(AcceptorRecordDecoding, CoBrowseParticipantIsNoMeetingParticipant) {
    constexpr std::string_view participant = R"({"id":"p","name":"n","isHost":true,"isAgent":false,
        "isCustomer":true,"audioEnabled":true,"videoEnabled":false,"screenShareEnabled":false,
        "highlightEnabled":true,"webRTCId":"w","colorIndex":1})";
    // The same object is valid for CoBrowseParticipant, but MeetingParticipant needs a "type" key.
    // Decoding therefore fails with keyNotFound, and the coding path names that key.
    ASSERT_TRUE(CodableHelper::decode<CoBrowseParticipant>(participant).has_value());
    auto asMeeting = CodableHelper::decode<MeetingParticipant>(participant);
    ASSERT_FALSE(asMeeting.has_value());
    EXPECT_EQ(asMeeting.error().kind, QuorvaneRuntime::DecodingError::Kind::keyNotFound);
    EXPECT_EQ(QuorvaneRuntime::codingPathText(asMeeting.error().codingPath), "type");
}

TEST(AcceptorRecordDecoding, SdkParticipantUpdatesWriteOnlyWhatTheyReport) {
    // Fields given as std::nullopt are omitted on encode, so only the two reported members appear.
    CoBrowseUpdateParticipant participantForm{
        std::nullopt, std::nullopt, std::nullopt, std::nullopt, "4B1D5C3E-0000-4000-8000-000000000001",
        "ongoing",    std::nullopt};
    EXPECT_EQ(encode(participantForm),
              ordered_json::parse(R"({"webRTCId":"4B1D5C3E-0000-4000-8000-000000000001","webRTCStatus":"ongoing"})"));

    // false values are written, unlike the nullopt fields beside them.
    CoBrowseUpdateParticipant switchesForm{false, false, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    EXPECT_EQ(encode(switchesForm),
              ordered_json::parse(R"({"audioEnabled":false,"videoEnabled":false,"screenShareEnabled":false})"));

    CustomerEvent event{std::nullopt, EventType::rrwebmeta, "", -5};
    // The case rrwebmeta goes out as the wire text "RRWebMeta", the nullopt first field is left
    // out, and the negative timestamp is kept.
    EXPECT_EQ(encode(event), ordered_json::parse(R"({"type":"RRWebMeta","payload":"","timestamp":-5})"));
}

TEST(AcceptorRecordKeys, CodingKeysNameTheWireKeys) {
    using Keys = QuorvaneRuntime::CodingKeys<AgentCoBrowseModel>;
    // The first coding key is the wire text "_source", underscore included.
    EXPECT_EQ(Keys::allCases().front().stringValue(), "_source");
    EXPECT_TRUE(Keys::fromString("_source").has_value());
    // fromString matches exactly: no underscore is added, and trailing space is neither trimmed
    // nor ignored.
    EXPECT_FALSE(Keys::fromString("source").has_value());
    EXPECT_FALSE(Keys::fromString("coBrowseId ").has_value());
    // These keys are string-only, so lookup by integer and intValue both yield nothing.
    EXPECT_FALSE(Keys::fromInt(0).has_value());
    EXPECT_FALSE(Keys::allCases().front().intValue().has_value());

    using AudioKeys = QuorvaneRuntime::CodingKeys<CoBrowseRawAudioChunkEvent>;
    // The wire key "if" is matched as written, with no prefix.
    EXPECT_TRUE(AudioKeys::fromString("if").has_value());
    EXPECT_FALSE(AudioKeys::fromString("_if").has_value());
}

template <typename Enum>
void expectCasesAsTabled(const std::string& name) {
    // A function-local static exists once per Enum instantiation, so each enumeration's check
    // reads the fixture once.
    static const ordered_json tables = acceptortests::loadFixture("enums.json");
    const auto& tabled = tables.at(name);
    const auto cases = QuorvaneRuntime::allCases<Enum>();
    // The counts are asserted first so that the loop never indexes past the shorter list.
    ASSERT_EQ(cases.size(), tabled.size()) << name;
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const std::string wire = tabled.at(index).at("wire");
        // Each case index must line up with the fixture row, so declaration order is checked as
        // well as the texts. The same wire text must also parse back through fromString and
        // through the hub argument decoder.
        EXPECT_EQ(QuorvaneRuntime::toString(cases[index]), wire) << name << " case " << index;
        EXPECT_EQ(QuorvaneRuntime::fromString<Enum>(wire), cases[index]) << name << " " << wire;
        auto decoded = QuorvaneRuntime::decodeHubArgument<Enum>(json(wire));
        ASSERT_TRUE(decoded.has_value()) << wire;
        EXPECT_EQ(*decoded, cases[index]);
    }
}

TEST(AcceptorEnumerations, CasesAndWireTextsFollowTheTablesInOrder) {
    // Five enumerations, each looked up in the fixture under its type name.
    expectCasesAsTabled<CustomerTabStateSourceEvent>("CustomerTabStateSourceEvent");
    expectCasesAsTabled<EventType>("EventType");
    expectCasesAsTabled<AgentCoBrowseStateSourceEvent>("AgentCoBrowseStateSourceEvent");
    expectCasesAsTabled<CoBrowseWindowStateSourceEvent>("CoBrowseWindowStateSourceEvent");
    expectCasesAsTabled<MeetingStateSourceEvent>("MeetingStateSourceEvent");
}

}  // namespace

// A call room's address lets whoever holds it join the call: it travels on the wire like any
// field, but a record's text (what log lines show) never holds it.
template <typename T>
void expectAddressWrittenButNotShown(T value, const std::string& key, const std::string& address) {
    // This helper runs for several record types, so the trace adds the coder's record name to any
    // failure.
    SCOPED_TRACE(QuorvaneRuntime::coding::Coder<T>::name());
    EXPECT_EQ(encode(value)[key], address);
    auto text = QuorvaneRuntime::describe(value);
    EXPECT_EQ(text.find(address), std::string::npos) << text;
    // describe must show the key followed by ": <redacted>" in place of the value.
    EXPECT_NE(text.find(key + ": <redacted>"), std::string::npos) << text;
}

TEST(AcceptorRecordDescription, CallAddressesAreWrittenButNeverShown) {
    const std::string address = "https://call.example.org/room-1";
    // Each record is default-constructed with only its address set, so any occurrence of the
    // address in the text can only come from that field.
    CoBrowseMirrorModel mirror;
    mirror.webRTCURL = address;
    expectAddressWrittenButNotShown(mirror, "webRTCURL", address);
    AgentCoBrowseModel agentSide;
    agentSide.webRTCURL = address;
    expectAddressWrittenButNotShown(agentSide, "webRTCURL", address);
    CoBrowseWindowModel window;
    window.webRTCURL = address;
    expectAddressWrittenButNotShown(window, "webRTCURL", address);
    CoBrowseModel coBrowse;
    coBrowse.webRTCURL = address;
    expectAddressWrittenButNotShown(coBrowse, "webRTCURL", address);
    MeetingEntity meeting;
    meeting.rtcUrl = address;
    expectAddressWrittenButNotShown(meeting, "rtcUrl", address);

    // Nested, as the pushed tab state that the SDK logs holds them.
    CustomerTabModel tab;
    // Redaction must reach nested records, while the encoded outer record still carries the nested
    // address.
    tab.coBrowseMirror = mirror;
    tab.meeting = meeting;
    EXPECT_EQ(QuorvaneRuntime::describe(tab).find(address), std::string::npos) << QuorvaneRuntime::describe(tab);
    EXPECT_EQ(encode(tab)["coBrowseMirror"]["webRTCURL"], address);
}
