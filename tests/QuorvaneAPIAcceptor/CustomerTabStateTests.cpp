/*
 * Tests how CustomerTabModel decodes and encodes its source event and its meeting dates.
 * `decodeState` builds a minimal hub argument around one sourceEvent value and decodes it the way
 * pushed hub state is decoded. The tests check the integer code table, every kind of refused
 * value, the two decode roads (decodeHubArgument for the hub, CodableHelper for REST) and the date
 * forms each road accepts and writes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "QuorvaneAPIAcceptor/Models/CustomerTabModel.h"
#include "QuorvaneAPIAcceptor/QuorvaneAPIAcceptorAPI.h"
#include "runtime/HubCoding.h"
#include "tests/QuorvaneAPIAcceptor/AcceptorRecords.h"

// The customer tab's state as the SDK core reads it from "stateUpdated": its source event as a
// wire text or an integer code, and its dates in the hub's number form or as ISO 8601 text.

namespace {

using namespace QuorvaneAPIAcceptor;
using nlohmann::json;
using Kind = QuorvaneRuntime::DecodingError::Kind;
using Source = CustomerTabStateSourceEvent;

// Only `eventsEnabled` is added, so whether decoding succeeds or fails depends on `sourceEvent`
// alone, and any error points at that path.
std::expected<CustomerTabModel, QuorvaneRuntime::DecodingError> decodeState(const json& sourceEvent) {
    return QuorvaneRuntime::decodeHubArgument<CustomerTabModel>(
        json{{"sourceEvent", sourceEvent}, {"eventsEnabled", true}});
}

struct CodeCase {
    std::int64_t code;
    Source expected;
};

// Several codes map to the same case. For example, 11 and 99 both give participantUpdated, and 18,
// 106 and 199 all give meetingInvitationReceived.
TEST(CustomerTabStateSourceEvent, ReadsEveryIntegerCodeOfEachCase) {
    const CodeCase cases[] = {
        {-1, Source::tabSwitch},
        {0, Source::tabOpen},
        {10, Source::customerDisconnected},
        {11, Source::participantUpdated},
        {99, Source::participantUpdated},
        {14, Source::coBrowseInvitationAccepted},
        {102, Source::coBrowseInvitationAccepted},
        {15, Source::coBrowseEnded},
        {103, Source::coBrowseEnded},
        {16, Source::coBrowseRequestPositionUpdated},
        {104, Source::coBrowseRequestPositionUpdated},
        {18, Source::meetingInvitationReceived},
        {106, Source::meetingInvitationReceived},
        {199, Source::meetingInvitationReceived},
        {21, Source::meetingLeft},
        {109, Source::meetingLeft},
        {202, Source::meetingLeft},
    };
    for (const auto& [code, expected] : cases) {
        auto state = decodeState(code);
        ASSERT_TRUE(state.has_value()) << code << ": " << state.error().description();
        EXPECT_EQ(state->sourceEvent, expected) << code;
        // Written back always as the wire text, never as a code.
        auto written = QuorvaneRuntime::encodeHubArgument(*state);
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(written->at("sourceEvent"), QuorvaneRuntime::toString(expected)) << code;
    }
}

TEST(CustomerTabStateSourceEvent, MapsTheWholeCodeRangeByPosition) {
    const auto cases = QuorvaneRuntime::allCases<Source>();
    ASSERT_EQ(cases.size(), 23u);
    // Sweeps past both ends of the code ranges, from -5 to 210, so the gaps between the ranges are
    // covered too.
    for (std::int64_t code = -5; code <= 210; ++code) {
        std::optional<std::size_t> position;
        // Each range maps onto positions in `allCases`. Codes -1…21 give 0…22 (21 gives 22). Codes
        // 99…109 give 12…22 (99 gives 12). Codes 199…202 give 19…22 (199 gives 19).
        if (code >= -1 && code <= 21) position = static_cast<std::size_t>(code + 1);
        if (code >= 99 && code <= 109) position = static_cast<std::size_t>(code - 87);
        if (code >= 199 && code <= 202) position = static_cast<std::size_t>(code - 180);
        auto state = decodeState(code);
        if (position) {
            ASSERT_TRUE(state.has_value()) << code;
            EXPECT_EQ(state->sourceEvent, cases[*position]) << code;
        } else {
            ASSERT_FALSE(state.has_value()) << code;
            EXPECT_EQ(state.error().kind, Kind::dataCorrupted) << code;
            // A number that maps to no case fails as dataCorrupted, and the error points at
            // "sourceEvent".
            EXPECT_EQ(QuorvaneRuntime::codingPathText(state.error().codingPath), "sourceEvent");
        }
    }
}

struct RefusedCase {
    std::string title;
    json value;
    Kind kind;
};

TEST(CustomerTabStateSourceEvent, RefusesNeighboursOfTheCodesAndOtherValues) {
    // Each number sits one step outside a range edge, or is an extreme 64-bit value. A number or
    // text that names no case gives dataCorrupted, any other JSON type gives typeMismatch, and
    // null gives valueNotFound.
    const RefusedCase cases[] = {
        {"-2", -2, Kind::dataCorrupted},
        {"22", 22, Kind::dataCorrupted},
        {"98", 98, Kind::dataCorrupted},
        {"110", 110, Kind::dataCorrupted},
        {"198", 198, Kind::dataCorrupted},
        {"203", 203, Kind::dataCorrupted},
        {"largest 64-bit integer", std::numeric_limits<std::int64_t>::max(), Kind::dataCorrupted},
        {"smallest 64-bit integer", std::numeric_limits<std::int64_t>::min(), Kind::dataCorrupted},
        {"beyond 64 bits", std::numeric_limits<std::uint64_t>::max(), Kind::dataCorrupted},
        {"fraction", 15.5, Kind::dataCorrupted},
        {"text of a code", "15", Kind::dataCorrupted},
        {"case name as text", "coBrowseEnded", Kind::dataCorrupted},
        {"wire text with trailing blank", "CoBrowseEnded ", Kind::dataCorrupted},
        {"Boolean", true, Kind::typeMismatch},
        {"array", json::array({15}), Kind::typeMismatch},
        {"object", json::object(), Kind::typeMismatch},
        {"null", nullptr, Kind::valueNotFound},
    };
    for (const auto& [title, value, kind] : cases) {
        auto state = decodeState(value);
        ASSERT_FALSE(state.has_value()) << title;
        EXPECT_EQ(QuorvaneRuntime::toString(state.error().kind), QuorvaneRuntime::toString(kind)) << title;
        EXPECT_EQ(QuorvaneRuntime::codingPathText(state.error().codingPath), "sourceEvent") << title;
    }
}

// The hub road accepts the wire text, and the REST road accepts the integer code; both give the
// same case.
TEST(CustomerTabStateSourceEvent, ReadsWireTextsOnBothRoads) {
    auto hub = decodeState("CoBrowseInvitationAccepted");
    ASSERT_TRUE(hub.has_value());
    EXPECT_EQ(hub->sourceEvent, Source::coBrowseInvitationAccepted);

    auto rest = CodableHelper::decode<CustomerTabModel>(R"({"sourceEvent":102,"eventsEnabled":false})");
    ASSERT_TRUE(rest.has_value());
    EXPECT_EQ(rest->sourceEvent, Source::coBrowseInvitationAccepted);
}

// The meeting inside a pushed state, with its dates once as hub numbers and once as ISO text.
json stateWithMeetingDates(const json& created, const json& declined) {
    // A JSON Patch "add" operation inserts the two dates, so each test supplies them in whatever
    // JSON form it checks (number or text).
    return json::parse(R"({
        "sourceEvent": "CoBrowseInvitation",
        "eventsEnabled": true,
        "coBrowseInvitation": {"coBrowseId": "cb-1", "agentName": "Ada", "agentId": "a-1"},
        "coBrowseRequestQueuePosition": 3,
        "meeting": {
            "organisationId": "org", "rtcUrl": "https://rtc.example.org/m",
            "invitations": [{"id": "i", "name": "n", "type": "Customer"}]
        }
    })")
        .patch(json::array({
            {{"op", "add"}, {"path", "/meeting/dateCreated"}, {"value", created}},
            {{"op", "add"}, {"path", "/meeting/invitations/0/dateDeclined"}, {"value", declined}},
        }));
}

TEST(CustomerTabModelOnTheHub, ReadsDatesAsNumbersOrAsIsoText) {
    // 2024-03-05T10:20:30.123Z is 731 326 830.123 s after 2001-01-01T00:00:00Z.
    auto fromNumbers = QuorvaneRuntime::decodeHubArgument<CustomerTabModel>(stateWithMeetingDates(731326830.123, 0));
    ASSERT_TRUE(fromNumbers.has_value()) << fromNumbers.error().description();
    auto fromTexts = QuorvaneRuntime::decodeHubArgument<CustomerTabModel>(
        stateWithMeetingDates("2024-03-05T10:20:30.123Z", "2001-01-01"));
    ASSERT_TRUE(fromTexts.has_value()) << fromTexts.error().description();
    // Equal models show that the number 0 and the date-only text for the reference date decode to
    // the same date, and that the fractional seconds match the ISO milliseconds.
    EXPECT_EQ(*fromNumbers, *fromTexts);

    // What the SDK core reads survives a meeting date sent as text.
    ASSERT_TRUE(fromTexts->coBrowseInvitation.has_value());
    EXPECT_EQ(fromTexts->coBrowseInvitation->coBrowseId, "cb-1");
    EXPECT_EQ(fromTexts->coBrowseRequestQueuePosition, 3);
    EXPECT_EQ(fromTexts->meeting->dateCreated, QuorvanePlatform::Date::fromMillisecondsSince1970(1709634030123));
}

TEST(CustomerTabModelOnTheHub, WritesDatesAsSecondsSinceReferenceDate) {
    auto state = QuorvaneRuntime::decodeHubArgument<CustomerTabModel>(
        stateWithMeetingDates("2024-03-05T10:20:30.123Z", "2001-01-01T00:00:01Z"));
    ASSERT_TRUE(state.has_value());
    auto written = QuorvaneRuntime::encodeHubArgument(*state);
    ASSERT_TRUE(written.has_value());
    // The hub writes dates back as seconds since its reference date. A value one second after it,
    // read from text, is written as 1.0.
    EXPECT_DOUBLE_EQ(written->at("meeting").at("dateCreated").get<double>(), 731326830.123);
    EXPECT_DOUBLE_EQ(written->at("meeting").at("invitations").at(0).at("dateDeclined").get<double>(), 1.0);
}

// Full text with milliseconds, text without a fraction, and date-only text all decode. REST always
// writes them back with three-digit milliseconds and a Z; a date-only value becomes midnight.
TEST(CustomerTabModelOnTheRest, ReadsTheThreeTextFormsAndWritesMilliseconds) {
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-05T10:20:30.123Z", "2024-03-05T10:20:30.123Z"},
        {"2024-03-05T10:20:30Z", "2024-03-05T10:20:30.000Z"},
        {"2024-03-05", "2024-03-05T00:00:00.000Z"},
    };
    for (const auto& [read, written] : cases) {
        // The same text feeds both dates, so both are checked against the same expected output.
        auto state = CodableHelper::decode<CustomerTabModel>(stateWithMeetingDates(read, read).dump());
        ASSERT_TRUE(state.has_value()) << read;
        auto bytes = CodableHelper::encode(*state);
        ASSERT_TRUE(bytes.has_value());
        auto document = json::parse(bytes->begin(), bytes->end());
        EXPECT_EQ(document.at("meeting").at("dateCreated"), written);
        EXPECT_EQ(document.at("meeting").at("invitations").at(0).at("dateDeclined"), written);
    }
}

// Either the mirror or the ongoing id can be present without the other. The mirror's dateAccepted
// is plain text, so any string is accepted and kept as sent.
TEST(CustomerTabModel, MirrorAndOngoingIdAreIndependentAndDateAcceptedIsKeptAsText) {
    auto mirrorOnly = QuorvaneRuntime::decodeHubArgument<CustomerTabModel>(json::parse(R"({
        "sourceEvent": "CoBrowseInvitationAccepted", "eventsEnabled": true,
        "coBrowseMirror": {"coBrowseId": "cb", "agentName": "Ada", "agentId": "a", "webRTCURL": "u",
                           "dateAccepted": "not a date, kept as is"}})"));
    ASSERT_TRUE(mirrorOnly.has_value());
    EXPECT_FALSE(mirrorOnly->ongoingCoBrowseId.has_value());
    EXPECT_EQ(mirrorOnly->coBrowseMirror->dateAccepted, "not a date, kept as is");

    auto idOnly = QuorvaneRuntime::decodeHubArgument<CustomerTabModel>(
        json::parse(R"({"sourceEvent": 15, "eventsEnabled": false, "ongoingCoBrowseId": "cb"})"));
    ASSERT_TRUE(idOnly.has_value());
    EXPECT_FALSE(idOnly->coBrowseMirror.has_value());
    EXPECT_EQ(idOnly->ongoingCoBrowseId, "cb");
}

}  // namespace
