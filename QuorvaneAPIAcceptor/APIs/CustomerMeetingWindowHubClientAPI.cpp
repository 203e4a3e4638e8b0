/*
 * Implements the two meeting-window hub messages with thin wrappers around a constant operation
 * description for each message. Each WithRequestBuilder method hands its operation and arguments
 * to Operations::prepare<Empty>. Each task method feeds that builder result directly into
 * Operations::run, together with the moved queue and completion.
 */
#include "QuorvaneAPIAcceptor/APIs/CustomerMeetingWindowHubClientAPI.h"

namespace QuorvaneAPIAcceptor {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::operation;
using QuorvaneRuntime::queryArgument;

// Both operations are HEAD requests with Authentication::notRequired. meetingStateUpdated declares
// a single query argument, model, and toggleWebRTCScreenShare declares none; this matches which
// builder passes an argument to prepare.
constexpr auto hubsCustomerMeetingWindowMeetingStateUpdatedHeadOperation = operation(
    "HEAD", "/hubs/customer/meeting-window/meetingStateUpdated", Authentication::notRequired, queryArgument("model"));
constexpr auto hubsCustomerMeetingWindowToggleWebRTCScreenShareHeadOperation =
    operation("HEAD", "/hubs/customer/meeting-window/toggleWebRTCScreenShare", Authentication::notRequired);

}  // namespace

std::shared_ptr<RequestTask> CustomerMeetingWindowHubClientAPI::hubsCustomerMeetingWindowMeetingStateUpdatedHead(
    const std::optional<MeetingModel>& model, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    // The queue and the completion are moved because this call is their last use in the method.
    return Operations::run(hubsCustomerMeetingWindowMeetingStateUpdatedHeadWithRequestBuilder(model),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty>
CustomerMeetingWindowHubClientAPI::hubsCustomerMeetingWindowMeetingStateUpdatedHeadWithRequestBuilder(
    const std::optional<MeetingModel>& model) const {
    // model is passed to prepare as received, with no check here for std::nullopt.
    return Operations::prepare<Empty>(hubsCustomerMeetingWindowMeetingStateUpdatedHeadOperation, model);
}

std::shared_ptr<RequestTask> CustomerMeetingWindowHubClientAPI::hubsCustomerMeetingWindowToggleWebRTCScreenShareHead(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCustomerMeetingWindowToggleWebRTCScreenShareHeadWithRequestBuilder(),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty>
CustomerMeetingWindowHubClientAPI::hubsCustomerMeetingWindowToggleWebRTCScreenShareHeadWithRequestBuilder() const {
    return Operations::prepare<Empty>(hubsCustomerMeetingWindowToggleWebRTCScreenShareHeadOperation);
}

}  // namespace QuorvaneAPIAcceptor
