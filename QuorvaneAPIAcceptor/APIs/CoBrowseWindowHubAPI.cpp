/*
 * Builds and runs two argument-free POST requests to the co-browse window hub, one for a customer
 * denying WebRTC screen share and one for the system denying it. Both descriptors use
 * Authentication::notRequired. Each has a builder that hands its descriptor alone to
 * Operations::prepare, and a runner that passes that result, the queue and the completion to
 * Operations::run.
 */
#include "QuorvaneAPIAcceptor/APIs/CoBrowseWindowHubAPI.h"

namespace QuorvaneAPIAcceptor {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::operation;

// These two descriptors have no argument list, so prepare receives only the descriptor.
constexpr auto hubsCoBrowseWindowSendCustomerDeniedWebRTCScreenSharePostOperation =
    operation("POST", "/hubs/co-browse-window/sendCustomerDeniedWebRTCScreenShare", Authentication::notRequired);
constexpr auto hubsCoBrowseWindowSendSystemDeniedWebRTCScreenSharePostOperation =
    operation("POST", "/hubs/co-browse-window/sendSystemDeniedWebRTCScreenShare", Authentication::notRequired);

}  // namespace

// Runs the customer-denied builder's result; overriding that builder changes what is sent here.
std::shared_ptr<RequestTask> CoBrowseWindowHubAPI::hubsCoBrowseWindowSendCustomerDeniedWebRTCScreenSharePost(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCoBrowseWindowSendCustomerDeniedWebRTCScreenSharePostWithRequestBuilder(),
                           std::move(apiResponseQueue), std::move(completion));
}

// Typed on Empty, matching the Completion<Empty> of its runner.
RequestBuilderResult<Empty>
CoBrowseWindowHubAPI::hubsCoBrowseWindowSendCustomerDeniedWebRTCScreenSharePostWithRequestBuilder() const {
    return Operations::prepare<Empty>(hubsCoBrowseWindowSendCustomerDeniedWebRTCScreenSharePostOperation);
}

// Same shape as the customer-denied runner, using the system-denied builder.
std::shared_ptr<RequestTask> CoBrowseWindowHubAPI::hubsCoBrowseWindowSendSystemDeniedWebRTCScreenSharePost(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCoBrowseWindowSendSystemDeniedWebRTCScreenSharePostWithRequestBuilder(),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty>
CoBrowseWindowHubAPI::hubsCoBrowseWindowSendSystemDeniedWebRTCScreenSharePostWithRequestBuilder() const {
    return Operations::prepare<Empty>(hubsCoBrowseWindowSendSystemDeniedWebRTCScreenSharePostOperation);
}

}  // namespace QuorvaneAPIAcceptor
