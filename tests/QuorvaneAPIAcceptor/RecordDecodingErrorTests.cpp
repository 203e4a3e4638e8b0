/*
 * Runs one parameterized test per entry of a table of decoding failures for the acceptor's
 * records. errorCase<T> fills each entry with the record's type name, which is also its key in the
 * examples fixture, and with a pointer to decodingError<T>, so the non-template ErrorCase can
 * decode any record type through either road. FailsWithKindAndPath looks up the named base
 * document in the fixture that examples() loads once, confirms that the unchanged base decodes,
 * then decodes the patched copy and compares the error's kind and coding path with the entry.
 * INSTANTIATE_TEST_SUITE_P names each generated test after the entry's title.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "QuorvaneAPIAcceptor/QuorvaneAPIAcceptorAPI.h"
#include "runtime/HubCoding.h"
#include "tests/QuorvaneAPIAcceptor/AcceptorRecords.h"

// Each case takes a valid fixture document, changes one thing with a JSON patch and checks the
// exact decoding error: its kind and the key path to the failing value.

namespace {

using namespace QuorvaneAPIAcceptor;
using nlohmann::ordered_json;
using Kind = QuorvaneRuntime::DecodingError::Kind;

// Selects the decoder under test. errorCase defaults to rest, so only entries that pass Road::hub
// use the hub decoder.
enum class Road { rest, hub };

// Returns the error, not the value. nullopt means the document decoded, so callers test
// has_value() for failure.
template <typename T>
std::optional<QuorvaneRuntime::DecodingError> decodingError(const ordered_json& document, Road road) {
    if (road == Road::hub) {
        // The hub road decodes straight from the JSON value, with no text step.
        auto value = QuorvaneRuntime::decodeHubArgument<T>(document);
        if (value) return std::nullopt;
        return value.error();
    }
    // The rest road first serializes the document with dump() and then decodes that text with
    // CodableHelper. The same document can therefore behave differently on the two roads.
    auto value = CodableHelper::decode<T>(document.dump());
    if (value) return std::nullopt;
    return value.error();
}

// One row of the table, plain data that gtest copies into its parameter list.
struct ErrorCase {
    std::string title;
    // The key into examples(). errorCase sets it from typeName<T>(), so it must match how the
    // fixture names each record.
    std::string record;
    // A type-erased decoder. errorCase always stores decodingError<T> for the record's own T.
    std::optional<QuorvaneRuntime::DecodingError> (*decode)(const ordered_json&, Road);
    const char* base;  // "full" or "required"
    // A JSON Patch document as text: an array of operations such as remove, replace, add or move.
    // It is parsed only when the test runs.
    const char* patch;
    Road road;
    // The expected kind, compared by its toString text in the test.
    Kind kind;
    // The expected coding path in codingPathText form: object keys joined by dots and array
    // indices in brackets. The pointer /participants/1/webRTCTracksMeta/audio/state is written
    // participants[1].webRTCTracksMeta.audio.state, and the empty string stands for the document
    // root.
    std::string path;
};

// gtest calls PrintTo when it prints a parameter, so failure messages show the case title instead
// of a byte dump of the struct.
void PrintTo(const ErrorCase& entry, std::ostream* stream) { *stream << entry.title; }

// Fills an ErrorCase for record T. road defaults to rest, so hub cases must pass Road::hub as the
// last argument.
template <typename T>
ErrorCase errorCase(std::string title, const char* base, const char* patch, Kind kind, std::string path,
                    Road road = Road::rest) {
    // The braced initializer follows ErrorCase's member order, which puts road before kind and
    // path even though the parameters take road last.
    return {std::move(title), std::string(QuorvaneRuntime::typeName<T>()), &decodingError<T>, base, patch, road, kind,
            std::move(path)};
}

// The fixture is loaded on first use and kept for the rest of the run. All cases read it and none
// change it.
const ordered_json& examples() {
    static const ordered_json document = acceptortests::loadFixture("examples.json");
    return document;
}

// Built once. ValuesIn copies the entries when the suite is instantiated.
const std::vector<ErrorCase>& errorCases() {
    static const std::vector<ErrorCase> cases = {
        // A required key missing, at the top and deep inside.
        errorCase<CoBrowseParticipant>("ParticipantWithoutColorIndex", "required",
                                       R"([{"op":"remove","path":"/colorIndex"}])", Kind::keyNotFound, "colorIndex"),
        errorCase<CustomerTabModel>("TrackWithoutStateFailsTheWholeState", "full",
                                    R"([{"op":"remove","path":"/participants/1/webRTCTracksMeta/audio/state"}])",
                                    Kind::keyNotFound, "participants[1].webRTCTracksMeta.audio.state", Road::hub),
        errorCase<CustomerTabModel>("MeetingParticipantWithoutType", "full",
                                    R"([{"op":"remove","path":"/meeting/participants/0/type"}])", Kind::keyNotFound,
                                    "meeting.participants[0].type", Road::hub),
        errorCase<MeetingModel>("MeetingModelWithoutMeeting", "full", R"([{"op":"remove","path":"/meeting"}])",
                                Kind::keyNotFound, "meeting"),
        errorCase<JoinCoBrowseAsVisitor>("VisitorJoinWithoutExternalId", "required",
                                         R"([{"op":"remove","path":"/externalId"}])", Kind::keyNotFound, "externalId"),
        errorCase<StartCoBrowseResponse>("StartResponseWithoutOpenSocketsFlag", "full",
                                         R"([{"op":"remove","path":"/customerHasOpenSockets"}])", Kind::keyNotFound,
                                         "customerHasOpenSockets"),
        errorCase<GetCoBrowseRequestsResponse>("RequestListElementWithoutRequestedAtUrl", "full",
                                               R"([{"op":"remove","path":"/coBrowseRequests/1/requestedAtUrl"}])",
                                               Kind::keyNotFound, "coBrowseRequests[1].requestedAtUrl"),

        // Null where a value is required.
        errorCase<CoBrowseParticipant>("ParticipantIsHostNull", "required",
                                       R"([{"op":"replace","path":"/isHost","value":null}])", Kind::valueNotFound,
                                       "isHost"),
        errorCase<RequestCoBrowseAsVisitorResponse>("VisitorResponseCustomerNull", "required",
                                                    R"([{"op":"replace","path":"/customer","value":null}])",
                                                    Kind::valueNotFound, "customer"),
        errorCase<GetAgentOpenCoBrowsesResponse>("OpenCoBrowsesNull", "required",
                                                 R"([{"op":"replace","path":"/coBrowses","value":null}])",
                                                 Kind::valueNotFound, "coBrowses"),
        errorCase<CustomerEvent>("EventPayloadNull", "required", R"([{"op":"replace","path":"/payload","value":null}])",
                                 Kind::valueNotFound, "payload", Road::hub),
        errorCase<CoBrowseRawAudioChunkEvent>("NullElementInSpeakerList", "full",
                                              R"([{"op":"replace","path":"/sp/1","value":null}])", Kind::valueNotFound,
                                              "sp[1]"),

        // A value of the wrong kind, also in optional fields.
        errorCase<CoBrowseUpdateParticipant>("SwitchGivenAsText", "required",
                                             R"([{"op":"add","path":"/highlightEnabled","value":"true"}])",
                                             Kind::typeMismatch, "highlightEnabled"),
        errorCase<CoBrowseChatMessageEvent>("ChatFileFlagGivenAsText", "required",
                                            R"([{"op":"add","path":"/f","value":"true"}])", Kind::typeMismatch, "f",
                                            Road::hub),
        errorCase<Customer>("CustomerIntegerTimeGivenAsDateText", "full",
                            R"([{"op":"replace","path":"/dateCreated","value":"2024-03-05T10:20:30.123Z"}])",
                            Kind::typeMismatch, "dateCreated"),
        errorCase<SubmitBugRecording>("BugRecordingStartGivenAsDateText", "full",
                                      R"([{"op":"replace","path":"/startTimestamp","value":"2024-03-05T10:20:30Z"}])",
                                      Kind::typeMismatch, "startTimestamp"),
        errorCase<CoBrowseModel>("ZendeskTicketIdGivenAsText", "full",
                                 R"([{"op":"replace","path":"/zendeskIntegration/ticketId","value":"42"}])",
                                 Kind::typeMismatch, "zendeskIntegration.ticketId"),
        errorCase<CoBrowseModel>("HubspotTicketIdGivenAsNumber", "full",
                                 R"([{"op":"replace","path":"/hubspotIntegration/ticketId","value":42}])",
                                 Kind::typeMismatch, "hubspotIntegration.ticketId"),
        errorCase<AudioMetaData>("FilesGivenAsText", "full", R"([{"op":"replace","path":"/files","value":"x"}])",
                                 Kind::typeMismatch, "files"),
        errorCase<AcceptCoBrowseResponse>("WindowFlagGivenAsNumber", "required",
                                          R"([{"op":"replace","path":"/needsCoBrowseWindow","value":0}])",
                                          Kind::typeMismatch, "needsCoBrowseWindow"),
        errorCase<RequestCoBrowseResponse>("LobbyFlagGivenAsText", "required",
                                           R"([{"op":"replace","path":"/needsCoBrowseWindowLobby","value":"true"}])",
                                           Kind::typeMismatch, "needsCoBrowseWindowLobby"),
        errorCase<CoBrowseClickEvent>("CoordinateGivenAsText", "required",
                                      R"([{"op":"replace","path":"/x","value":"12"}])", Kind::typeMismatch, "x",
                                      Road::hub),
        errorCase<CoBrowseHighlightEndEvent>("HighlightIdGivenAsNumber", "required",
                                             R"([{"op":"replace","path":"/i","value":7}])", Kind::typeMismatch, "i",
                                             Road::hub),
        errorCase<StartCoBrowseResponse>("CoBrowseGivenAsText", "full",
                                         R"([{"op":"replace","path":"/coBrowse","value":"x"}])", Kind::typeMismatch,
                                         "coBrowse"),
        errorCase<CancelCoBrowse>("DocumentIsNoObject", "required", R"([{"op":"replace","path":"","value":[]}])",
                                  Kind::typeMismatch, ""),

        // Integers that are not integral or do not fit.
        errorCase<CustomerEvent>("TimestampWithFraction", "required",
                                 R"([{"op":"replace","path":"/timestamp","value":1.5}])", Kind::dataCorrupted,
                                 "timestamp"),
        errorCase<GetCoBrowseRequestsResponse>("TotalWithFraction", "full",
                                               R"([{"op":"replace","path":"/total","value":2.25}])",
                                               Kind::dataCorrupted, "total"),
        errorCase<CoBrowseScrollEvent>("ScrollBeyondSigned64Bits", "required",
                                       R"([{"op":"replace","path":"/n","value":9223372036854775808}])",
                                       Kind::dataCorrupted, "n"),

        // Enumeration texts that name no case, and numbers where only texts are read.
        errorCase<CustomerEvent>("EventTypeInOtherLetterCase", "required",
                                 R"([{"op":"replace","path":"/type","value":"rrwebmeta"}])", Kind::dataCorrupted,
                                 "type"),
        errorCase<CustomerEvent>("EventTypeWithTrailingBlank", "required",
                                 R"([{"op":"replace","path":"/type","value":"RRWebMeta "}])", Kind::dataCorrupted,
                                 "type"),
        errorCase<AgentCoBrowseModel>("AgentSourceWindowOnlyText", "required",
                                      R"([{"op":"replace","path":"/_source","value":"CustomerAccepted"}])",
                                      Kind::dataCorrupted, "_source"),
        errorCase<AgentCoBrowseModel>("AgentSourceCaseName", "required",
                                      R"([{"op":"replace","path":"/_source","value":"customerTabSwitch"}])",
                                      Kind::dataCorrupted, "_source"),
        errorCase<AgentCoBrowseModel>("AgentSourceNumber", "required",
                                      R"([{"op":"replace","path":"/_source","value":3}])", Kind::typeMismatch,
                                      "_source"),
        errorCase<CoBrowseWindowModel>(
            "WindowSourceAgentOnlyText", "required",
            R"([{"op":"replace","path":"/source","value":"CustomerCoBrowseWindowConnected"}])", Kind::dataCorrupted,
            "source"),
        errorCase<MeetingModel>("MeetingSourceLowerCaseFirstLetter", "required",
                                R"([{"op":"replace","path":"/sourceEvent","value":"participantAdded"}])",
                                Kind::dataCorrupted, "sourceEvent"),
        errorCase<MeetingModel>("MeetingSourceNumber", "required",
                                R"([{"op":"replace","path":"/sourceEvent","value":0}])", Kind::typeMismatch,
                                "sourceEvent"),

        // Keys that differ from their field names, and look-alike keys of other records.
        errorCase<AgentCoBrowseModel>("AgentSourceUnderPlainSource", "required",
                                      R"([{"op":"move","from":"/_source","path":"/source"}])", Kind::keyNotFound,
                                      "_source"),
        errorCase<CoBrowseWindowModel>("WindowSourceUnderUnderscoreSource", "required",
                                       R"([{"op":"move","from":"/source","path":"/_source"}])", Kind::keyNotFound,
                                       "source"),
        errorCase<CoBrowseRawAudioChunkEvent>("AudioFlagUnderFieldName", "required",
                                              R"([{"op":"move","from":"/if","path":"/_if"}])", Kind::keyNotFound, "if",
                                              Road::hub),
        errorCase<CancelCoBrowse>("CancelKeyedCoBrowseId", "required",
                                  R"([{"op":"move","from":"/id","path":"/coBrowseId"}])", Kind::keyNotFound, "id"),
        errorCase<AcceptCoBrowse>("AcceptKeyedId", "required", R"([{"op":"move","from":"/coBrowseId","path":"/id"}])",
                                  Kind::keyNotFound, "coBrowseId"),

        // Bytes that are not base64.
        errorCase<CoBrowseRawAudioChunkEvent>("AudioBytesNotBase64", "required",
                                              R"([{"op":"replace","path":"/b","value":"not base64!"}])",
                                              Kind::dataCorrupted, "b"),
        errorCase<CoBrowseRawAudioChunkEvent>("AudioBytesWithoutPadding", "required",
                                              R"([{"op":"replace","path":"/b","value":"AAE"}])", Kind::dataCorrupted,
                                              "b", Road::hub),
        errorCase<CoBrowseRawAudioChunkEvent>("AudioBytesAsArray", "required",
                                              R"([{"op":"replace","path":"/b","value":[0,1]}])", Kind::typeMismatch,
                                              "b"),

        // Dates on the REST road: text only, in one of the three forms.
        errorCase<CoBrowseRequestModel>("RestDateInNoKnownForm", "required",
                                        R"([{"op":"replace","path":"/dateRequested","value":"05/03/2024"}])",
                                        Kind::dataCorrupted, "dateRequested"),
        errorCase<CoBrowseRequestModel>("RestDateAsNumber", "required",
                                        R"([{"op":"replace","path":"/dateRequested","value":731000000}])",
                                        Kind::typeMismatch, "dateRequested"),
        errorCase<Customer>("DeviceDateAsNumber", "full",
                            R"([{"op":"replace","path":"/devices/0/dateCreated","value":5}])", Kind::typeMismatch,
                            "devices[0].dateCreated"),
        errorCase<RequestCoBrowseAsVisitorResponse>(
            "NestedDeviceDateInNoKnownForm", "full",
            R"([{"op":"replace","path":"/customer/devices/1/dateLastUpdated","value":"later"}])", Kind::dataCorrupted,
            "customer.devices[1].dateLastUpdated"),

        // Dates on the hub road: a number or ISO text; anything else still fails.
        errorCase<CustomerTabModel>("HubDateInNoKnownForm", "full",
                                    R"([{"op":"replace","path":"/meeting/invitations/0/dateDeclined","value":"soon"}])",
                                    Kind::dataCorrupted, "meeting.invitations[0].dateDeclined", Road::hub),
        errorCase<CustomerTabModel>("HubDateAsBoolean", "full",
                                    R"([{"op":"replace","path":"/meeting/dateCreated","value":true}])",
                                    Kind::typeMismatch, "meeting.dateCreated", Road::hub),
    };
    // Hands back the static table. ValuesIn below is its only reader.
    return cases;
}

// Parameterized fixture with no state of its own; each test reads everything from its ErrorCase.
class AcceptorRecordDecodingError : public testing::TestWithParam<ErrorCase> {};

TEST_P(AcceptorRecordDecodingError, FailsWithKindAndPath) {
    const ErrorCase& entry = GetParam();
    // at() throws when the record key or base name is missing from the fixture, and gtest reports
    // that as a failure of this case.
    const ordered_json& base = examples().at(entry.record).at(entry.base);
    // Guards against a case passing only because its base already fails. A value here means the
    // unpatched document itself did not decode.
    ASSERT_FALSE(entry.decode(base, entry.road).has_value()) << "the unchanged fixture must decode";

    // patch returns a new document and leaves base, which other cases share, unchanged. It throws
    // if an operation cannot apply, for example removing a key the base lacks.
    ordered_json document = base.patch(ordered_json::parse(entry.patch));
    auto error = entry.decode(document, entry.road);
    // On failure, dumps the patched document, so a patch that still produced valid input is
    // visible.
    ASSERT_TRUE(error.has_value()) << document.dump();
    // Kinds are compared as text so a mismatch prints readable names, and the full error
    // description is added.
    EXPECT_EQ(QuorvaneRuntime::toString(error->kind), QuorvaneRuntime::toString(entry.kind)) << error->description();
    // A right kind reported at the wrong place still fails the case.
    EXPECT_EQ(QuorvaneRuntime::codingPathText(error->codingPath), entry.path);
}

// The name generator uses each title as the test name, so titles must be unique and contain only
// letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Cases, AcceptorRecordDecodingError, testing::ValuesIn(errorCases()),
                         [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.title; });

}  // namespace
