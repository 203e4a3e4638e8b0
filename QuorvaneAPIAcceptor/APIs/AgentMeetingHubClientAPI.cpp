/*
 * Builds and runs eleven HEAD requests that describe the agent meeting hub's callbacks, one per
 * hub message. Each message has a constant operation descriptor in the anonymous namespace and two
 * const member functions. The WithRequestBuilder variant passes its descriptor and argument to
 * Operations::prepare and returns the unsent RequestBuilderResult. The plain variant calls that
 * builder and hands its result, the response queue and the completion to Operations::run. The
 * class holds no fields, so every call depends only on its arguments and the descriptors.
 */
#include "QuorvaneAPIAcceptor/APIs/AgentMeetingHubClientAPI.h"

namespace QuorvaneAPIAcceptor {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::operation;
using QuorvaneRuntime::queryArgument;

// Each descriptor fixes the HTTP method, the path, whether authentication is required and the
// named arguments. Being constexpr in an anonymous namespace, they are built at compile time and
// visible only to this translation unit. All eleven here use HEAD with
// Authentication::notRequired.
constexpr auto hubsAgentMeetingChatMessageHeadOperation =
    operation("HEAD", "/hubs/agent/meeting/chatMessage", Authentication::notRequired, queryArgument("payload"));
// The chat message, cursor and three highlight descriptors share the query argument name
// "payload", but each method below passes a different event type for it.
constexpr auto hubsAgentMeetingCursorHeadOperation =
    operation("HEAD", "/hubs/agent/meeting/cursor", Authentication::notRequired, queryArgument("payload"));
// Has no argument list, so its builder calls prepare with the descriptor alone; the system-denied
// descriptor at the end of this namespace has the same shape.
constexpr auto hubsAgentMeetingCustomerDeniedWebRTCScreenShareHeadOperation =
    operation("HEAD", "/hubs/agent/meeting/customerDeniedWebRTCScreenShare", Authentication::notRequired);
// The query argument is named "customerEvent", after its parameter, rather than "payload" as the
// event-style messages above use.
constexpr auto hubsAgentMeetingCustomerEventHeadOperation =
    operation("HEAD", "/hubs/agent/meeting/customerEvent", Authentication::notRequired, queryArgument("customerEvent"));
constexpr auto hubsAgentMeetingHighlightClearHeadOperation =
    operation("HEAD", "/hubs/agent/meeting/highlightClear", Authentication::notRequired, queryArgument("payload"));
constexpr auto hubsAgentMeetingHighlightEndHeadOperation =
    operation("HEAD", "/hubs/agent/meeting/highlightEnd", Authentication::notRequired, queryArgument("payload"));
constexpr auto hubsAgentMeetingHighlightHeadOperation =
    operation("HEAD", "/hubs/agent/meeting/highlight", Authentication::notRequired, queryArgument("payload"));
// Named "model"; its method passes an optional MeetingModel for it.
constexpr auto hubsAgentMeetingMeetingStateUpdatedHeadOperation =
    operation("HEAD", "/hubs/agent/meeting/meetingStateUpdated", Authentication::notRequired, queryArgument("model"));
// Probe and reconnect are the only messages here whose argument is a plain optional string, sent
// under "probeId" and "customerSiloId".
constexpr auto hubsAgentMeetingProbeHeadOperation =
    operation("HEAD", "/hubs/agent/meeting/probe", Authentication::notRequired, queryArgument("probeId"));
constexpr auto hubsAgentMeetingReconnectHeadOperation =
    operation("HEAD", "/hubs/agent/meeting/reconnect", Authentication::notRequired, queryArgument("customerSiloId"));
constexpr auto hubsAgentMeetingSystemDeniedWebRTCScreenShareHeadOperation =
    operation("HEAD", "/hubs/agent/meeting/systemDeniedWebRTCScreenShare", Authentication::notRequired);

}  // namespace

// Each plain method calls its own WithRequestBuilder method through this, which is a virtual call,
// so a subclass that overrides only the builder changes what is run here. The queue and completion
// are taken by value and moved into Operations::run, which avoids an extra shared_ptr reference
// count change.
std::shared_ptr<RequestTask> AgentMeetingHubClientAPI::hubsAgentMeetingChatMessageHead(
    const std::optional<CoBrowseChatMessageEvent>& payload,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    // The builder runs first and its result is a temporary passed straight to run; no request is
    // kept by this object afterwards.
    return Operations::run(hubsAgentMeetingChatMessageHeadWithRequestBuilder(payload), std::move(apiResponseQueue),
                           std::move(completion));
}

// Returns the request without sending it, so a caller can obtain it before, or instead of, running
// it through the plain method.
RequestBuilderResult<Empty> AgentMeetingHubClientAPI::hubsAgentMeetingChatMessageHeadWithRequestBuilder(
    const std::optional<CoBrowseChatMessageEvent>& payload) const {
    // The descriptor lists one argument and prepare receives one value; an empty optional is
    // forwarded unchanged, and what it becomes in the request is left to prepare.
    return Operations::prepare<Empty>(hubsAgentMeetingChatMessageHeadOperation, payload);
}

std::shared_ptr<RequestTask> AgentMeetingHubClientAPI::hubsAgentMeetingCursorHead(
    const std::optional<CoBrowseCursorEvent>& payload,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentMeetingCursorHeadWithRequestBuilder(payload), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> AgentMeetingHubClientAPI::hubsAgentMeetingCursorHeadWithRequestBuilder(
    const std::optional<CoBrowseCursorEvent>& payload) const {
    return Operations::prepare<Empty>(hubsAgentMeetingCursorHeadOperation, payload);
}

// No message data: the request is defined entirely by its descriptor, so only the queue and
// completion are passed on.
std::shared_ptr<RequestTask> AgentMeetingHubClientAPI::hubsAgentMeetingCustomerDeniedWebRTCScreenShareHead(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentMeetingCustomerDeniedWebRTCScreenShareHeadWithRequestBuilder(),
                           std::move(apiResponseQueue), std::move(completion));
}

// Still const and virtual although it takes no argument, so it can be overridden like the builders
// that do.
RequestBuilderResult<Empty>
AgentMeetingHubClientAPI::hubsAgentMeetingCustomerDeniedWebRTCScreenShareHeadWithRequestBuilder() const {
    return Operations::prepare<Empty>(hubsAgentMeetingCustomerDeniedWebRTCScreenShareHeadOperation);
}

// The one event method whose parameter is named after its type, customerEvent, matching the
// descriptor's query argument name.
std::shared_ptr<RequestTask> AgentMeetingHubClientAPI::hubsAgentMeetingCustomerEventHead(
    const std::optional<CustomerEvent>& customerEvent,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentMeetingCustomerEventHeadWithRequestBuilder(customerEvent),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> AgentMeetingHubClientAPI::hubsAgentMeetingCustomerEventHeadWithRequestBuilder(
    const std::optional<CustomerEvent>& customerEvent) const {
    // Same one-argument pattern as the payload builders; only the descriptor and the value's type
    // differ.
    return Operations::prepare<Empty>(hubsAgentMeetingCustomerEventHeadOperation, customerEvent);
}

std::shared_ptr<RequestTask> AgentMeetingHubClientAPI::hubsAgentMeetingHighlightClearHead(
    const std::optional<CoBrowseHighlightClearEvent>& payload,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentMeetingHighlightClearHeadWithRequestBuilder(payload), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> AgentMeetingHubClientAPI::hubsAgentMeetingHighlightClearHeadWithRequestBuilder(
    const std::optional<CoBrowseHighlightClearEvent>& payload) const {
    return Operations::prepare<Empty>(hubsAgentMeetingHighlightClearHeadOperation, payload);
}

std::shared_ptr<RequestTask> AgentMeetingHubClientAPI::hubsAgentMeetingHighlightEndHead(
    const std::optional<CoBrowseHighlightEndEvent>& payload,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentMeetingHighlightEndHeadWithRequestBuilder(payload), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> AgentMeetingHubClientAPI::hubsAgentMeetingHighlightEndHeadWithRequestBuilder(
    const std::optional<CoBrowseHighlightEndEvent>& payload) const {
    return Operations::prepare<Empty>(hubsAgentMeetingHighlightEndHeadOperation, payload);
}

std::shared_ptr<RequestTask> AgentMeetingHubClientAPI::hubsAgentMeetingHighlightHead(
    const std::optional<CoBrowseHighlightEvent>& payload,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentMeetingHighlightHeadWithRequestBuilder(payload), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> AgentMeetingHubClientAPI::hubsAgentMeetingHighlightHeadWithRequestBuilder(
    const std::optional<CoBrowseHighlightEvent>& payload) const {
    return Operations::prepare<Empty>(hubsAgentMeetingHighlightHeadOperation, payload);
}

// Runs the meeting-state message; the model parameter is the value the builder forwards under the
// "model" query argument.
std::shared_ptr<RequestTask> AgentMeetingHubClientAPI::hubsAgentMeetingMeetingStateUpdatedHead(
    const std::optional<MeetingModel>& model, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(hubsAgentMeetingMeetingStateUpdatedHeadWithRequestBuilder(model),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> AgentMeetingHubClientAPI::hubsAgentMeetingMeetingStateUpdatedHeadWithRequestBuilder(
    const std::optional<MeetingModel>& model) const {
    return Operations::prepare<Empty>(hubsAgentMeetingMeetingStateUpdatedHeadOperation, model);
}

// A caller holding a std::string builds a temporary optional for this parameter, which copies the
// string for the duration of the call.
std::shared_ptr<RequestTask> AgentMeetingHubClientAPI::hubsAgentMeetingProbeHead(
    const std::optional<std::string>& probeId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(hubsAgentMeetingProbeHeadWithRequestBuilder(probeId), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> AgentMeetingHubClientAPI::hubsAgentMeetingProbeHeadWithRequestBuilder(
    const std::optional<std::string>& probeId) const {
    return Operations::prepare<Empty>(hubsAgentMeetingProbeHeadOperation, probeId);
}

// Same shape as the probe method; customerSiloId is forwarded through the builder to the
// "customerSiloId" query argument.
std::shared_ptr<RequestTask> AgentMeetingHubClientAPI::hubsAgentMeetingReconnectHead(
    const std::optional<std::string>& customerSiloId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(hubsAgentMeetingReconnectHeadWithRequestBuilder(customerSiloId), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> AgentMeetingHubClientAPI::hubsAgentMeetingReconnectHeadWithRequestBuilder(
    const std::optional<std::string>& customerSiloId) const {
    return Operations::prepare<Empty>(hubsAgentMeetingReconnectHeadOperation, customerSiloId);
}

// Last of the pairs and shaped like the customer-denied pair: no message data and an Empty result.
std::shared_ptr<RequestTask> AgentMeetingHubClientAPI::hubsAgentMeetingSystemDeniedWebRTCScreenShareHead(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentMeetingSystemDeniedWebRTCScreenShareHeadWithRequestBuilder(),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty>
AgentMeetingHubClientAPI::hubsAgentMeetingSystemDeniedWebRTCScreenShareHeadWithRequestBuilder() const {
    // Passes the descriptor alone, as its descriptor declares no arguments.
    return Operations::prepare<Empty>(hubsAgentMeetingSystemDeniedWebRTCScreenShareHeadOperation);
}

}  // namespace QuorvaneAPIAcceptor
