/*
 * Maps the agent dashboard's meeting calls onto constant HTTP operation descriptors and runs them
 * through Operations. Each descriptor fixes the method, a path template under
 * /api/agents/dashboard/meetings, the authentication requirement and the ordered argument names.
 * Each ...WithRequestBuilder method hands its descriptor and values to Operations::prepare with
 * the expected response type. The matching plain method passes that result, with the queue and
 * completion, to Operations::run. Nothing is stored between calls.
 */
#include "QuorvaneAPIAcceptor/APIs/AgentDashboardAPI.h"

namespace QuorvaneAPIAcceptor {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::operation;
using QuorvaneRuntime::pathArgument;
using QuorvaneRuntime::queryArgument;

// All six descriptors require authentication, and the name of every path argument matches a brace
// placeholder in its path.
constexpr auto agentDashboardGetMeetingOperation =
    operation("GET", "/api/agents/dashboard/meetings/{meetingId}", Authentication::required, pathArgument("meetingId"));
constexpr auto agentDashboardGetMeetingConnectionDataOperation =
    operation("GET", "/api/agents/dashboard/meetings/{meetingId}/connection-data", Authentication::required,
              pathArgument("meetingId"));
// Declares two path arguments: the first fills {meetingId} and the second fills {agentId}, so the
// builder must pass meetingId before agentId.
constexpr auto agentDashboardInviteAgentToMeetingOperation =
    operation("POST", "/api/agents/dashboard/meetings/{meetingId}/agent/{agentId}", Authentication::required,
              pathArgument("meetingId"), pathArgument("agentId"));
constexpr auto agentDashboardInviteCustomerToMeetingOperation =
    operation("POST", "/api/agents/dashboard/meetings/{meetingId}/customer/{customerId}", Authentication::required,
              pathArgument("meetingId"), pathArgument("customerId"));
// A POST whose only input besides the meeting id is the accept query argument; it declares no
// body.
constexpr auto agentDashboardRespondToInvitationOperation =
    operation("POST", "/api/agents/dashboard/meetings/{meetingId}/respond", Authentication::required,
              pathArgument("meetingId"), queryArgument("accept"));
// Declares no arguments at all, and its builder types the completion as StartMeetingResponse.
constexpr auto agentDashboardStartMeetingOperation =
    operation("POST", "/api/agents/dashboard/meetings", Authentication::required);

}  // namespace

// Each plain method calls its builder and forwards the result to Operations::run, moving the queue
// and completion because neither is used afterwards.
std::shared_ptr<RequestTask> AgentDashboardAPI::agentDashboardGetMeeting(
    const std::string& meetingId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<MeetingEntity> completion) const {
    return Operations::run(agentDashboardGetMeetingWithRequestBuilder(meetingId), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<MeetingEntity> AgentDashboardAPI::agentDashboardGetMeetingWithRequestBuilder(
    const std::string& meetingId) const {
    return Operations::prepare<MeetingEntity>(agentDashboardGetMeetingOperation, meetingId);
}

std::shared_ptr<RequestTask> AgentDashboardAPI::agentDashboardGetMeetingConnectionData(
    const std::string& meetingId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<GetMeetingConnectionDataResponse> completion) const {
    return Operations::run(agentDashboardGetMeetingConnectionDataWithRequestBuilder(meetingId),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<GetMeetingConnectionDataResponse>
AgentDashboardAPI::agentDashboardGetMeetingConnectionDataWithRequestBuilder(const std::string& meetingId) const {
    return Operations::prepare<GetMeetingConnectionDataResponse>(agentDashboardGetMeetingConnectionDataOperation,
                                                                 meetingId);
}

std::shared_ptr<RequestTask> AgentDashboardAPI::agentDashboardInviteAgentToMeeting(
    const std::string& meetingId, const std::string& agentId,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(agentDashboardInviteAgentToMeetingWithRequestBuilder(meetingId, agentId),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> AgentDashboardAPI::agentDashboardInviteAgentToMeetingWithRequestBuilder(
    const std::string& meetingId, const std::string& agentId) const {
    // With meetingId "m1" and agentId "a2", "m1" goes to the first descriptor and "a2" to the
    // second. Swapping the two parameters would put each id in the other's place.
    return Operations::prepare<Empty>(agentDashboardInviteAgentToMeetingOperation, meetingId, agentId);
}

std::shared_ptr<RequestTask> AgentDashboardAPI::agentDashboardInviteCustomerToMeeting(
    const std::string& meetingId, const std::string& customerId,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(agentDashboardInviteCustomerToMeetingWithRequestBuilder(meetingId, customerId),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> AgentDashboardAPI::agentDashboardInviteCustomerToMeetingWithRequestBuilder(
    const std::string& meetingId, const std::string& customerId) const {
    // Follows the same order as the agent invitation: meetingId first, then customerId for the
    // {customerId} placeholder.
    return Operations::prepare<Empty>(agentDashboardInviteCustomerToMeetingOperation, meetingId, customerId);
}

// accept is a std::optional<bool> passed by value, so a caller may pass true, false or
// std::nullopt.
std::shared_ptr<RequestTask> AgentDashboardAPI::agentDashboardRespondToInvitation(
    const std::string& meetingId, std::optional<bool> accept,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(agentDashboardRespondToInvitationWithRequestBuilder(meetingId, accept),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> AgentDashboardAPI::agentDashboardRespondToInvitationWithRequestBuilder(
    const std::string& meetingId, std::optional<bool> accept) const {
    return Operations::prepare<Empty>(agentDashboardRespondToInvitationOperation, meetingId, accept);
}

std::shared_ptr<RequestTask> AgentDashboardAPI::agentDashboardStartMeeting(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<StartMeetingResponse> completion) const {
    return Operations::run(agentDashboardStartMeetingWithRequestBuilder(), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<StartMeetingResponse> AgentDashboardAPI::agentDashboardStartMeetingWithRequestBuilder() const {
    return Operations::prepare<StartMeetingResponse>(agentDashboardStartMeetingOperation);
}

}  // namespace QuorvaneAPIAcceptor
