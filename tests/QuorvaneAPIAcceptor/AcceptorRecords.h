/*
 * Gathers the model header of each acceptor record and names them in one compile-time list,
 * `AllRecords`, over which record_trips tests run one check per type. It also forwards fixture
 * loading to the shared runtime with this suite's fixture directory.
 */
#pragma once

// Every record of the acceptor client, for tests that run one check over all of them, and the
// JSON fixtures those tests read.

#include <string>

#include <nlohmann/json.hpp>

#include "QuorvaneAPIAcceptor/Models/AcceptCoBrowse.h"
#include "QuorvaneAPIAcceptor/Models/AcceptCoBrowseResponse.h"
#include "QuorvaneAPIAcceptor/Models/ActionPoint.h"
#include "QuorvaneAPIAcceptor/Models/AgentCoBrowseModel.h"
#include "QuorvaneAPIAcceptor/Models/AgentCoBrowseStateSourceEvent.h"
#include "QuorvaneAPIAcceptor/Models/AudioFileMeta.h"
#include "QuorvaneAPIAcceptor/Models/AudioMetaData.h"
#include "QuorvaneAPIAcceptor/Models/CancelCoBrowse.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseChatMessage.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseChatMessageEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseClickEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseCursorEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseHighlightClearEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseHighlightEndEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseHighlightEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseInvitationModel.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseMirrorModel.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseModel.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseParticipant.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseParticipantWebRTCTracksMeta.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseRawAudioChunkEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseRequestModel.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseScrollEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseUpdateParticipant.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseWindowModel.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseWindowStateSourceEvent.h"
#include "QuorvaneAPIAcceptor/Models/Customer.h"
#include "QuorvaneAPIAcceptor/Models/CustomerDevice.h"
#include "QuorvaneAPIAcceptor/Models/CustomerEvent.h"
#include "QuorvaneAPIAcceptor/Models/CustomerTabModel.h"
#include "QuorvaneAPIAcceptor/Models/CustomerTabStateSourceEvent.h"
#include "QuorvaneAPIAcceptor/Models/DeclineCoBrowse.h"
#include "QuorvaneAPIAcceptor/Models/EndCoBrowse.h"
#include "QuorvaneAPIAcceptor/Models/EventType.h"
#include "QuorvaneAPIAcceptor/Models/Feedback.h"
#include "QuorvaneAPIAcceptor/Models/GetAgentOpenCoBrowsesResponse.h"
#include "QuorvaneAPIAcceptor/Models/GetCoBrowseConnectionDataResponse.h"
#include "QuorvaneAPIAcceptor/Models/GetCoBrowseRequestsResponse.h"
#include "QuorvaneAPIAcceptor/Models/GetMeetingConnectionDataResponse.h"
#include "QuorvaneAPIAcceptor/Models/HubspotCoBrowseIntegration.h"
#include "QuorvaneAPIAcceptor/Models/IntercomCoBrowseIntegration.h"
#include "QuorvaneAPIAcceptor/Models/JoinCoBrowse.h"
#include "QuorvaneAPIAcceptor/Models/JoinCoBrowseAsVisitor.h"
#include "QuorvaneAPIAcceptor/Models/MeetingEntity.h"
#include "QuorvaneAPIAcceptor/Models/MeetingInvitation.h"
#include "QuorvaneAPIAcceptor/Models/MeetingInvitationModel.h"
#include "QuorvaneAPIAcceptor/Models/MeetingModel.h"
#include "QuorvaneAPIAcceptor/Models/MeetingParticipant.h"
#include "QuorvaneAPIAcceptor/Models/MeetingParticipantRtcTracksMeta.h"
#include "QuorvaneAPIAcceptor/Models/MeetingStateSourceEvent.h"
#include "QuorvaneAPIAcceptor/Models/NotifyCustomer.h"
#include "QuorvaneAPIAcceptor/Models/RegisterCoBrowseWindow.h"
#include "QuorvaneAPIAcceptor/Models/RegisterCoBrowseWindowLobby.h"
#include "QuorvaneAPIAcceptor/Models/RegisterCoBrowseWindowLobbyResponse.h"
#include "QuorvaneAPIAcceptor/Models/RegisterCoBrowseWindowResponse.h"
#include "QuorvaneAPIAcceptor/Models/RequestCoBrowseAsVisitor.h"
#include "QuorvaneAPIAcceptor/Models/RequestCoBrowseAsVisitorResponse.h"
#include "QuorvaneAPIAcceptor/Models/RequestCoBrowseResponse.h"
#include "QuorvaneAPIAcceptor/Models/SendCoBrowseEmail.h"
#include "QuorvaneAPIAcceptor/Models/StartCoBrowseResponse.h"
#include "QuorvaneAPIAcceptor/Models/StartCoBrowseWithCustomer.h"
#include "QuorvaneAPIAcceptor/Models/StartMeetingResponse.h"
#include "QuorvaneAPIAcceptor/Models/SubmitBugRecording.h"
#include "QuorvaneAPIAcceptor/Models/TranscriptPart.h"
#include "QuorvaneAPIAcceptor/Models/TranscriptionSentence.h"
#include "QuorvaneAPIAcceptor/Models/ZendeskCoBrowseIntegration.h"
#include "tests/runtime/RecordTrips.h"

namespace acceptortests {

using namespace QuorvaneAPIAcceptor;

using record_trips::RecordList;

using AllRecords =
    RecordList<CustomerTabModel, CoBrowseInvitationModel, CoBrowseMirrorModel, CustomerEvent, CoBrowseClickEvent,
               CoBrowseCursorEvent, CoBrowseHighlightEvent, CoBrowseHighlightEndEvent, CoBrowseHighlightClearEvent,
               CoBrowseScrollEvent, CoBrowseChatMessage, CoBrowseChatMessageEvent, CoBrowseRawAudioChunkEvent,
               CoBrowseParticipant, CoBrowseParticipantWebRTCTracksMeta, CoBrowseParticipantWebRTCTrackMeta,
               CoBrowseParticipantWebRTCTrackMetaBlocked, CoBrowseParticipantWebRTCTrackMetaOff,
               CoBrowseUpdateParticipant, Customer, CustomerDevice, AgentCoBrowseModel, CoBrowseWindowModel,
               CoBrowseModel, ZendeskCoBrowseIntegration, IntercomCoBrowseIntegration, HubspotCoBrowseIntegration,
               CoBrowseRequestModel, AcceptCoBrowse, AcceptCoBrowseResponse, DeclineCoBrowse, EndCoBrowse, JoinCoBrowse,
               JoinCoBrowseAsVisitor, RequestCoBrowseResponse, RequestCoBrowseAsVisitor,
               RequestCoBrowseAsVisitorResponse, Feedback, RegisterCoBrowseWindow, RegisterCoBrowseWindowResponse,
               RegisterCoBrowseWindowLobby, RegisterCoBrowseWindowLobbyResponse, CancelCoBrowse,
               GetAgentOpenCoBrowsesResponse, GetCoBrowseConnectionDataResponse, GetCoBrowseRequestsResponse,
               NotifyCustomer, SendCoBrowseEmail, StartCoBrowseWithCustomer, StartCoBrowseResponse, SubmitBugRecording,
               MeetingEntity, MeetingInvitation, MeetingInvitationModel, MeetingModel, StartMeetingResponse,
               GetMeetingConnectionDataResponse, MeetingParticipant, MeetingParticipantRtcTracksMeta,
               MeetingParticipantRtcTrackMeta, MeetingParticipantRtcTrackMetaBlocked, MeetingParticipantRtcTrackMetaOff,
               AudioMetaData, AudioFileMeta, TranscriptPart, TranscriptionSentence, ActionPoint>;

// A fixture file of tests/QuorvaneAPIAcceptor/fixtures, members kept in file order.
inline nlohmann::ordered_json loadFixture(const std::string& name) {
    // QUORVANE_ACCEPTOR_FIXTURES is not defined here and must be defined wherever this header is
    // used. An ordered_json keeps a fixture's members in the order the file lists them.
    return record_trips::loadFixture(QUORVANE_ACCEPTOR_FIXTURES, name);
}

}  // namespace acceptortests
