/*
 * Runs per-record edge cases written as three tables of record name and JSON text. The tables
 * cover what a document reads as and writes back as, which failure kind and coding path a bad
 * document gives, and whether two documents read as equal values with equal hashes. A registry
 * built from AllRecords maps each record's type name to its read-and-write and compare functions,
 * so a row names its record as a string and reaches the matching template instantiation at run
 * time. Plain tests at the end cover NaN equality, non-finite numbers on encoding, and update
 * requests writing only present fields.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "QuorvaneAPIAccess/QuorvaneAPIAccessAPI.h"
#include "tests/QuorvaneAPIAccess/AccessRecords.h"

// The edge cases that matter per record, as tables over the record's name: what a document
// reads as and is written back as, which failure it gives and where, and which documents read
// as equal values.

namespace {

using nlohmann::ordered_json;
using QuorvaneAPIAccess::CodableHelper;
using Kind = QuorvaneRuntime::DecodingError::Kind;
using namespace QuorvaneAPIAccess;

// What one decoding gave: the failure, or the value written back as compact JSON text.
struct Outcome {
    // Set only when decoding fails; written is then empty.
    std::optional<QuorvaneRuntime::DecodingError> failure;
    // Compact JSON of the re-encoded value. When encoding fails, it holds a message beginning
    // "encoding failed:" and failure stays empty, so the caller's text comparison fails and shows
    // the message.
    std::string written;
};

// Decodes, re-encodes, then parses and dumps the bytes so whitespace is normalised while key order
// stays the encoder's. That order follows the record, not the input: LargeMutationsConfig read
// from {"fullSnapshotDebounce":0,"limit":0} writes limit first.
template <typename T>
Outcome readAndWriteBack(const std::string& input) {
    auto decoded = CodableHelper::decode<T>(input);
    if (!decoded) return {decoded.error(), ""};
    auto bytes = CodableHelper::encode(*decoded);
    if (!bytes) return {std::nullopt, "encoding failed: " + bytes.error().description()};
    return {std::nullopt, ordered_json::parse(bytes->begin(), bytes->end()).dump()};
}

// Equal values hash alike; returns whether both documents read as equal values.
template <typename T>
std::optional<bool> readEqual(const std::string& a, const std::string& b) {
    // Returns nullopt when either document fails to read, and also when the two values compare
    // equal but hash differently, so one assertion in the test catches both.
    auto first = CodableHelper::decode<T>(a);
    auto second = CodableHelper::decode<T>(b);
    if (!first || !second) return std::nullopt;
    const bool equal = *first == *second;
    // Hashes are compared only for equal values; unequal values are allowed to hash alike.
    if (equal && QuorvaneRuntime::hashValue(*first) != QuorvaneRuntime::hashValue(*second)) return std::nullopt;
    return equal;
}

// One pair of plain function pointers per record type, filled with instantiations of the two
// templates above.
struct RecordFunctions {
    Outcome (*read)(const std::string&);
    std::optional<bool> (*equal)(const std::string&, const std::string&);
};

template <typename... Records>
std::map<std::string, RecordFunctions> makeRegistry(accesstests::RecordList<Records...>) {
    // The pack expansion makes one map entry per listed record, keyed by typeName of that record;
    // table rows must use exactly that name.
    return {{std::string(QuorvaneRuntime::typeName<Records>()),
             RecordFunctions{&readAndWriteBack<Records>, &readEqual<Records>}}...};
}

const RecordFunctions& record(const std::string& name) {
    // Built on first use from AllRecords. at() throws std::out_of_range for a name not in the
    // list, so a misspelt record in a table ends that test with an exception.
    static const auto registry = makeRegistry(accesstests::AllRecords{});
    return registry.at(name);
}

// Lets expected texts be spread over lines and spaced freely; parsing into ordered_json keeps
// their key order, so order is still compared.
std::string compact(const std::string& json) { return ordered_json::parse(json).dump(); }

struct ReadCase {
    const char* record;
    const char* input;
    const char* writtenBack;
};

// Parameterised over ReadCase; each row of the instantiation below becomes its own test.
class ReadsAndWritesBack : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadsAndWritesBack, AsExpected) {
    Outcome outcome = record(GetParam().record).read(GetParam().input);
    // The streamed description is evaluated only when the assertion fails, which is when failure
    // holds a value.
    ASSERT_FALSE(outcome.failure.has_value()) << outcome.failure->description();
    EXPECT_EQ(outcome.written, compact(GetParam().writtenBack));
}

// Dates are normalised: "2024-03-05T12:15:30.250+02:00" moves back two hours to
// "2024-03-05T10:15:30.250Z", and a bare "2024-03-05" becomes midnight UTC with .000 milliseconds.
// Numbers follow their field's type, so quality 1 on a double field writes back as 1.0, while the
// integer maxSessions keeps -1 as given. Keys whose spelling differs from a field's, such as
// privacyPolicyUrl and PrivacyPolicyURL, are dropped without failing, so the Organisation row with
// four such keys writes back as {}.
INSTANTIATE_TEST_SUITE_P(
    AccessRecords, ReadsAndWritesBack,
    testing::Values(
        // Present empty nested records, lists and maps stay present; null reads as absent.
        ReadCase{"OrganisationCoBrowseConfig", R"({})", R"({})"},
        ReadCase{"OrganisationCoBrowseConfig", R"({"mirrorPosition":{},"agentClicksSelectors":[]})",
                 R"({"agentClicksSelectors":[],"mirrorPosition":{}})"},
        ReadCase{"OrganisationCoBrowseConfig", R"({"privacyPolicyURL":"not an address"})",
                 R"({"privacyPolicyURL":"not an address"})"},
        ReadCase{"OrganisationScreenRecordingConfig", R"({"contentMasking":null})", R"({})"},
        ReadCase{"OrganisationScreenRecordingConfig", R"({"contentMasking":{"whiteListDeleteSelectors":[]}})",
                 R"({"contentMasking":{"whiteListDeleteSelectors":[]}})"},
        ReadCase{"LargeMutationsConfig", R"({"fullSnapshotDebounce":0,"limit":0})",
                 R"({"limit":0,"fullSnapshotDebounce":0})"},
        ReadCase{"URLOptionsConfig", R"({"quality":1})", R"({"quality":1.0})"},
        ReadCase{"CanvasConfig", R"({"urlOptions":{}})", R"({"urlOptions":{}})"},
        // Dates: with or without milliseconds, bare, or at an offset; always written in UTC with milliseconds.
        ReadCase{"OrganisationSubscriptionConfig",
                 R"({"startDate":"2024-03-05T10:15:30.250Z","resetDate":"2024-03-05T10:15:30Z",
                     "trialStartDate":"2024-03-05","trialEndDate":"2024-03-05T12:15:30.250+02:00"})",
                 R"({"startDate":"2024-03-05T10:15:30.250Z","resetDate":"2024-03-05T10:15:30.000Z",
                     "trialStartDate":"2024-03-05T00:00:00.000Z","trialEndDate":"2024-03-05T10:15:30.250Z"})"},
        ReadCase{"OrganisationDashboardConfig",
                 R"({"isSinglePageApp":true,"meetingsEnabled":false,"subscription":{
                     "startDate":"2024-03-05T10:15:30.250+01:00","trialEndDate":"2024-04-01"}})",
                 R"({"isSinglePageApp":true,"meetingsEnabled":false,"subscription":{
                     "startDate":"2024-03-05T09:15:30.250Z","trialEndDate":"2024-04-01T00:00:00.000Z"}})"},
        // The service's values are carried, never derived.
        ReadCase{"SessionReplayConfig", R"({"maxSessions":10,"totalRecordedSessions":12,"isEnabledAndInLimits":true})",
                 R"({"maxSessions":10,"totalRecordedSessions":12,"isEnabledAndInLimits":true})"},
        ReadCase{"OrganisationDashboardConfig",
                 R"({"isSinglePageApp":true,"meetingsEnabled":false,"sessionReplay":{"maxSessions":-1}})",
                 R"({"isSinglePageApp":true,"meetingsEnabled":false,"sessionReplay":{"maxSessions":-1}})"},
        // Keys of like settings in other records are unknown here and ignored.
        ReadCase{"SessionReplayConfig", R"({"cobrowseReplaysEnabled":true})", R"({})"},
        ReadCase{"OrganisationDashboardConfig",
                 R"({"isSinglePageApp":true,"meetingsEnabled":false,"sessionReplay":{"totalRecordedSessions":3}})",
                 R"({"isSinglePageApp":true,"meetingsEnabled":false,"sessionReplay":{}})"},
        ReadCase{"Organisation",
                 R"({"hasApiIntegration":true,"requestsSupportEmail":"a@example.org","callConfig":{},"logsConfig":{}})",
                 R"({})"},
        ReadCase{"OrganisationSDKConfig",
                 R"({"sdkTheme":"dark","theme":null,"requestSupportComponentsVisible":false,"isSinglePageApp":false,
                     "meetingsEnabled":false})",
                 R"({"requestSupportComponentsVisible":false,"isSinglePageApp":false,"meetingsEnabled":false})"},
        ReadCase{"OrganisationEntity",
                 R"({"hasAPIIntegration":true,"requestSupportEmail":"a@example.org","meta":null,
                     "subscription":{"sessionReplay":{"coBrowseReplaysEnabled":true,"recordedSessions":3}}})",
                 R"({"subscription":{"sessionReplay":{}}})"},
        ReadCase{
            "RawMeta",
            R"({"coBrowse":{},"log":{},"widget":{},"gettingStarted":{},"logsConfig":{"customersWhitelist":["a"]}})",
            R"({"logsConfig":{}})"},
        ReadCase{"UpdateContentMaskingConfig", R"({"whiteListDeleteSelectors":["a"],"enabled":false})",
                 R"({"enabled":false})"},
        ReadCase{"UpdateScreenRecordingConfig", R"({"largeMutations":{"limit":1}})", R"({})"},
        ReadCase{"UpdateCoBrowseConfig", R"({"privacyPolicyUrl":"x","PrivacyPolicyURL":"y"})", R"({})"},
        ReadCase{"UpdateOrganisationConfigRequest", R"({"enableCoBrowseRecordings":true,"coBrowse":null})", R"({})"},
        ReadCase{
            "UpdateOrganisationConfigRequest",
            R"({"enableCobrowseRecordings":false,"quotas":{"maxReplays":0,"trialEndDate":"2024-03-01"},"widget":{}})",
            R"({"widget":{},"quotas":{"maxReplays":0,"trialEndDate":"2024-03-01T00:00:00.000Z"},
                     "enableCobrowseRecordings":false})"},
        // Stored settings keep every field optional, the required ones of the resolved records included.
        ReadCase{"RawLargeMutationsConfig", R"({"limit":5})", R"({"limit":5})"},
        ReadCase{"RawContentMaskingConfig", R"({"enabled":true})", R"({"enabled":true})"},
        // Integer times of a customer are numbers; the device's are dates.
        ReadCase{"Customer", R"({"dateCreated":-5,"isInCallLastUpdated":4102444800000,"isInCall":false})",
                 R"({"dateCreated":-5,"isInCall":false,"isInCallLastUpdated":4102444800000})"},
        ReadCase{"Customer", R"({"customData":{"none":null},"devices":[],"roles":[]})",
                 R"({"roles":[],"devices":[],"customData":{"none":null}})"},
        ReadCase{"CustomerDevice", R"({"dateCreated":"2024-03-05","dateLastUpdated":"2024-03-05T10:15:30Z"})",
                 R"({"dateCreated":"2024-03-05T00:00:00.000Z","dateLastUpdated":"2024-03-05T10:15:30.000Z"})"},
        ReadCase{"CustomerStatusModel", R"({"lastActiveAt":4102444800000})", R"({"lastActiveAt":4102444800000})"},
        ReadCase{"GetCustomers", R"({"pageIndex":-3,"pageSize":0,"filters":[{"value":[]}]})",
                 R"({"pageIndex":-3,"pageSize":0,"filters":[{"value":[]}]})"},
        ReadCase{"GetCustomersResponse", R"({"customers":[],"total":7})", R"({"customers":[],"total":7})"},
        // Any JSON value of a flag is carried as read; only null is absent.
        ReadCase{"Flag", R"({"value":null})", R"({})"}, ReadCase{"Flag", R"({"value":false})", R"({"value":false})"},
        ReadCase{"Flag", R"({"value":0})", R"({"value":0})"}, ReadCase{"Flag", R"({"value":""})", R"({"value":""})"},
        ReadCase{"Flag", R"({"value":[]})", R"({"value":[]})"}, ReadCase{"Flag", R"({"value":{}})", R"({"value":{}})"},
        ReadCase{"MetricRequest", R"({"value":3})", R"({"value":3})"},
        ReadCase{"MetricRequest", R"({"tags":{}})", R"({"tags":{}})"},
        ReadCase{"AgentEntity", R"({"dateDeleted":"2024-03-05","roles":[],"extra":1})",
                 R"({"dateDeleted":"2024-03-05T00:00:00.000Z","roles":[]})"},
        ReadCase{"GetAgents", R"({"pageIndex":0})", R"({"pageIndex":0})"},
        ReadCase{"CustomerExternalDataKeyStatus", R"({"isEnabled":false})", R"({"isEnabled":false})"}));

// Each row names only the first failing field, since decoding stops there.
struct FailCase {
    const char* record;
    const char* input;
    Kind kind;
    const char* path;
};

class FailsToRead : public testing::TestWithParam<FailCase> {};

TEST_P(FailsToRead, WithTheKindAndPathOfTheFirstFailingField) {
    Outcome outcome = record(GetParam().record).read(GetParam().input);
    // On an unexpected success the written text is printed to show what the document read as.
    ASSERT_TRUE(outcome.failure.has_value()) << outcome.written;
    EXPECT_EQ(outcome.failure->kind, GetParam().kind) << outcome.failure->description();
    EXPECT_EQ(QuorvaneRuntime::codingPathText(outcome.failure->codingPath), GetParam().path);
}

// How a value is wrong decides the kind: limit 1.5 is a number but not an integer, so
// dataCorrupted, while "5" for maxReplays is typeMismatch. The same field name can differ by
// record. A customer's dateCreated is an integer, so a date string fails there. A device's
// dateCreated is a date, so 1709633730250 fails inside devices[0]. The CustomerListModel row gives
// the other listed members so that the missing replaysDisabledAt is the one reported.
INSTANTIATE_TEST_SUITE_P(
    AccessRecords, FailsToRead,
    testing::Values(
        FailCase{"OrganisationScreenRecordingConfig", R"({"contentMasking":{"enabled":true}})", Kind::keyNotFound,
                 "contentMasking.whiteListDeleteSelectors"},
        FailCase{"OrganisationScreenRecordingConfig", R"({"largeMutations":{"limit":5}})", Kind::keyNotFound,
                 "largeMutations.fullSnapshotDebounce"},
        FailCase{"OrganisationScreenRecordingConfig", R"({"largeMutations":{"limit":1.5,"fullSnapshotDebounce":1}})",
                 Kind::dataCorrupted, "largeMutations.limit"},
        FailCase{"ContentMaskingConfig", R"({"blockSelectors":["a",1],"whiteListDeleteSelectors":[]})",
                 Kind::typeMismatch, "blockSelectors[1]"},
        FailCase{"OrganisationCoBrowseConfig", R"({"agentClicksSelectors":[null]})", Kind::valueNotFound,
                 "agentClicksSelectors[0]"},
        FailCase{"SessionReplayConfig", R"({"maxLimitReachedAt":1709633730250})", Kind::typeMismatch,
                 "maxLimitReachedAt"},
        FailCase{"Organisation", R"({"isBlocked":"true","name":"fine"})", Kind::typeMismatch, "isBlocked"},
        FailCase{"Organisation", R"({"createdAt":"Tuesday"})", Kind::dataCorrupted, "createdAt"},
        FailCase{"Organisation", R"({"coBrowse":[]})", Kind::typeMismatch, "coBrowse"},
        FailCase{"Organisation", R"({"subscription":{"trialEndDate":"2024-13-45"}})", Kind::dataCorrupted,
                 "subscription.trialEndDate"},
        // Required fields of the views fail in declaration order.
        FailCase{"OrganisationCoBrowseWindowConfig", R"({"meetingsEnabled":true})", Kind::keyNotFound,
                 "isSinglePageApp"},
        FailCase{"OrganisationCoBrowseWindowConfig", R"({})", Kind::keyNotFound, "isSinglePageApp"},
        FailCase{"OrganisationCoBrowseWindowConfig", R"({"isSinglePageApp":null,"meetingsEnabled":true})",
                 Kind::valueNotFound, "isSinglePageApp"},
        FailCase{"OrganisationCoBrowseWindowConfig",
                 R"({"isSinglePageApp":true,"meetingsEnabled":true,"featureFlags":{"x":null}})", Kind::valueNotFound,
                 "featureFlags.x"},
        FailCase{"OrganisationSDKLoaderConfig", R"({"version":3})", Kind::typeMismatch, "version"},
        FailCase{"OrganisationDashboardConfig", R"({"canvasEnabled":true,"meetingsEnabled":true})", Kind::keyNotFound,
                 "isSinglePageApp"},
        FailCase{"OrganisationDashboardConfig",
                 R"({"isSinglePageApp":true,"meetingsEnabled":true,"sessionReplay":{"maxSessions":2.5}})",
                 Kind::dataCorrupted, "sessionReplay.maxSessions"},
        FailCase{"OrganisationDashboardConfig",
                 R"({"isSinglePageApp":true,"meetingsEnabled":true,"subscription":{"startDate":1709633730}})",
                 Kind::typeMismatch, "subscription.startDate"},
        FailCase{"OrganisationDashboardConfig",
                 R"({"isSinglePageApp":true,"meetingsEnabled":true,"subscription":{"resetDate":"Monday"}})",
                 Kind::dataCorrupted, "subscription.resetDate"},
        FailCase{"OrganisationEntity", R"({"isBlocked":"yes"})", Kind::typeMismatch, "isBlocked"},
        FailCase{"OrganisationEntity", R"({"meta":{"callConfig":{"enableAudio":"on"}}})", Kind::typeMismatch,
                 "meta.callConfig.enableAudio"},
        FailCase{"RawMeta", R"({"domainWhitelist":{}})", Kind::typeMismatch, "domainWhitelist"},
        FailCase{"RawMeta", R"({"replaysConfig":{"labels":[{},{"isSystemLabel":"no"}]}})", Kind::typeMismatch,
                 "replaysConfig.labels[1].isSystemLabel"},
        FailCase{"UpdateOrganisationConfigRequest", R"({"quotas":{"maxReplays":"5"}})", Kind::typeMismatch,
                 "quotas.maxReplays"},
        FailCase{"UpdateOrganisationConfigRequest",
                 R"({"screenRecording":{"canvas":{"urlOptions":{"quality":"high"}}}})", Kind::typeMismatch,
                 "screenRecording.canvas.urlOptions.quality"},
        FailCase{"Customer", R"({"dateCreated":"2024-03-05T10:15:30.250Z"})", Kind::typeMismatch, "dateCreated"},
        FailCase{"Customer", R"({"devices":[{"dateCreated":1709633730250}]})", Kind::typeMismatch,
                 "devices[0].dateCreated"},
        FailCase{"Customer", R"({"customData":[]})", Kind::typeMismatch, "customData"},
        FailCase{"CustomerStatusModel", R"({"lastActiveAt":"5"})", Kind::typeMismatch, "lastActiveAt"},
        FailCase{"GetCustomers", R"({"filters":[{"value":[null]}]})", Kind::valueNotFound, "filters[0].value[0]"},
        FailCase{"GetCustomersResponse", R"({"total":1})", Kind::keyNotFound, "customers"},
        FailCase{"GetCustomersResponse", R"({"customers":null,"total":1})", Kind::valueNotFound, "customers"},
        FailCase{"CustomerListModel",
                 R"({"id":"c","externalId":"e","organisationId":"o","activeStatus":"online",
                     "dateCreated":"2024-03-05","dateLastActive":"2024-03-05","dateLastUpdated":"2024-03-05",
                     "lastDeviceId":"d","lastDeviceDomain":"app.example.org","lastDeviceUserAgent":"ua",
                     "isInCall":false,"sessionReplaysCount":1,"coBrowseRecordingsCount":0})",
                 Kind::keyNotFound, "replaysDisabledAt"},
        FailCase{"Flag", R"({"type":1})", Kind::typeMismatch, "type"},
        FailCase{"MetricRequest", R"({"tags":{"a":1}})", Kind::typeMismatch, "tags.a"},
        FailCase{"MetricRequest", R"({"value":2.5})", Kind::dataCorrupted, "value"},
        FailCase{"MetricRequest", R"({"sampleRate":"x"})", Kind::typeMismatch, "sampleRate"},
        FailCase{"AgentEntity", R"({"dateDeleted":"yesterday"})", Kind::dataCorrupted, "dateDeleted"},
        FailCase{"OrganisationSDKConfig", R"([])", Kind::typeMismatch, ""}));

// equal is the expected result of == on the two decoded values.
struct EqualityCase {
    const char* record;
    const char* a;
    const char* b;
    bool equal;
};

// Parameterised over EqualityCase; each row below is run as its own test.
class ComparesAndHashes : public testing::TestWithParam<EqualityCase> {};

TEST_P(ComparesAndHashes, AsTheRecordRulesSay) {
    auto equal = record(GetParam().record).equal(GetParam().a, GetParam().b);
    ASSERT_TRUE(equal.has_value()) << "a document failed to read, or equal values hash apart";
    EXPECT_EQ(*equal, GetParam().equal);
}

// 0 and -0.0 compare equal as numbers, as do 1 and 1.0 as flag values.
// "2024-03-05T12:00:00.000+02:00" equals "2024-03-05T10:00:00.000Z" because both name the same
// instant. The two CustomerListModel documents differ only in a date spelling ("2024-03-05"
// against "2024-03-05T00:00:00Z") and in customData member order, so they are equal. Each equal
// pair must also hash alike, which readEqual checks.
INSTANTIATE_TEST_SUITE_P(
    AccessRecords, ComparesAndHashes,
    testing::Values(
        // Absent differs from present-but-empty, and from false.
        EqualityCase{"OrganisationCoBrowseConfig", R"({"mirrorPosition":{}})", R"({})", false},
        EqualityCase{"OrganisationCoBrowseConfig", R"({"agentClicksSelectors":[]})", R"({})", false},
        EqualityCase{"CanvasConfig", R"({"urlOptions":{}})", R"({})", false},
        EqualityCase{"OrganisationSDKLoaderConfig", R"({"isBlocked":false})", R"({})", false},
        EqualityCase{"Organisation", R"({"domainWhitelist":[]})", R"({})", false},
        EqualityCase{"RawMeta", R"({"replaysConfig":{}})", R"({})", false},
        EqualityCase{"UpdateOrganisationConfigRequest", R"({"widget":{}})", R"({})", false},
        EqualityCase{"CustomerExternalData", R"({"externalId":"u","customData":{}})", R"({"externalId":"u"})", false},
        EqualityCase{"Flag", R"({"value":null})", R"({})", true},
        // Maps compare whatever their member order; lists keep theirs.
        EqualityCase{"OrganisationCoBrowseWindowConfig",
                     R"({"isSinglePageApp":true,"meetingsEnabled":true,"featureFlags":{"a":{"value":1},"b":{}}})",
                     R"({"isSinglePageApp":true,"meetingsEnabled":true,"featureFlags":{"b":{},"a":{"value":1}}})",
                     true},
        EqualityCase{"MetricRequest", R"({"tags":{"a":"1","b":"2"}})", R"({"tags":{"b":"2","a":"1"}})", true},
        EqualityCase{"Customer", R"({"customData":{"a":1,"b":[true]}})", R"({"customData":{"b":[true],"a":1}})", true},
        EqualityCase{"CustomerListModel",
                     R"({"id":"c","externalId":"e","organisationId":"o","activeStatus":"online",
                         "replaysDisabledAt":"2024-03-05","dateCreated":"2024-03-05","dateLastActive":"2024-03-05",
                         "dateLastUpdated":"2024-03-05","lastDeviceId":"d","lastDeviceDomain":"x","lastDeviceUserAgent":"ua",
                         "isInCall":false,"sessionReplaysCount":1,"coBrowseRecordingsCount":0,"customData":{"a":1,"b":2}})",
                     R"({"id":"c","externalId":"e","organisationId":"o","activeStatus":"online",
                         "replaysDisabledAt":"2024-03-05T00:00:00Z","dateCreated":"2024-03-05","dateLastActive":"2024-03-05",
                         "dateLastUpdated":"2024-03-05","lastDeviceId":"d","lastDeviceDomain":"x","lastDeviceUserAgent":"ua",
                         "isInCall":false,"sessionReplaysCount":1,"coBrowseRecordingsCount":0,"customData":{"b":2,"a":1}})",
                     true},
        EqualityCase{"Customer", R"({"roles":["a","b"]})", R"({"roles":["b","a"]})", false},
        EqualityCase{"Customer", R"({"devices":[{"id":"1"},{"id":"2"}]})", R"({"devices":[{"id":"2"},{"id":"1"}]})",
                     false},
        EqualityCase{"RawSessionReplayConfig", R"({"labels":[{"id":"1"},{"id":"2"}]})",
                     R"({"labels":[{"id":"2"},{"id":"1"}]})", false},
        EqualityCase{"QueryFilter", R"({"value":[{"label":"a"},{"label":"b"}]})",
                     R"({"value":[{"label":"b"},{"label":"a"}]})", false},
        // Numbers by value, dates as points in time.
        EqualityCase{"RawUrlOptionsConfig", R"({"quality":0})", R"({"quality":-0.0})", true},
        EqualityCase{"UpdateURLOptionsConfig", R"({"quality":0.0})", R"({"quality":-0.0})", true},
        EqualityCase{"MetricRequest", R"({"sampleRate":0.0})", R"({"sampleRate":-0.0})", true},
        EqualityCase{"Flag", R"({"value":1})", R"({"value":1.0})", true},
        EqualityCase{"CustomerDevice", R"({"dateCreated":"2024-03-05T10:15:30Z"})",
                     R"({"dateCreated":"2024-03-05T10:15:30.000Z"})", true},
        EqualityCase{"OrganisationSubscriptionConfig", R"({"trialEndDate":"2024-03-05T12:00:00.000+02:00"})",
                     R"({"trialEndDate":"2024-03-05T10:00:00.000Z"})", true},
        // One field deep inside decides.
        EqualityCase{"OrganisationEntity", R"({"subscription":{"sessionReplay":{"totalRecordedSessions":1}}})",
                     R"({"subscription":{"sessionReplay":{"totalRecordedSessions":2}}})", false},
        EqualityCase{"OrganisationEntity", R"({})", R"({})", true}));

TEST(AccessRecordEquality, NotANumberEqualsNothingItselfIncluded) {
    // Designated initialisers must follow the declaration order of value, tags and sampleRate.
    MetricRequest request{
        .value = std::nullopt, .tags = std::nullopt, .sampleRate = std::numeric_limits<double>::quiet_NaN()};
    // A NaN field makes the record unequal even to itself, as NaN compares unequal to every
    // double.
    EXPECT_FALSE(request == request);
}

TEST(AccessRecordEncoding, NonFiniteNumbersFailTheWholeRecordAtTheirPath) {
    MetricRequest metric{.value = 1, .tags = std::nullopt, .sampleRate = std::numeric_limits<double>::infinity()};
    // Encoding stops at the first non-finite number and reports its path, here the top-level
    // sampleRate.
    auto written = CodableHelper::encode(metric);
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(QuorvaneRuntime::codingPathText(written.error().codingPath), "sampleRate");

    // Decoding first makes the nested screenRecording, canvas and urlOptions present, so the
    // assignment below has optionals to reach through.
    auto request = CodableHelper::decode<UpdateOrganisationConfigRequest>(
        R"({"screenRecording":{"canvas":{"urlOptions":{"quality":0.5}}}})");
    ASSERT_TRUE(request.has_value());
    request->screenRecording->canvas->urlOptions->quality = std::nan("");
    written = CodableHelper::encode(*request);
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(QuorvaneRuntime::codingPathText(written.error().codingPath), "screenRecording.canvas.urlOptions.quality");

    // The empty urlOptions object reads as present with quality absent, which gives the assignment
    // a target. Even this stored record, whose fields are all optional, fails to encode negative
    // infinity.
    auto stored = CodableHelper::decode<RawScreenRecordingConfig>(R"({"canvas":{"urlOptions":{}}})");
    ASSERT_TRUE(stored.has_value());
    stored->canvas->urlOptions->quality = -std::numeric_limits<double>::infinity();
    EXPECT_FALSE(CodableHelper::encode(*stored).has_value());
}

TEST(AccessRecordEncoding, UpdateRequestsWriteOnlyTheFieldsThatArePresent) {
    // Only enableAudio is set, so the written object has that one key.
    UpdateCoBrowseConfig update{};
    update.enableAudio = false;
    auto written = CodableHelper::encode(update);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(ordered_json::parse(written->begin(), written->end()).dump(), R"({"enableAudio":false})");

    UpdateOrganisationConfigRequest request{};
    request.quotas = UpdateOrganisationQuotasConfig{};
    // Zero is a present value and is written; only absent fields are left out.
    request.quotas->maxReplays = 0;
    written = CodableHelper::encode(request);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(ordered_json::parse(written->begin(), written->end()).dump(), R"({"quotas":{"maxReplays":0}})");
}

}  // namespace
