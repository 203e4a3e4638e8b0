#pragma once

// Every operation of the acceptor client, one row each, written from the service's published
// interface and kept apart from the descriptors in QuorvaneAPIAcceptor/APIs/, so that the two
// are checked against each other.

#include <vector>

#include "tests/runtime/OperationTableRow.h"

namespace acceptortable {

using operation_table::Body;
using operation_table::Form;
using operation_table::json;
using operation_table::multipart;
using operation_table::none;
using operation_table::Path;
using operation_table::Query;
using operation_table::Row;

// clang-format off
inline const std::vector<Row> rows = {
    // CustomerAPI, "/api/customers"
    {"CustomerAPI", "customerAcceptCoBrowse", "POST", "/api/customers/accept-co-browse", {{"acceptCoBrowse", Body, "AcceptCoBrowse"}}, json, "AcceptCoBrowseResponse", true},
    {"CustomerAPI", "customerAddFeedback", "POST", "/api/customers/{coBrowseId}/feedback", {{"coBrowseId", Path, "String"}, {"feedback", Body, "Feedback"}}, json, "Void", true},
    {"CustomerAPI", "customerCancelCoBrowseRequest", "POST", "/api/customers/cancel-co-browse-request", {}, none, "Void", true},
    {"CustomerAPI", "customerDeclineCoBrowse", "POST", "/api/customers/decline-co-browse", {{"declineCoBrowse", Body, "DeclineCoBrowse"}}, json, "Void", true},
    {"CustomerAPI", "customerDeleteFile", "DELETE", "/api/customers/file/{fileId}", {{"fileId", Path, "String"}}, none, "Void", true},
    {"CustomerAPI", "customerEndCoBrowseAsCustomer", "POST", "/api/customers/end-co-browse", {}, none, "Void", true},
    {"CustomerAPI", "customerGetFile", "GET", "/api/customers/file/{fileId}", {{"fileId", Path, "String"}}, none, "Void", true},
    {"CustomerAPI", "customerJoinCoBrowse", "POST", "/api/customers/join-co-browse", {{"joinCoBrowse", Body, "JoinCoBrowse"}}, json, "Void", true},
    {"CustomerAPI", "customerOnCoBrowseInvitationReceived", "POST", "/api/customers/received-invitation", {}, none, "Void", true},
    {"CustomerAPI", "customerOnFullSnapshotSent", "POST", "/api/customers/full-snapshot-sent", {}, none, "Void", true},
    {"CustomerAPI", "customerRequestCoBrowse", "POST", "/api/customers/request-co-browse", {}, none, "RequestCoBrowseResponse", true},
    {"CustomerAPI", "customerRequestCoBrowseAsVisitor", "POST", "/api/customers/request-co-browse-as-visitor", {{"requestCoBrowseAsVisitor", Body, "RequestCoBrowseAsVisitor"}}, json, "RequestCoBrowseAsVisitorResponse", true},
    {"CustomerAPI", "customerRespondToInvitation", "POST", "/api/customers/meetings/{meetingId}/respond", {{"meetingId", Path, "String"}, {"accept", Query, "Bool"}}, none, "Void", true},
    {"CustomerAPI", "customerSendCoBrowseChatMessage", "POST", "/api/customers/send-co-browse-chat-message", {{"coBrowseChatMessage", Body, "CoBrowseChatMessage"}}, json, "Void", true},
    {"CustomerAPI", "customerStopSession", "POST", "/api/customers/stop-session", {}, none, "Void", true},
    {"CustomerAPI", "customerTabClosed", "POST", "/api/customers/tab-closed", {}, none, "Void", true},
    {"CustomerAPI", "customerUpdateParticipant", "POST", "/api/customers/update-participant", {{"coBrowseUpdateParticipant", Body, "CoBrowseUpdateParticipant"}}, json, "Void", true},
    {"CustomerAPI", "customerUploadFile", "POST", "/api/customers/file", {{"file", Form, "File"}}, multipart, "String", true},

    // AgentAPI, "/api/agents"
    {"AgentAPI", "agentCancelCoBrowseRequest", "POST", "/api/agents/cancel-co-browse-request", {{"cancelCoBrowse", Body, "CancelCoBrowse"}}, json, "Void", true},
    {"AgentAPI", "agentEndCoBrowse", "POST", "/api/agents/end-co-browse", {{"endCoBrowse", Body, "EndCoBrowse"}}, json, "Void", true},
    {"AgentAPI", "agentGetAgentOpenCoBrowses", "GET", "/api/agents/open-co-browses", {}, none, "GetAgentOpenCoBrowsesResponse", true},
    {"AgentAPI", "agentGetCoBrowseConnectionData", "GET", "/api/agents/co-browse/{coBrowseId}/connection-data", {{"coBrowseId", Path, "String"}}, none, "GetCoBrowseConnectionDataResponse", true},
    {"AgentAPI", "agentGetCoBrowseRequests", "GET", "/api/agents/co-browse-requests", {}, none, "GetCoBrowseRequestsResponse", true},
    {"AgentAPI", "agentGetCobrowseAudioMetaData", "GET", "/api/agents/cobrowse-audio-metadata", {{"cobrowseId", Query, "String"}}, none, "AudioMetaData", true},
    {"AgentAPI", "agentGetCobrowseAudioRecording", "GET", "/api/agents/cobrowse-audio-recording", {{"cobrowseId", Query, "String"}, {"fileName", Query, "String"}}, none, "Void", true},
    {"AgentAPI", "agentGetFile", "GET", "/api/agents/file/{fileId}", {{"fileId", Path, "String"}, {"coBrowseId", Query, "String"}}, none, "Void", true},
    {"AgentAPI", "agentSendCoBrowseChatMessage", "POST", "/api/agents/send-co-browse-chat-message", {{"coBrowseChatMessage", Body, "CoBrowseChatMessage"}}, json, "Void", true},
    {"AgentAPI", "agentSendCoBrowseEmail", "POST", "/api/agents/send-co-browse-email", {{"sendCoBrowseEmail", Body, "SendCoBrowseEmail"}}, json, "Void", true},
    {"AgentAPI", "agentStartCoBrowseWithCustomer", "POST", "/api/agents/start-co-browse", {{"startCoBrowseWithCustomer", Body, "StartCoBrowseWithCustomer"}}, json, "StartCoBrowseResponse", true},
    {"AgentAPI", "agentStartCoBrowseWithVisitor", "POST", "/api/agents/start-co-browse-with-visitor", {}, none, "StartCoBrowseResponse", true},

    // AgentDashboardAPI, "/api/agents/dashboard/meetings"
    {"AgentDashboardAPI", "agentDashboardGetMeeting", "GET", "/api/agents/dashboard/meetings/{meetingId}", {{"meetingId", Path, "String"}}, none, "MeetingEntity", true},
    {"AgentDashboardAPI", "agentDashboardGetMeetingConnectionData", "GET", "/api/agents/dashboard/meetings/{meetingId}/connection-data", {{"meetingId", Path, "String"}}, none, "GetMeetingConnectionDataResponse", true},
    {"AgentDashboardAPI", "agentDashboardInviteAgentToMeeting", "POST", "/api/agents/dashboard/meetings/{meetingId}/agent/{agentId}", {{"meetingId", Path, "String"}, {"agentId", Path, "String"}}, none, "Void", true},
    {"AgentDashboardAPI", "agentDashboardInviteCustomerToMeeting", "POST", "/api/agents/dashboard/meetings/{meetingId}/customer/{customerId}", {{"meetingId", Path, "String"}, {"customerId", Path, "String"}}, none, "Void", true},
    {"AgentDashboardAPI", "agentDashboardRespondToInvitation", "POST", "/api/agents/dashboard/meetings/{meetingId}/respond", {{"meetingId", Path, "String"}, {"accept", Query, "Bool"}}, none, "Void", true},
    {"AgentDashboardAPI", "agentDashboardStartMeeting", "POST", "/api/agents/dashboard/meetings", {}, none, "StartMeetingResponse", true},

    // CoBrowseAgentAPI, "/api/co-browse-agent"
    {"CoBrowseAgentAPI", "coBrowseAgentDeleteFile", "DELETE", "/api/co-browse-agent/file/{fileId}", {{"fileId", Path, "String"}}, none, "Void", true},
    {"CoBrowseAgentAPI", "coBrowseAgentGetFile", "GET", "/api/co-browse-agent/file/{fileId}", {{"fileId", Path, "String"}}, none, "Void", true},
    {"CoBrowseAgentAPI", "coBrowseAgentNotifyCustomer", "POST", "/api/co-browse-agent/notify-customer", {{"notifyCustomer", Body, "NotifyCustomer"}}, json, "Void", true},
    {"CoBrowseAgentAPI", "coBrowseAgentOnPaintReceived", "POST", "/api/co-browse-agent/received-paint", {}, none, "Void", true},
    {"CoBrowseAgentAPI", "coBrowseAgentUpdateParticipant", "POST", "/api/co-browse-agent/update-participant", {{"coBrowseUpdateParticipant", Body, "CoBrowseUpdateParticipant"}}, json, "Void", true},
    {"CoBrowseAgentAPI", "coBrowseAgentUploadFile", "POST", "/api/co-browse-agent/file", {{"file", Form, "File"}}, multipart, "String", true},

    // CoBrowseAPI, "/api/co-browse"
    {"CoBrowseAPI", "coBrowseGetCoBrowse", "GET", "/api/co-browse/{id}", {{"id", Path, "String"}}, none, "CoBrowseModel", true},

    // BugRecordingsAPI, "/api/bug-recordings"
    {"BugRecordingsAPI", "bugRecordingsSubmitBugRecording", "POST", "/api/bug-recordings", {{"submitBugRecording", Body, "SubmitBugRecording"}}, json, "Void", true},

    // CoBrowseWindowAPI, "/api/co-browse-window"
    {"CoBrowseWindowAPI", "coBrowseWindowEndCoBrowse", "POST", "/api/co-browse-window/end-co-browse", {}, none, "Void", true},
    {"CoBrowseWindowAPI", "coBrowseWindowRegister", "POST", "/api/co-browse-window/register", {{"registerCoBrowseWindow", Body, "RegisterCoBrowseWindow"}}, json, "RegisterCoBrowseWindowResponse", false},
    {"CoBrowseWindowAPI", "coBrowseWindowUpdateParticipant", "POST", "/api/co-browse-window/update-participant", {{"coBrowseUpdateParticipant", Body, "CoBrowseUpdateParticipant"}}, json, "Void", true},

    // CoBrowseWindowLobbyAPI, VisitorAPI, SuperAdminAPI
    {"CoBrowseWindowLobbyAPI", "coBrowseWindowLobbyRegister", "POST", "/api/co-browse-window-lobby/register", {{"registerCoBrowseWindowLobby", Body, "RegisterCoBrowseWindowLobby"}}, json, "RegisterCoBrowseWindowLobbyResponse", false},
    {"VisitorAPI", "visitorJoinCoBrowse", "POST", "/api/visitors/join-co-browse", {{"joinCoBrowseAsVisitor", Body, "JoinCoBrowseAsVisitor"}}, json, "Void", false},
    {"SuperAdminAPI", "superAdminKickMobileUsers", "POST", "/api/super-admin/organisations/{organisationId}/kick-mobile", {{"organisationId", Path, "String"}}, none, "Void", true},

    // DashboardAgentHubClientAPI, "/hubs/dashboard-agent" (callbacks)
    {"DashboardAgentHubClientAPI", "hubsDashboardAgentAgentCancelledCoBrowseRequestHead", "HEAD", "/hubs/dashboard-agent/agentCancelledCoBrowseRequest", {{"customerId", Query, "String"}}, none, "Void", false},
    {"DashboardAgentHubClientAPI", "hubsDashboardAgentCoBrowseRequestTimedOutHead", "HEAD", "/hubs/dashboard-agent/coBrowseRequestTimedOut", {{"customerId", Query, "String"}}, none, "Void", false},
    {"DashboardAgentHubClientAPI", "hubsDashboardAgentCoBrowseRequestsUpdatedHead", "HEAD", "/hubs/dashboard-agent/coBrowseRequestsUpdated", {}, none, "Void", false},
    {"DashboardAgentHubClientAPI", "hubsDashboardAgentCustomerCancelledCoBrowseRequestHead", "HEAD", "/hubs/dashboard-agent/customerCancelledCoBrowseRequest", {{"customerId", Query, "String"}}, none, "Void", false},
    {"DashboardAgentHubClientAPI", "hubsDashboardAgentCustomerCoBrowseEndedHead", "HEAD", "/hubs/dashboard-agent/customerCoBrowseEnded", {{"customerId", Query, "String"}}, none, "Void", false},
    {"DashboardAgentHubClientAPI", "hubsDashboardAgentCustomerCoBrowseRequestTakenHead", "HEAD", "/hubs/dashboard-agent/customerCoBrowseRequestTaken", {{"customerId", Query, "String"}}, none, "Void", false},
    {"DashboardAgentHubClientAPI", "hubsDashboardAgentCustomerCoBrowseStartedHead", "HEAD", "/hubs/dashboard-agent/customerCoBrowseStarted", {{"customerId", Query, "String"}}, none, "Void", false},
    {"DashboardAgentHubClientAPI", "hubsDashboardAgentCustomerCreatedHead", "HEAD", "/hubs/dashboard-agent/customerCreated", {{"customerId", Query, "String"}}, none, "Void", false},
    {"DashboardAgentHubClientAPI", "hubsDashboardAgentCustomerRequestedCoBrowseHead", "HEAD", "/hubs/dashboard-agent/customerRequestedCoBrowse", {{"customerId", Query, "String"}}, none, "Void", false},
    {"DashboardAgentHubClientAPI", "hubsDashboardAgentCustomerSessionStartedHead", "HEAD", "/hubs/dashboard-agent/customerSessionStarted", {{"customerId", Query, "String"}}, none, "Void", false},
    {"DashboardAgentHubClientAPI", "hubsDashboardAgentCustomerUpdatedHead", "HEAD", "/hubs/dashboard-agent/customerUpdated", {{"customerId", Query, "String"}}, none, "Void", false},
    {"DashboardAgentHubClientAPI", "hubsDashboardAgentDashboardConfigUpdatedHead", "HEAD", "/hubs/dashboard-agent/dashboardConfigUpdated", {}, none, "Void", false},
    {"DashboardAgentHubClientAPI", "hubsDashboardAgentDemoCustomerRegisteredHead", "HEAD", "/hubs/dashboard-agent/demoCustomerRegistered", {{"customerId", Query, "String"}}, none, "Void", false},
    {"DashboardAgentHubClientAPI", "hubsDashboardAgentUiUpdatedHead", "HEAD", "/hubs/dashboard-agent/uiUpdated", {{"newVersion", Query, "String"}, {"forceRefresh", Query, "Bool"}}, none, "Void", false},

    // CustomerHubAPI, "/hubs/customer" (server methods)
    {"CustomerHubAPI", "hubsCustomerActivityPost", "POST", "/hubs/customer/activity", {{"timestamp", Query, "Int64"}}, none, "Void", false},
    {"CustomerHubAPI", "hubsCustomerEventPost", "POST", "/hubs/customer/event", {{"customerEvent", Body, "CustomerEvent"}}, json, "Void", false},
    {"CustomerHubAPI", "hubsCustomerNavigationPost", "POST", "/hubs/customer/navigation", {{"url", Query, "String"}}, none, "Void", false},
    {"CustomerHubAPI", "hubsCustomerSendChangeCoBrowseWindowPositionPost", "POST", "/hubs/customer/sendChangeCoBrowseWindowPosition", {{"position", Query, "String"}}, none, "Void", false},
    {"CustomerHubAPI", "hubsCustomerSendChatMessagePost", "POST", "/hubs/customer/sendChatMessage", {{"coBrowseChatMessageEvent", Body, "CoBrowseChatMessageEvent"}}, json, "Void", false},
    {"CustomerHubAPI", "hubsCustomerSendCursorPost", "POST", "/hubs/customer/sendCursor", {{"coBrowseCursorEvent", Body, "CoBrowseCursorEvent"}}, json, "Void", false},
    {"CustomerHubAPI", "hubsCustomerSendCustomerDeniedWebRTCScreenSharePost", "POST", "/hubs/customer/sendCustomerDeniedWebRTCScreenShare", {}, none, "Void", false},
    {"CustomerHubAPI", "hubsCustomerSendProbePost", "POST", "/hubs/customer/sendProbe", {{"body", Body, "String"}}, json, "Void", false},
    {"CustomerHubAPI", "hubsCustomerSendResizeCoBrowseWindowPost", "POST", "/hubs/customer/sendResizeCoBrowseWindow", {{"width", Query, "Int64"}, {"height", Query, "Int64"}}, none, "Void", false},
    {"CustomerHubAPI", "hubsCustomerSendSystemDeniedWebRTCScreenSharePost", "POST", "/hubs/customer/sendSystemDeniedWebRTCScreenShare", {}, none, "Void", false},
    {"CustomerHubAPI", "hubsCustomerSendToggleWebRTCScreenSharePost", "POST", "/hubs/customer/sendToggleWebRTCScreenShare", {}, none, "Void", false},

    // CustomerHubClientAPI, "/hubs/customer" (callbacks)
    {"CustomerHubClientAPI", "hubsCustomerChatMessageHead", "HEAD", "/hubs/customer/chatMessage", {{"payload", Query, "CoBrowseChatMessageEvent"}}, none, "Void", false},
    {"CustomerHubClientAPI", "hubsCustomerClickHead", "HEAD", "/hubs/customer/click", {{"payload", Query, "CoBrowseClickEvent"}}, none, "Void", false},
    {"CustomerHubClientAPI", "hubsCustomerCoBrowseRequestCancelledByAgentHead", "HEAD", "/hubs/customer/coBrowseRequestCancelledByAgent", {}, none, "Void", false},
    {"CustomerHubClientAPI", "hubsCustomerCoBrowseRequestTakenHead", "HEAD", "/hubs/customer/coBrowseRequestTaken", {}, none, "Void", false},
    {"CustomerHubClientAPI", "hubsCustomerCursorHead", "HEAD", "/hubs/customer/cursor", {{"payload", Query, "CoBrowseCursorEvent"}}, none, "Void", false},
    {"CustomerHubClientAPI", "hubsCustomerHighlightClearHead", "HEAD", "/hubs/customer/highlightClear", {{"payload", Query, "CoBrowseHighlightClearEvent"}}, none, "Void", false},
    {"CustomerHubClientAPI", "hubsCustomerHighlightEndHead", "HEAD", "/hubs/customer/highlightEnd", {{"payload", Query, "CoBrowseHighlightEndEvent"}}, none, "Void", false},
    {"CustomerHubClientAPI", "hubsCustomerHighlightHead", "HEAD", "/hubs/customer/highlight", {{"payload", Query, "CoBrowseHighlightEvent"}}, none, "Void", false},
    {"CustomerHubClientAPI", "hubsCustomerKickHead", "HEAD", "/hubs/customer/kick", {}, none, "Void", false},
    {"CustomerHubClientAPI", "hubsCustomerMeetingStateUpdatedHead", "HEAD", "/hubs/customer/meetingStateUpdated", {{"model", Query, "MeetingModel"}}, none, "Void", false},
    {"CustomerHubClientAPI", "hubsCustomerProbeHead", "HEAD", "/hubs/customer/probe", {{"probeId", Query, "String"}}, none, "Void", false},
    {"CustomerHubClientAPI", "hubsCustomerReconnectHead", "HEAD", "/hubs/customer/reconnect", {{"siloId", Query, "String"}}, none, "Void", false},
    {"CustomerHubClientAPI", "hubsCustomerScrollHead", "HEAD", "/hubs/customer/scroll", {{"payload", Query, "CoBrowseScrollEvent"}}, none, "Void", false},
    {"CustomerHubClientAPI", "hubsCustomerSdkConfigUpdatedHead", "HEAD", "/hubs/customer/sdkConfigUpdated", {}, none, "Void", false},
    {"CustomerHubClientAPI", "hubsCustomerSnapshotRequiredHead", "HEAD", "/hubs/customer/snapshotRequired", {}, none, "Void", false},
    {"CustomerHubClientAPI", "hubsCustomerStateUpdatedHead", "HEAD", "/hubs/customer/stateUpdated", {{"customerTabModel", Query, "CustomerTabModel"}}, none, "Void", false},
    {"CustomerHubClientAPI", "hubsCustomerSystemDeniedWebRTCScreenShareHead", "HEAD", "/hubs/customer/systemDeniedWebRTCScreenShare", {}, none, "Void", false},
    {"CustomerHubClientAPI", "hubsCustomerToggleWebRTCScreenShareHead", "HEAD", "/hubs/customer/toggleWebRTCScreenShare", {}, none, "Void", false},
    {"CustomerHubClientAPI", "hubsCustomerUiUpdatedHead", "HEAD", "/hubs/customer/uiUpdated", {{"newVersion", Query, "String"}, {"forceRefresh", Query, "Bool"}}, none, "Void", false},

    // CustomerMeetingWindowHubClientAPI, "/hubs/customer/meeting-window" (callbacks)
    {"CustomerMeetingWindowHubClientAPI", "hubsCustomerMeetingWindowMeetingStateUpdatedHead", "HEAD", "/hubs/customer/meeting-window/meetingStateUpdated", {{"model", Query, "MeetingModel"}}, none, "Void", false},
    {"CustomerMeetingWindowHubClientAPI", "hubsCustomerMeetingWindowToggleWebRTCScreenShareHead", "HEAD", "/hubs/customer/meeting-window/toggleWebRTCScreenShare", {}, none, "Void", false},

    // AgentHubAPI, "/hubs/agent" (server methods)
    {"AgentHubAPI", "hubsAgentSendChatMessagePost", "POST", "/hubs/agent/sendChatMessage", {{"coBrowseChatMessageEvent", Body, "CoBrowseChatMessageEvent"}}, json, "Void", false},
    {"AgentHubAPI", "hubsAgentSendClickPost", "POST", "/hubs/agent/sendClick", {{"coBrowseClickEvent", Body, "CoBrowseClickEvent"}}, json, "Void", false},
    {"AgentHubAPI", "hubsAgentSendCursorPost", "POST", "/hubs/agent/sendCursor", {{"coBrowseCursorEvent", Body, "CoBrowseCursorEvent"}}, json, "Void", false},
    {"AgentHubAPI", "hubsAgentSendHighlightClearPost", "POST", "/hubs/agent/sendHighlightClear", {{"coBrowseHighlightClearEvent", Body, "CoBrowseHighlightClearEvent"}}, json, "Void", false},
    {"AgentHubAPI", "hubsAgentSendHighlightEndPost", "POST", "/hubs/agent/sendHighlightEnd", {{"coBrowseHighlightEndEvent", Body, "CoBrowseHighlightEndEvent"}}, json, "Void", false},
    {"AgentHubAPI", "hubsAgentSendHighlightPost", "POST", "/hubs/agent/sendHighlight", {{"coBrowseHighlightEvent", Body, "CoBrowseHighlightEvent"}}, json, "Void", false},
    {"AgentHubAPI", "hubsAgentSendProbePost", "POST", "/hubs/agent/sendProbe", {{"body", Body, "String"}}, json, "Void", false},
    {"AgentHubAPI", "hubsAgentSendRawAudioChunkPost", "POST", "/hubs/agent/sendRawAudioChunk", {{"coBrowseRawAudioChunkEvent", Body, "CoBrowseRawAudioChunkEvent"}}, json, "Void", false},
    {"AgentHubAPI", "hubsAgentSendScrollPost", "POST", "/hubs/agent/sendScroll", {{"coBrowseScrollEvent", Body, "CoBrowseScrollEvent"}}, json, "Void", false},
    {"AgentHubAPI", "hubsAgentSendToggleWebRTCScreenSharePost", "POST", "/hubs/agent/sendToggleWebRTCScreenShare", {}, none, "Void", false},

    // AgentHubClientAPI, "/hubs/agent" (callbacks)
    {"AgentHubClientAPI", "hubsAgentChatMessageHead", "HEAD", "/hubs/agent/chatMessage", {{"payload", Query, "CoBrowseChatMessageEvent"}}, none, "Void", false},
    {"AgentHubClientAPI", "hubsAgentCoBrowseStateUpdatedHead", "HEAD", "/hubs/agent/coBrowseStateUpdated", {{"agentState", Query, "AgentCoBrowseModel"}}, none, "Void", false},
    {"AgentHubClientAPI", "hubsAgentCursorHead", "HEAD", "/hubs/agent/cursor", {{"payload", Query, "CoBrowseCursorEvent"}}, none, "Void", false},
    {"AgentHubClientAPI", "hubsAgentCustomerDeniedWebRTCScreenShareHead", "HEAD", "/hubs/agent/customerDeniedWebRTCScreenShare", {}, none, "Void", false},
    {"AgentHubClientAPI", "hubsAgentCustomerEventHead", "HEAD", "/hubs/agent/customerEvent", {{"customerEvent", Query, "CustomerEvent"}}, none, "Void", false},
    {"AgentHubClientAPI", "hubsAgentProbeHead", "HEAD", "/hubs/agent/probe", {{"probeId", Query, "String"}}, none, "Void", false},
    {"AgentHubClientAPI", "hubsAgentReconnectHead", "HEAD", "/hubs/agent/reconnect", {{"customerSiloId", Query, "String"}}, none, "Void", false},
    {"AgentHubClientAPI", "hubsAgentSystemDeniedWebRTCScreenShareHead", "HEAD", "/hubs/agent/systemDeniedWebRTCScreenShare", {}, none, "Void", false},

    // AgentMeetingHubAPI, "/hubs/agent/meeting" (server methods)
    {"AgentMeetingHubAPI", "hubsAgentMeetingSendChatMessagePost", "POST", "/hubs/agent/meeting/sendChatMessage", {{"coBrowseChatMessageEvent", Body, "CoBrowseChatMessageEvent"}}, json, "Void", false},
    {"AgentMeetingHubAPI", "hubsAgentMeetingSendClickPost", "POST", "/hubs/agent/meeting/sendClick", {{"coBrowseClickEvent", Body, "CoBrowseClickEvent"}}, json, "Void", false},
    {"AgentMeetingHubAPI", "hubsAgentMeetingSendCursorPost", "POST", "/hubs/agent/meeting/sendCursor", {{"coBrowseCursorEvent", Body, "CoBrowseCursorEvent"}}, json, "Void", false},
    {"AgentMeetingHubAPI", "hubsAgentMeetingSendHighlightClearPost", "POST", "/hubs/agent/meeting/sendHighlightClear", {{"coBrowseHighlightClearEvent", Body, "CoBrowseHighlightClearEvent"}}, json, "Void", false},
    {"AgentMeetingHubAPI", "hubsAgentMeetingSendHighlightEndPost", "POST", "/hubs/agent/meeting/sendHighlightEnd", {{"coBrowseHighlightEndEvent", Body, "CoBrowseHighlightEndEvent"}}, json, "Void", false},
    {"AgentMeetingHubAPI", "hubsAgentMeetingSendHighlightPost", "POST", "/hubs/agent/meeting/sendHighlight", {{"coBrowseHighlightEvent", Body, "CoBrowseHighlightEvent"}}, json, "Void", false},
    {"AgentMeetingHubAPI", "hubsAgentMeetingSendProbePost", "POST", "/hubs/agent/meeting/sendProbe", {{"body", Body, "String"}}, json, "Void", false},
    {"AgentMeetingHubAPI", "hubsAgentMeetingSendRawAudioChunkPost", "POST", "/hubs/agent/meeting/sendRawAudioChunk", {{"coBrowseRawAudioChunkEvent", Body, "CoBrowseRawAudioChunkEvent"}}, json, "Void", false},
    {"AgentMeetingHubAPI", "hubsAgentMeetingSendScrollPost", "POST", "/hubs/agent/meeting/sendScroll", {{"coBrowseScrollEvent", Body, "CoBrowseScrollEvent"}}, json, "Void", false},
    {"AgentMeetingHubAPI", "hubsAgentMeetingSendToggleWebRTCScreenSharePost", "POST", "/hubs/agent/meeting/sendToggleWebRTCScreenShare", {}, none, "Void", false},

    // AgentMeetingHubClientAPI, "/hubs/agent/meeting" (callbacks)
    {"AgentMeetingHubClientAPI", "hubsAgentMeetingChatMessageHead", "HEAD", "/hubs/agent/meeting/chatMessage", {{"payload", Query, "CoBrowseChatMessageEvent"}}, none, "Void", false},
    {"AgentMeetingHubClientAPI", "hubsAgentMeetingCursorHead", "HEAD", "/hubs/agent/meeting/cursor", {{"payload", Query, "CoBrowseCursorEvent"}}, none, "Void", false},
    {"AgentMeetingHubClientAPI", "hubsAgentMeetingCustomerDeniedWebRTCScreenShareHead", "HEAD", "/hubs/agent/meeting/customerDeniedWebRTCScreenShare", {}, none, "Void", false},
    {"AgentMeetingHubClientAPI", "hubsAgentMeetingCustomerEventHead", "HEAD", "/hubs/agent/meeting/customerEvent", {{"customerEvent", Query, "CustomerEvent"}}, none, "Void", false},
    {"AgentMeetingHubClientAPI", "hubsAgentMeetingHighlightClearHead", "HEAD", "/hubs/agent/meeting/highlightClear", {{"payload", Query, "CoBrowseHighlightClearEvent"}}, none, "Void", false},
    {"AgentMeetingHubClientAPI", "hubsAgentMeetingHighlightEndHead", "HEAD", "/hubs/agent/meeting/highlightEnd", {{"payload", Query, "CoBrowseHighlightEndEvent"}}, none, "Void", false},
    {"AgentMeetingHubClientAPI", "hubsAgentMeetingHighlightHead", "HEAD", "/hubs/agent/meeting/highlight", {{"payload", Query, "CoBrowseHighlightEvent"}}, none, "Void", false},
    {"AgentMeetingHubClientAPI", "hubsAgentMeetingMeetingStateUpdatedHead", "HEAD", "/hubs/agent/meeting/meetingStateUpdated", {{"model", Query, "MeetingModel"}}, none, "Void", false},
    {"AgentMeetingHubClientAPI", "hubsAgentMeetingProbeHead", "HEAD", "/hubs/agent/meeting/probe", {{"probeId", Query, "String"}}, none, "Void", false},
    {"AgentMeetingHubClientAPI", "hubsAgentMeetingReconnectHead", "HEAD", "/hubs/agent/meeting/reconnect", {{"customerSiloId", Query, "String"}}, none, "Void", false},
    {"AgentMeetingHubClientAPI", "hubsAgentMeetingSystemDeniedWebRTCScreenShareHead", "HEAD", "/hubs/agent/meeting/systemDeniedWebRTCScreenShare", {}, none, "Void", false},

    // CoBrowseWindowHubAPI, CoBrowseWindowHubClientAPI, "/hubs/co-browse-window"
    {"CoBrowseWindowHubAPI", "hubsCoBrowseWindowSendCustomerDeniedWebRTCScreenSharePost", "POST", "/hubs/co-browse-window/sendCustomerDeniedWebRTCScreenShare", {}, none, "Void", false},
    {"CoBrowseWindowHubAPI", "hubsCoBrowseWindowSendSystemDeniedWebRTCScreenSharePost", "POST", "/hubs/co-browse-window/sendSystemDeniedWebRTCScreenShare", {}, none, "Void", false},
    {"CoBrowseWindowHubClientAPI", "hubsCoBrowseWindowChangeCoBrowseWindowPositionHead", "HEAD", "/hubs/co-browse-window/changeCoBrowseWindowPosition", {{"position", Query, "String"}}, none, "Void", false},
    {"CoBrowseWindowHubClientAPI", "hubsCoBrowseWindowResizeCoBrowseWindowHead", "HEAD", "/hubs/co-browse-window/resizeCoBrowseWindow", {{"width", Query, "Int64"}, {"height", Query, "Int64"}}, none, "Void", false},
    {"CoBrowseWindowHubClientAPI", "hubsCoBrowseWindowStateUpdatedHead", "HEAD", "/hubs/co-browse-window/stateUpdated", {{"coBrowseWindowModel", Query, "CoBrowseWindowModel"}}, none, "Void", false},
    {"CoBrowseWindowHubClientAPI", "hubsCoBrowseWindowToggleWebRTCScreenShareHead", "HEAD", "/hubs/co-browse-window/toggleWebRTCScreenShare", {}, none, "Void", false},

    // CoBrowseWindowLobbyHubClientAPI, "/hubs/co-browse-window-lobby" (callbacks)
    {"CoBrowseWindowLobbyHubClientAPI", "hubsCoBrowseWindowLobbyCoBrowseStartedHead", "HEAD", "/hubs/co-browse-window-lobby/coBrowseStarted", {{"coBrowseId", Query, "String"}}, none, "Void", false},
    {"CoBrowseWindowLobbyHubClientAPI", "hubsCoBrowseWindowLobbyInboundRequestCancelledHead", "HEAD", "/hubs/co-browse-window-lobby/inboundRequestCancelled", {}, none, "Void", false},
};
// clang-format on

}  // namespace acceptortable
