/*
 * Declares the dashboard meeting client as a stateless class of const virtual methods. Each call
 * pairs a sender, which returns a RequestTask and reports through a typed Completion, with a
 * builder that returns the RequestBuilderResult of the same type.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAcceptor/APIs/Operations.h"
#include "QuorvaneAPIAcceptor/Models/GetMeetingConnectionDataResponse.h"
#include "QuorvaneAPIAcceptor/Models/MeetingEntity.h"
#include "QuorvaneAPIAcceptor/Models/StartMeetingResponse.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAcceptor {

// The meetings an agent runs from the dashboard, under "/api/agents/dashboard/meetings".
class AgentDashboardAPI {
public:
    // Virtual, so deleting a subclass through this type runs the subclass destructor.
    virtual ~AgentDashboardAPI() = default;

    // meetingId is a plain string because it fills a path segment, and a subclass may override
    // this like any other call.
    virtual std::shared_ptr<RequestTask> agentDashboardGetMeeting(
        const std::string& meetingId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<MeetingEntity> completion) const;
    virtual RequestBuilderResult<MeetingEntity> agentDashboardGetMeetingWithRequestBuilder(
        const std::string& meetingId) const;

    virtual std::shared_ptr<RequestTask> agentDashboardGetMeetingConnectionData(
        const std::string& meetingId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<GetMeetingConnectionDataResponse> completion) const;
    virtual RequestBuilderResult<GetMeetingConnectionDataResponse>
    agentDashboardGetMeetingConnectionDataWithRequestBuilder(const std::string& meetingId) const;

    // Both ids are plain strings given in path order, with meetingId first.
    virtual std::shared_ptr<RequestTask> agentDashboardInviteAgentToMeeting(
        const std::string& meetingId, const std::string& agentId,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> agentDashboardInviteAgentToMeetingWithRequestBuilder(
        const std::string& meetingId, const std::string& agentId) const;

    virtual std::shared_ptr<RequestTask> agentDashboardInviteCustomerToMeeting(
        const std::string& meetingId, const std::string& customerId,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> agentDashboardInviteCustomerToMeetingWithRequestBuilder(
        const std::string& meetingId, const std::string& customerId) const;

    // The only dashboard call with an optional parameter, while meetingId stays required.
    virtual std::shared_ptr<RequestTask> agentDashboardRespondToInvitation(
        const std::string& meetingId, std::optional<bool> accept,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> agentDashboardRespondToInvitationWithRequestBuilder(
        const std::string& meetingId, std::optional<bool> accept) const;

    // Takes nothing but the queue and the completion.
    virtual std::shared_ptr<RequestTask> agentDashboardStartMeeting(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<StartMeetingResponse> completion) const;
    virtual RequestBuilderResult<StartMeetingResponse> agentDashboardStartMeetingWithRequestBuilder() const;
};

}  // namespace QuorvaneAPIAcceptor
