// Every operation of the acceptor client against the independent table in OperationTable.h.

#include <gtest/gtest.h>

#include <set>

#include "QuorvaneAPIAcceptor/APIs/AgentAPI.h"
#include "QuorvaneAPIAcceptor/APIs/AgentDashboardAPI.h"
#include "QuorvaneAPIAcceptor/APIs/AgentHubAPI.h"
#include "QuorvaneAPIAcceptor/APIs/AgentHubClientAPI.h"
#include "QuorvaneAPIAcceptor/APIs/AgentMeetingHubAPI.h"
#include "QuorvaneAPIAcceptor/APIs/AgentMeetingHubClientAPI.h"
#include "QuorvaneAPIAcceptor/APIs/BugRecordingsAPI.h"
#include "QuorvaneAPIAcceptor/APIs/CoBrowseAPI.h"
#include "QuorvaneAPIAcceptor/APIs/CoBrowseAgentAPI.h"
#include "QuorvaneAPIAcceptor/APIs/CoBrowseWindowAPI.h"
#include "QuorvaneAPIAcceptor/APIs/CoBrowseWindowHubAPI.h"
#include "QuorvaneAPIAcceptor/APIs/CoBrowseWindowHubClientAPI.h"
#include "QuorvaneAPIAcceptor/APIs/CoBrowseWindowLobbyAPI.h"
#include "QuorvaneAPIAcceptor/APIs/CoBrowseWindowLobbyHubClientAPI.h"
#include "QuorvaneAPIAcceptor/APIs/CustomerAPI.h"
#include "QuorvaneAPIAcceptor/APIs/CustomerHubAPI.h"
#include "QuorvaneAPIAcceptor/APIs/CustomerHubClientAPI.h"
#include "QuorvaneAPIAcceptor/APIs/CustomerMeetingWindowHubClientAPI.h"
#include "QuorvaneAPIAcceptor/APIs/DashboardAgentHubClientAPI.h"
#include "QuorvaneAPIAcceptor/APIs/SuperAdminAPI.h"
#include "QuorvaneAPIAcceptor/APIs/VisitorAPI.h"
#include "QuorvaneAPIAcceptor/QuorvaneAPIAcceptorAPI.h"
#include "tests/QuorvaneAPIAcceptor/OperationTable.h"
#include "tests/runtime/OperationHarness.h"

using namespace QuorvaneAPIAcceptor;
using operation_harness::CapturingFactory;
using operation_harness::Samples;

namespace {

// Builds the list of operation calls that the table tests drive, one entry per operation, each
// tagged with its group (the API class) and its name. Each entry's trailing arguments say,
// parameter by parameter, whether a value travels in the path, the query, the body or a form part,
// and under which key. For example, customerAddFeedback takes path coBrowseId and body feedback,
// and agentGetFile takes path fileId plus query coBrowseId. Entries with no trailing arguments are
// operations that take no parameters.
const std::vector<operation_harness::Invocation>& invocations() {
    // The list is a function-local static, so it is built once on the first call and all the tests
    // below share it. By group there are 50 REST entries: CustomerAPI 18, AgentAPI 12,
    // AgentDashboardAPI 6, CoBrowseAgentAPI 6 and CoBrowseWindowAPI 3, plus one each from
    // CoBrowseAPI, BugRecordingsAPI, CoBrowseWindowLobbyAPI, VisitorAPI and SuperAdminAPI. The
    // other 93 entries come from the hub classes. The total of 143 is the count that
    // EveryRowHasOneOperationOfItsGroup pins, so adding or removing an entry here means changing
    // that count and the table as well.
    static const std::vector<operation_harness::Invocation> all = {
        OPERATION_INVOCATION(CustomerAPI, customerAcceptCoBrowse, s.body<AcceptCoBrowse>("acceptCoBrowse")),
        OPERATION_INVOCATION(CustomerAPI, customerAddFeedback, s.path("coBrowseId"), s.body<Feedback>("feedback")),
        OPERATION_INVOCATION(CustomerAPI, customerCancelCoBrowseRequest),
        OPERATION_INVOCATION(CustomerAPI, customerDeclineCoBrowse, s.body<DeclineCoBrowse>("declineCoBrowse")),
        OPERATION_INVOCATION(CustomerAPI, customerDeleteFile, s.path("fileId")),
        OPERATION_INVOCATION(CustomerAPI, customerEndCoBrowseAsCustomer),
        OPERATION_INVOCATION(CustomerAPI, customerGetFile, s.path("fileId")),
        OPERATION_INVOCATION(CustomerAPI, customerJoinCoBrowse, s.body<JoinCoBrowse>("joinCoBrowse")),
        OPERATION_INVOCATION(CustomerAPI, customerOnCoBrowseInvitationReceived),
        OPERATION_INVOCATION(CustomerAPI, customerOnFullSnapshotSent),
        OPERATION_INVOCATION(CustomerAPI, customerRequestCoBrowse),
        OPERATION_INVOCATION(CustomerAPI, customerRequestCoBrowseAsVisitor,
                             s.body<RequestCoBrowseAsVisitor>("requestCoBrowseAsVisitor")),
        OPERATION_INVOCATION(CustomerAPI, customerRespondToInvitation, s.path("meetingId"), s.query<bool>("accept")),
        OPERATION_INVOCATION(CustomerAPI, customerSendCoBrowseChatMessage,
                             s.body<CoBrowseChatMessage>("coBrowseChatMessage")),
        OPERATION_INVOCATION(CustomerAPI, customerStopSession),
        OPERATION_INVOCATION(CustomerAPI, customerTabClosed),
        OPERATION_INVOCATION(CustomerAPI, customerUpdateParticipant,
                             s.body<CoBrowseUpdateParticipant>("coBrowseUpdateParticipant")),
        OPERATION_INVOCATION(CustomerAPI, customerUploadFile, s.form("file")),
        OPERATION_INVOCATION(AgentAPI, agentCancelCoBrowseRequest, s.body<CancelCoBrowse>("cancelCoBrowse")),
        OPERATION_INVOCATION(AgentAPI, agentEndCoBrowse, s.body<EndCoBrowse>("endCoBrowse")),
        OPERATION_INVOCATION(AgentAPI, agentGetAgentOpenCoBrowses),
        OPERATION_INVOCATION(AgentAPI, agentGetCoBrowseConnectionData, s.path("coBrowseId")),
        OPERATION_INVOCATION(AgentAPI, agentGetCoBrowseRequests),
        OPERATION_INVOCATION(AgentAPI, agentGetCobrowseAudioMetaData, s.query<std::string>("cobrowseId")),
        OPERATION_INVOCATION(AgentAPI, agentGetCobrowseAudioRecording, s.query<std::string>("cobrowseId"),
                             s.query<std::string>("fileName")),
        OPERATION_INVOCATION(AgentAPI, agentGetFile, s.path("fileId"), s.query<std::string>("coBrowseId")),
        OPERATION_INVOCATION(AgentAPI, agentSendCoBrowseChatMessage,
                             s.body<CoBrowseChatMessage>("coBrowseChatMessage")),
        OPERATION_INVOCATION(AgentAPI, agentSendCoBrowseEmail, s.body<SendCoBrowseEmail>("sendCoBrowseEmail")),
        OPERATION_INVOCATION(AgentAPI, agentStartCoBrowseWithCustomer,
                             s.body<StartCoBrowseWithCustomer>("startCoBrowseWithCustomer")),
        OPERATION_INVOCATION(AgentAPI, agentStartCoBrowseWithVisitor),
        OPERATION_INVOCATION(AgentDashboardAPI, agentDashboardGetMeeting, s.path("meetingId")),
        OPERATION_INVOCATION(AgentDashboardAPI, agentDashboardGetMeetingConnectionData, s.path("meetingId")),
        OPERATION_INVOCATION(AgentDashboardAPI, agentDashboardInviteAgentToMeeting, s.path("meetingId"),
                             s.path("agentId")),
        OPERATION_INVOCATION(AgentDashboardAPI, agentDashboardInviteCustomerToMeeting, s.path("meetingId"),
                             s.path("customerId")),
        OPERATION_INVOCATION(AgentDashboardAPI, agentDashboardRespondToInvitation, s.path("meetingId"),
                             s.query<bool>("accept")),
        OPERATION_INVOCATION(AgentDashboardAPI, agentDashboardStartMeeting),
        OPERATION_INVOCATION(CoBrowseAgentAPI, coBrowseAgentDeleteFile, s.path("fileId")),
        OPERATION_INVOCATION(CoBrowseAgentAPI, coBrowseAgentGetFile, s.path("fileId")),
        OPERATION_INVOCATION(CoBrowseAgentAPI, coBrowseAgentNotifyCustomer, s.body<NotifyCustomer>("notifyCustomer")),
        OPERATION_INVOCATION(CoBrowseAgentAPI, coBrowseAgentOnPaintReceived),
        OPERATION_INVOCATION(CoBrowseAgentAPI, coBrowseAgentUpdateParticipant,
                             s.body<CoBrowseUpdateParticipant>("coBrowseUpdateParticipant")),
        OPERATION_INVOCATION(CoBrowseAgentAPI, coBrowseAgentUploadFile, s.form("file")),
        OPERATION_INVOCATION(CoBrowseAPI, coBrowseGetCoBrowse, s.path("id")),
        OPERATION_INVOCATION(BugRecordingsAPI, bugRecordingsSubmitBugRecording,
                             s.body<SubmitBugRecording>("submitBugRecording")),
        OPERATION_INVOCATION(CoBrowseWindowAPI, coBrowseWindowEndCoBrowse),
        OPERATION_INVOCATION(CoBrowseWindowAPI, coBrowseWindowRegister,
                             s.body<RegisterCoBrowseWindow>("registerCoBrowseWindow")),
        OPERATION_INVOCATION(CoBrowseWindowAPI, coBrowseWindowUpdateParticipant,
                             s.body<CoBrowseUpdateParticipant>("coBrowseUpdateParticipant")),
        OPERATION_INVOCATION(CoBrowseWindowLobbyAPI, coBrowseWindowLobbyRegister,
                             s.body<RegisterCoBrowseWindowLobby>("registerCoBrowseWindowLobby")),
        OPERATION_INVOCATION(VisitorAPI, visitorJoinCoBrowse, s.body<JoinCoBrowseAsVisitor>("joinCoBrowseAsVisitor")),
        OPERATION_INVOCATION(SuperAdminAPI, superAdminKickMobileUsers, s.path("organisationId")),
        OPERATION_INVOCATION(DashboardAgentHubClientAPI, hubsDashboardAgentAgentCancelledCoBrowseRequestHead,
                             s.query<std::string>("customerId")),
        OPERATION_INVOCATION(DashboardAgentHubClientAPI, hubsDashboardAgentCoBrowseRequestTimedOutHead,
                             s.query<std::string>("customerId")),
        OPERATION_INVOCATION(DashboardAgentHubClientAPI, hubsDashboardAgentCoBrowseRequestsUpdatedHead),
        OPERATION_INVOCATION(DashboardAgentHubClientAPI, hubsDashboardAgentCustomerCancelledCoBrowseRequestHead,
                             s.query<std::string>("customerId")),
        OPERATION_INVOCATION(DashboardAgentHubClientAPI, hubsDashboardAgentCustomerCoBrowseEndedHead,
                             s.query<std::string>("customerId")),
        OPERATION_INVOCATION(DashboardAgentHubClientAPI, hubsDashboardAgentCustomerCoBrowseRequestTakenHead,
                             s.query<std::string>("customerId")),
        OPERATION_INVOCATION(DashboardAgentHubClientAPI, hubsDashboardAgentCustomerCoBrowseStartedHead,
                             s.query<std::string>("customerId")),
        OPERATION_INVOCATION(DashboardAgentHubClientAPI, hubsDashboardAgentCustomerCreatedHead,
                             s.query<std::string>("customerId")),
        OPERATION_INVOCATION(DashboardAgentHubClientAPI, hubsDashboardAgentCustomerRequestedCoBrowseHead,
                             s.query<std::string>("customerId")),
        OPERATION_INVOCATION(DashboardAgentHubClientAPI, hubsDashboardAgentCustomerSessionStartedHead,
                             s.query<std::string>("customerId")),
        OPERATION_INVOCATION(DashboardAgentHubClientAPI, hubsDashboardAgentCustomerUpdatedHead,
                             s.query<std::string>("customerId")),
        OPERATION_INVOCATION(DashboardAgentHubClientAPI, hubsDashboardAgentDashboardConfigUpdatedHead),
        OPERATION_INVOCATION(DashboardAgentHubClientAPI, hubsDashboardAgentDemoCustomerRegisteredHead,
                             s.query<std::string>("customerId")),
        OPERATION_INVOCATION(DashboardAgentHubClientAPI, hubsDashboardAgentUiUpdatedHead,
                             s.query<std::string>("newVersion"), s.query<bool>("forceRefresh")),
        OPERATION_INVOCATION(CustomerHubAPI, hubsCustomerActivityPost, s.query<std::int64_t>("timestamp")),
        OPERATION_INVOCATION(CustomerHubAPI, hubsCustomerEventPost, s.body<CustomerEvent>("customerEvent")),
        OPERATION_INVOCATION(CustomerHubAPI, hubsCustomerNavigationPost, s.query<std::string>("url")),
        OPERATION_INVOCATION(CustomerHubAPI, hubsCustomerSendChangeCoBrowseWindowPositionPost,
                             s.query<std::string>("position")),
        OPERATION_INVOCATION(CustomerHubAPI, hubsCustomerSendChatMessagePost,
                             s.body<CoBrowseChatMessageEvent>("coBrowseChatMessageEvent")),
        OPERATION_INVOCATION(CustomerHubAPI, hubsCustomerSendCursorPost,
                             s.body<CoBrowseCursorEvent>("coBrowseCursorEvent")),
        OPERATION_INVOCATION(CustomerHubAPI, hubsCustomerSendCustomerDeniedWebRTCScreenSharePost),
        OPERATION_INVOCATION(CustomerHubAPI, hubsCustomerSendProbePost, s.body<std::string>("body")),
        OPERATION_INVOCATION(CustomerHubAPI, hubsCustomerSendResizeCoBrowseWindowPost, s.query<std::int64_t>("width"),
                             s.query<std::int64_t>("height")),
        OPERATION_INVOCATION(CustomerHubAPI, hubsCustomerSendSystemDeniedWebRTCScreenSharePost),
        OPERATION_INVOCATION(CustomerHubAPI, hubsCustomerSendToggleWebRTCScreenSharePost),
        OPERATION_INVOCATION(CustomerHubClientAPI, hubsCustomerChatMessageHead,
                             s.query<CoBrowseChatMessageEvent>("payload")),
        OPERATION_INVOCATION(CustomerHubClientAPI, hubsCustomerClickHead, s.query<CoBrowseClickEvent>("payload")),
        OPERATION_INVOCATION(CustomerHubClientAPI, hubsCustomerCoBrowseRequestCancelledByAgentHead),
        OPERATION_INVOCATION(CustomerHubClientAPI, hubsCustomerCoBrowseRequestTakenHead),
        OPERATION_INVOCATION(CustomerHubClientAPI, hubsCustomerCursorHead, s.query<CoBrowseCursorEvent>("payload")),
        OPERATION_INVOCATION(CustomerHubClientAPI, hubsCustomerHighlightClearHead,
                             s.query<CoBrowseHighlightClearEvent>("payload")),
        OPERATION_INVOCATION(CustomerHubClientAPI, hubsCustomerHighlightEndHead,
                             s.query<CoBrowseHighlightEndEvent>("payload")),
        OPERATION_INVOCATION(CustomerHubClientAPI, hubsCustomerHighlightHead,
                             s.query<CoBrowseHighlightEvent>("payload")),
        OPERATION_INVOCATION(CustomerHubClientAPI, hubsCustomerKickHead),
        OPERATION_INVOCATION(CustomerHubClientAPI, hubsCustomerMeetingStateUpdatedHead, s.query<MeetingModel>("model")),
        OPERATION_INVOCATION(CustomerHubClientAPI, hubsCustomerProbeHead, s.query<std::string>("probeId")),
        OPERATION_INVOCATION(CustomerHubClientAPI, hubsCustomerReconnectHead, s.query<std::string>("siloId")),
        OPERATION_INVOCATION(CustomerHubClientAPI, hubsCustomerScrollHead, s.query<CoBrowseScrollEvent>("payload")),
        OPERATION_INVOCATION(CustomerHubClientAPI, hubsCustomerSdkConfigUpdatedHead),
        OPERATION_INVOCATION(CustomerHubClientAPI, hubsCustomerSnapshotRequiredHead),
        OPERATION_INVOCATION(CustomerHubClientAPI, hubsCustomerStateUpdatedHead,
                             s.query<CustomerTabModel>("customerTabModel")),
        OPERATION_INVOCATION(CustomerHubClientAPI, hubsCustomerSystemDeniedWebRTCScreenShareHead),
        OPERATION_INVOCATION(CustomerHubClientAPI, hubsCustomerToggleWebRTCScreenShareHead),
        OPERATION_INVOCATION(CustomerHubClientAPI, hubsCustomerUiUpdatedHead, s.query<std::string>("newVersion"),
                             s.query<bool>("forceRefresh")),
        OPERATION_INVOCATION(CustomerMeetingWindowHubClientAPI, hubsCustomerMeetingWindowMeetingStateUpdatedHead,
                             s.query<MeetingModel>("model")),
        OPERATION_INVOCATION(CustomerMeetingWindowHubClientAPI, hubsCustomerMeetingWindowToggleWebRTCScreenShareHead),
        OPERATION_INVOCATION(AgentHubAPI, hubsAgentSendChatMessagePost,
                             s.body<CoBrowseChatMessageEvent>("coBrowseChatMessageEvent")),
        OPERATION_INVOCATION(AgentHubAPI, hubsAgentSendClickPost, s.body<CoBrowseClickEvent>("coBrowseClickEvent")),
        OPERATION_INVOCATION(AgentHubAPI, hubsAgentSendCursorPost, s.body<CoBrowseCursorEvent>("coBrowseCursorEvent")),
        OPERATION_INVOCATION(AgentHubAPI, hubsAgentSendHighlightClearPost,
                             s.body<CoBrowseHighlightClearEvent>("coBrowseHighlightClearEvent")),
        OPERATION_INVOCATION(AgentHubAPI, hubsAgentSendHighlightEndPost,
                             s.body<CoBrowseHighlightEndEvent>("coBrowseHighlightEndEvent")),
        OPERATION_INVOCATION(AgentHubAPI, hubsAgentSendHighlightPost,
                             s.body<CoBrowseHighlightEvent>("coBrowseHighlightEvent")),
        OPERATION_INVOCATION(AgentHubAPI, hubsAgentSendProbePost, s.body<std::string>("body")),
        OPERATION_INVOCATION(AgentHubAPI, hubsAgentSendRawAudioChunkPost,
                             s.body<CoBrowseRawAudioChunkEvent>("coBrowseRawAudioChunkEvent")),
        OPERATION_INVOCATION(AgentHubAPI, hubsAgentSendScrollPost, s.body<CoBrowseScrollEvent>("coBrowseScrollEvent")),
        OPERATION_INVOCATION(AgentHubAPI, hubsAgentSendToggleWebRTCScreenSharePost),
        OPERATION_INVOCATION(AgentHubClientAPI, hubsAgentChatMessageHead, s.query<CoBrowseChatMessageEvent>("payload")),
        OPERATION_INVOCATION(AgentHubClientAPI, hubsAgentCoBrowseStateUpdatedHead,
                             s.query<AgentCoBrowseModel>("agentState")),
        OPERATION_INVOCATION(AgentHubClientAPI, hubsAgentCursorHead, s.query<CoBrowseCursorEvent>("payload")),
        OPERATION_INVOCATION(AgentHubClientAPI, hubsAgentCustomerDeniedWebRTCScreenShareHead),
        OPERATION_INVOCATION(AgentHubClientAPI, hubsAgentCustomerEventHead, s.query<CustomerEvent>("customerEvent")),
        OPERATION_INVOCATION(AgentHubClientAPI, hubsAgentProbeHead, s.query<std::string>("probeId")),
        OPERATION_INVOCATION(AgentHubClientAPI, hubsAgentReconnectHead, s.query<std::string>("customerSiloId")),
        OPERATION_INVOCATION(AgentHubClientAPI, hubsAgentSystemDeniedWebRTCScreenShareHead),
        OPERATION_INVOCATION(AgentMeetingHubAPI, hubsAgentMeetingSendChatMessagePost,
                             s.body<CoBrowseChatMessageEvent>("coBrowseChatMessageEvent")),
        OPERATION_INVOCATION(AgentMeetingHubAPI, hubsAgentMeetingSendClickPost,
                             s.body<CoBrowseClickEvent>("coBrowseClickEvent")),
        OPERATION_INVOCATION(AgentMeetingHubAPI, hubsAgentMeetingSendCursorPost,
                             s.body<CoBrowseCursorEvent>("coBrowseCursorEvent")),
        OPERATION_INVOCATION(AgentMeetingHubAPI, hubsAgentMeetingSendHighlightClearPost,
                             s.body<CoBrowseHighlightClearEvent>("coBrowseHighlightClearEvent")),
        OPERATION_INVOCATION(AgentMeetingHubAPI, hubsAgentMeetingSendHighlightEndPost,
                             s.body<CoBrowseHighlightEndEvent>("coBrowseHighlightEndEvent")),
        OPERATION_INVOCATION(AgentMeetingHubAPI, hubsAgentMeetingSendHighlightPost,
                             s.body<CoBrowseHighlightEvent>("coBrowseHighlightEvent")),
        OPERATION_INVOCATION(AgentMeetingHubAPI, hubsAgentMeetingSendProbePost, s.body<std::string>("body")),
        OPERATION_INVOCATION(AgentMeetingHubAPI, hubsAgentMeetingSendRawAudioChunkPost,
                             s.body<CoBrowseRawAudioChunkEvent>("coBrowseRawAudioChunkEvent")),
        OPERATION_INVOCATION(AgentMeetingHubAPI, hubsAgentMeetingSendScrollPost,
                             s.body<CoBrowseScrollEvent>("coBrowseScrollEvent")),
        OPERATION_INVOCATION(AgentMeetingHubAPI, hubsAgentMeetingSendToggleWebRTCScreenSharePost),
        OPERATION_INVOCATION(AgentMeetingHubClientAPI, hubsAgentMeetingChatMessageHead,
                             s.query<CoBrowseChatMessageEvent>("payload")),
        OPERATION_INVOCATION(AgentMeetingHubClientAPI, hubsAgentMeetingCursorHead,
                             s.query<CoBrowseCursorEvent>("payload")),
        OPERATION_INVOCATION(AgentMeetingHubClientAPI, hubsAgentMeetingCustomerDeniedWebRTCScreenShareHead),
        OPERATION_INVOCATION(AgentMeetingHubClientAPI, hubsAgentMeetingCustomerEventHead,
                             s.query<CustomerEvent>("customerEvent")),
        OPERATION_INVOCATION(AgentMeetingHubClientAPI, hubsAgentMeetingHighlightClearHead,
                             s.query<CoBrowseHighlightClearEvent>("payload")),
        OPERATION_INVOCATION(AgentMeetingHubClientAPI, hubsAgentMeetingHighlightEndHead,
                             s.query<CoBrowseHighlightEndEvent>("payload")),
        OPERATION_INVOCATION(AgentMeetingHubClientAPI, hubsAgentMeetingHighlightHead,
                             s.query<CoBrowseHighlightEvent>("payload")),
        OPERATION_INVOCATION(AgentMeetingHubClientAPI, hubsAgentMeetingMeetingStateUpdatedHead,
                             s.query<MeetingModel>("model")),
        OPERATION_INVOCATION(AgentMeetingHubClientAPI, hubsAgentMeetingProbeHead, s.query<std::string>("probeId")),
        OPERATION_INVOCATION(AgentMeetingHubClientAPI, hubsAgentMeetingReconnectHead,
                             s.query<std::string>("customerSiloId")),
        OPERATION_INVOCATION(AgentMeetingHubClientAPI, hubsAgentMeetingSystemDeniedWebRTCScreenShareHead),
        OPERATION_INVOCATION(CoBrowseWindowHubAPI, hubsCoBrowseWindowSendCustomerDeniedWebRTCScreenSharePost),
        OPERATION_INVOCATION(CoBrowseWindowHubAPI, hubsCoBrowseWindowSendSystemDeniedWebRTCScreenSharePost),
        OPERATION_INVOCATION(CoBrowseWindowHubClientAPI, hubsCoBrowseWindowChangeCoBrowseWindowPositionHead,
                             s.query<std::string>("position")),
        OPERATION_INVOCATION(CoBrowseWindowHubClientAPI, hubsCoBrowseWindowResizeCoBrowseWindowHead,
                             s.query<std::int64_t>("width"), s.query<std::int64_t>("height")),
        OPERATION_INVOCATION(CoBrowseWindowHubClientAPI, hubsCoBrowseWindowStateUpdatedHead,
                             s.query<CoBrowseWindowModel>("coBrowseWindowModel")),
        OPERATION_INVOCATION(CoBrowseWindowHubClientAPI, hubsCoBrowseWindowToggleWebRTCScreenShareHead),
        OPERATION_INVOCATION(CoBrowseWindowLobbyHubClientAPI, hubsCoBrowseWindowLobbyCoBrowseStartedHead,
                             s.query<std::string>("coBrowseId")),
        OPERATION_INVOCATION(CoBrowseWindowLobbyHubClientAPI, hubsCoBrowseWindowLobbyInboundRequestCancelledHead),
    };
    // Callers get a reference to the single static list; no test builds its own copy.
    return all;
}

// Fixture that gives each test a capturing client scope for the acceptor API, rooted at a fixed
// base URL. It also gives short names for that scope's base path and factory, which the harness
// calls and the assertions below need.
class AcceptorOperationTable : public ::testing::Test {
protected:
    // Declared before basePath and factory because members are initialized in declaration order.
    // Both of those references bind into client, so moving this line below them would bind them
    // into an object that is not yet built.
    operation_harness::CapturingClientScope<QuorvaneAPIAcceptorAPI> client{"https://acceptor.example.org/acceptor"};
    // A reference, not a copy, so expected URLs always use the scope's own base path, e.g.
    // basePath + "/hubs/agent/sendClick".
    const std::string& basePath = client.basePath;
    // Dereferences the scope's factory pointer once. The tests read what was actually sent through
    // factory.executor.
    CapturingFactory& factory = *client.factory;
};

}  // namespace

// Checks that the independent table and the invocation list name exactly the same (group, name)
// pairs.
TEST_F(AcceptorOperationTable, EveryRowHasOneOperationOfItsGroup) {
    std::set<std::pair<std::string, std::string>> rows;
    // The pairs go into sets, so order does not matter. A duplicated row would collapse into one
    // pair and lower the size checked below.
    for (const auto& row : acceptortable::rows) rows.emplace(row.group, row.name);
    std::set<std::pair<std::string, std::string>> operations;
    // Built the same way from the invocations, so the two sets compare like for like.
    for (const auto& invocation : invocations()) operations.emplace(invocation.group, invocation.name);
    // Pins the size, so a pair dropped from both sides at once is still caught even though the two
    // sets would stay equal. The streamed text appears only when the check fails.
    EXPECT_EQ(rows.size(), 143u) << "50 REST and 93 hub-contract operations";
    // Fails in either direction. It catches a table row with no invocation, and an invocation the
    // table lacks, such as one filed under the wrong group.
    EXPECT_EQ(operations, rows);
}

// Walks the table and, for each row, hands the harness the row, the whole invocation list, the
// client context's codable helper, the factory and the base path. The harness checks the request
// that the row's builder form prepares.
TEST_F(AcceptorOperationTable, BuilderFormPreparesTheRowsRequest) {
    for (const auto& row : acceptortable::rows) {
        // The boolean passed here is true; the next test repeats the walk with false.
        operation_harness::expectBuilderFormPreparesRow(row, invocations(), clientContext().codableHelper, true,
                                                        factory, basePath);
    }
}

// Same walk as BuilderFormPreparesTheRowsRequest with only the boolean flipped to false, so each
// row is checked under both of the harness's modes.
TEST_F(AcceptorOperationTable, BuilderFormWithEveryOptionalArgumentAbsent) {
    for (const auto& row : acceptortable::rows) {
        operation_harness::expectBuilderFormPreparesRow(row, invocations(), clientContext().codableHelper, false,
                                                        factory, basePath);
    }
}

// Row by row, checks that each operation's completion form sends the request its builder form
// prepares, and that the completion receives the resulting error.
TEST_F(AcceptorOperationTable, CompletionFormSendsWhatItsBuilderFormPreparesAndReportsTheError) {
    // One serial queue serves every row, so completions from different rows are delivered one at a
    // time.
    auto queue = QuorvanePlatform::DispatchQueue::makeSerial("acceptor-operation-table");
    // Set up once, before the loop, so every row's request meets the same refusal. That refusal is
    // what gives each completion an error to report.
    operation_harness::refuseEveryRequest(factory, basePath);
    for (const auto& row : acceptortable::rows) {
        // Looks the invocation up by name alone. This works because every name in the list above
        // is distinct across groups.
        operation_harness::expectCompletionFormSendsItsBuilderForm(
            operation_harness::invocationNamed(invocations(), row.name), clientContext().codableHelper, factory, queue);
    }
}

namespace {

// A CustomerAPI whose customerRequestCoBrowse builder form adds an X-Replaced header to the
// request the base class builds. A test can then tell from the sent request whether the completion
// form went through this override.
class MarkedCustomerAPI : public CustomerAPI {
public:
    // Overrides the virtual builder form. The completion form customerRequestCoBrowse is not
    // overridden, so it reaches this method only if it calls the builder through the virtual call.
    RequestBuilderResult<RequestCoBrowseResponse> customerRequestCoBrowseWithRequestBuilder() const override {
        auto builder = CustomerAPI::customerRequestCoBrowseWithRequestBuilder();
        // Adds the header only when the base builder succeeded. A failed result passes through
        // unchanged.
        if (builder) (*builder)->addHeader("X-Replaced", "yes");
        return builder;
    }
};

// An AgentHubAPI whose cursor builder form returns a click request instead. The URL that is sent
// then shows which builder the completion form used.
class ClickingAgentHubAPI : public AgentHubAPI {
public:
    RequestBuilderResult<Empty> hubsAgentSendCursorPostWithRequestBuilder(
        const std::optional<CoBrowseCursorEvent>&) const override {
        // The cursor event argument is ignored, and the request is built from a
        // default-constructed CoBrowseClickEvent.
        return hubsAgentSendClickPostWithRequestBuilder(CoBrowseClickEvent{});
    }
};

}  // namespace

// Calls the completion forms of the two derived groups and checks that what was sent came from
// their overriding builder forms rather than from the base classes.
TEST_F(AcceptorOperationTable, ACompletionFormSendsWhatADerivedGroupsBuilderFormPrepares) {
    auto queue = QuorvanePlatform::DispatchQueue::makeSerial("acceptor-derived-groups");
    // The probe lives in a shared_ptr that the lambda copies, so it stays alive for completions
    // that run on the queue after these statements.
    auto probe = std::make_shared<operation_harness::CompletionProbe>();
    // The lambda's parameter is auto, so one callable serves both completion result types,
    // RequestCoBrowseResponse and Empty.
    auto report = [probe](const auto& result) { (*probe)(result); };

    // Called on a temporary. The request must be handed to the executor even though the API object
    // is gone once this statement ends.
    MarkedCustomerAPI().customerRequestCoBrowse(queue, report);
    // This cursor event never reaches the wire. The override drops it and sends a default click
    // event instead.
    ClickingAgentHubAPI().hubsAgentSendCursorPost(CoBrowseCursorEvent{"i", 1, 2}, queue, report);
    // Drains the queue before reading what was executed, so the work queued by both calls has
    // finished.
    queue->waitUntilIdle();

    // The list comes back in execution order, so index 0 is the customer call and index 1 is the
    // agent hub call.
    auto executed = factory.executor->executed();
    // Exactly two requests, one per call; a completion form that also used the base builder would
    // add more.
    ASSERT_EQ(executed.size(), 2u);
    // at() throws when the header is absent, so a completion form that bypassed the override fails
    // here instead of comparing an empty value.
    EXPECT_EQ(executed[0]->headers.at("X-Replaced"), "yes");
    // The URL is the click endpoint, base path plus /hubs/agent/sendClick, even though the cursor
    // operation was called.
    EXPECT_EQ(executed[1]->URLString, basePath + "/hubs/agent/sendClick");
}

// The body of a server method or the query value of a callback without JSON form (text that is
// not UTF-8): nothing is sent, and the completion receives the error on its queue.
TEST_F(AcceptorOperationTable, AnArgumentWithoutJSONFormIsReportedAndNothingSent) {
    // Its own serial queue, so waiting until idle covers only the three calls below.
    auto queue = QuorvanePlatform::DispatchQueue::makeSerial("acceptor-unencodable");
    // Used twice, once as a server method's body and once as a callback's query value, so both
    // encoding routes meet the same unencodable id.
    CoBrowseCursorEvent cursor{"\xff\xfe", 1, 2};
    std::vector<std::shared_ptr<operation_harness::CompletionProbe>> probes;
    // Each call to report() appends a fresh probe and returns a completion bound to it. The probes
    // therefore line up, in order, with the three calls below.
    auto report = [&] {
        probes.push_back(std::make_shared<operation_harness::CompletionProbe>());
        // The returned completion holds its own shared_ptr to the probe, so it does not depend on
        // the vector once report() has returned.
        return [probe = probes.back()](const auto& result) { (*probe)(result); };
    };

    // Server method: the event would be the request body.
    AgentHubAPI().hubsAgentSendCursorPost(cursor, queue, report());
    // Callback: the same event would be a query value.
    CustomerHubClientAPI().hubsCustomerCursorHead(cursor, queue, report());
    // Every optional field is nullopt except webRTCId, so that text is the only value that can
    // fail to encode.
    CustomerAPI().customerUpdateParticipant(CoBrowseUpdateParticipant{.audioEnabled = std::nullopt,
                                                                      .videoEnabled = std::nullopt,
                                                                      .screenShareEnabled = std::nullopt,
                                                                      .highlightEnabled = std::nullopt,
                                                                      .webRTCId = "\xc3",
                                                                      .webRTCStatus = std::nullopt,
                                                                      .webRTCTracksMeta = std::nullopt},
                                            queue, report());
    // Waits on each probe in turn. ASSERT stops the test if a completion is never delivered.
    for (const auto& probe : probes) {
        ASSERT_TRUE(probe->waitForCall());
        // Every failure is reported with the same code, 415, whether it came from a body or a
        // query value.
        EXPECT_EQ(probe->code(), 415);
    }
    // Draining the queue before counting lets any late, repeated delivery show up.
    queue->waitUntilIdle();
    // Each completion was called exactly once, never twice.
    for (const auto& probe : probes) EXPECT_EQ(probe->calls(), 1);
    // The executor recorded nothing: each call failed before any request was sent.
    EXPECT_TRUE(factory.executor->executed().empty());

    // The builder form of the same callback, called directly, returns a failure instead of a
    // prepared request.
    auto prepared = CustomerHubClientAPI().hubsCustomerCursorHeadWithRequestBuilder(cursor);
    ASSERT_FALSE(prepared);
    // rfind with start position 0 can match only at the very beginning. This checks that the
    // description starts with "Could not encode to json: CoBrowseCursorEvent", which names the
    // record type that failed.
    EXPECT_EQ(prepared.error().error->description().rfind("Could not encode to json: CoBrowseCursorEvent", 0), 0u);
}
