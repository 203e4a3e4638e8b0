/*
 * Implements the agent hub's client callbacks by describing each one as a constant HTTP HEAD
 * operation under "/hubs/agent/" and routing every method through that descriptor. Each call form
 * builds its request by calling its own WithRequestBuilder method. That method hands the
 * descriptor and the argument to Operations::prepare. The call form then passes the result, the
 * queue and the completion to Operations::run. Because the builder is reached through a virtual
 * call from inside the class, a subclass that overrides only a WithRequestBuilder method also
 * changes what the matching call form sends. No member state is touched, and the compile-time
 * descriptors are the only data the methods share.
 */
#include "QuorvaneAPIAcceptor/APIs/AgentHubClientAPI.h"

namespace QuorvaneAPIAcceptor {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::operation;
using QuorvaneRuntime::queryArgument;

// Every descriptor here uses HEAD and Authentication::notRequired. Where a callback has an
// argument, it declares one queryArgument whose name equals the C++ parameter name, e.g. "payload"
// for hubsAgentChatMessageHead. Being constexpr, the descriptors exist before any call and are
// never rebuilt, which requires operation and queryArgument to be usable in constant expressions.
constexpr auto hubsAgentChatMessageHeadOperation =
    operation("HEAD", "/hubs/agent/chatMessage", Authentication::notRequired, queryArgument("payload"));
constexpr auto hubsAgentCoBrowseStateUpdatedHeadOperation =
    operation("HEAD", "/hubs/agent/coBrowseStateUpdated", Authentication::notRequired, queryArgument("agentState"));
constexpr auto hubsAgentCursorHeadOperation =
    operation("HEAD", "/hubs/agent/cursor", Authentication::notRequired, queryArgument("payload"));
// No queryArgument is declared for the two screen-share denial callbacks, and their builder
// methods accordingly pass prepare the descriptor alone.
constexpr auto hubsAgentCustomerDeniedWebRTCScreenShareHeadOperation =
    operation("HEAD", "/hubs/agent/customerDeniedWebRTCScreenShare", Authentication::notRequired);
constexpr auto hubsAgentCustomerEventHeadOperation =
    operation("HEAD", "/hubs/agent/customerEvent", Authentication::notRequired, queryArgument("customerEvent"));
constexpr auto hubsAgentProbeHeadOperation =
    operation("HEAD", "/hubs/agent/probe", Authentication::notRequired, queryArgument("probeId"));
constexpr auto hubsAgentReconnectHeadOperation =
    operation("HEAD", "/hubs/agent/reconnect", Authentication::notRequired, queryArgument("customerSiloId"));
constexpr auto hubsAgentSystemDeniedWebRTCScreenShareHeadOperation =
    operation("HEAD", "/hubs/agent/systemDeniedWebRTCScreenShare", Authentication::notRequired);

}  // namespace

// The call form and its builder differ only in the queue and completion, so a change to how a
// request is formed belongs in the builder, where both forms pick it up.
std::shared_ptr<RequestTask> AgentHubClientAPI::hubsAgentChatMessageHead(
    const std::optional<CoBrowseChatMessageEvent>& payload,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    // The builder runs first, on the caller's thread, because it is an argument expression. The
    // queue and completion were taken by value and are not used again here, so they are moved into
    // run instead of copied.
    return Operations::run(hubsAgentChatMessageHeadWithRequestBuilder(payload), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> AgentHubClientAPI::hubsAgentChatMessageHeadWithRequestBuilder(
    const std::optional<CoBrowseChatMessageEvent>& payload) const {
    // prepare receives the descriptor and then one value per argument the descriptor declares,
    // here the optional event for "payload". The Empty template argument gives the result the same
    // response type as Completion<Empty>.
    return Operations::prepare<Empty>(hubsAgentChatMessageHeadOperation, payload);
}

std::shared_ptr<RequestTask> AgentHubClientAPI::hubsAgentCoBrowseStateUpdatedHead(
    const std::optional<AgentCoBrowseModel>& agentState,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentCoBrowseStateUpdatedHeadWithRequestBuilder(agentState), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> AgentHubClientAPI::hubsAgentCoBrowseStateUpdatedHeadWithRequestBuilder(
    const std::optional<AgentCoBrowseModel>& agentState) const {
    // The AgentCoBrowseModel goes under the query name "agentState"; this is the one callback
    // whose argument is a state model rather than an event or a string.
    return Operations::prepare<Empty>(hubsAgentCoBrowseStateUpdatedHeadOperation, agentState);
}

std::shared_ptr<RequestTask> AgentHubClientAPI::hubsAgentCursorHead(
    const std::optional<CoBrowseCursorEvent>& payload,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentCursorHeadWithRequestBuilder(payload), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> AgentHubClientAPI::hubsAgentCursorHeadWithRequestBuilder(
    const std::optional<CoBrowseCursorEvent>& payload) const {
    return Operations::prepare<Empty>(hubsAgentCursorHeadOperation, payload);
}

std::shared_ptr<RequestTask> AgentHubClientAPI::hubsAgentCustomerDeniedWebRTCScreenShareHead(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    // With nothing to send, the builder call takes no arguments, yet the queue and completion
    // still flow to Operations::run exactly as in the other callbacks.
    return Operations::run(hubsAgentCustomerDeniedWebRTCScreenShareHeadWithRequestBuilder(),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> AgentHubClientAPI::hubsAgentCustomerDeniedWebRTCScreenShareHeadWithRequestBuilder() const {
    return Operations::prepare<Empty>(hubsAgentCustomerDeniedWebRTCScreenShareHeadOperation);
}

std::shared_ptr<RequestTask> AgentHubClientAPI::hubsAgentCustomerEventHead(
    const std::optional<CustomerEvent>& customerEvent,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentCustomerEventHeadWithRequestBuilder(customerEvent), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> AgentHubClientAPI::hubsAgentCustomerEventHeadWithRequestBuilder(
    const std::optional<CustomerEvent>& customerEvent) const {
    return Operations::prepare<Empty>(hubsAgentCustomerEventHeadOperation, customerEvent);
}

std::shared_ptr<RequestTask> AgentHubClientAPI::hubsAgentProbeHead(
    const std::optional<std::string>& probeId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(hubsAgentProbeHeadWithRequestBuilder(probeId), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> AgentHubClientAPI::hubsAgentProbeHeadWithRequestBuilder(
    const std::optional<std::string>& probeId) const {
    // probeId here, and customerSiloId below, are plain optional strings handed to prepare without
    // any conversion in this file.
    return Operations::prepare<Empty>(hubsAgentProbeHeadOperation, probeId);
}

std::shared_ptr<RequestTask> AgentHubClientAPI::hubsAgentReconnectHead(
    const std::optional<std::string>& customerSiloId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(hubsAgentReconnectHeadWithRequestBuilder(customerSiloId), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> AgentHubClientAPI::hubsAgentReconnectHeadWithRequestBuilder(
    const std::optional<std::string>& customerSiloId) const {
    return Operations::prepare<Empty>(hubsAgentReconnectHeadOperation, customerSiloId);
}

std::shared_ptr<RequestTask> AgentHubClientAPI::hubsAgentSystemDeniedWebRTCScreenShareHead(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentSystemDeniedWebRTCScreenShareHeadWithRequestBuilder(), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> AgentHubClientAPI::hubsAgentSystemDeniedWebRTCScreenShareHeadWithRequestBuilder() const {
    // Like its customer-denied counterpart, this builder passes only the descriptor, matching the
    // argument-free operation declared at the top.
    return Operations::prepare<Empty>(hubsAgentSystemDeniedWebRTCScreenShareHeadOperation);
}

}  // namespace QuorvaneAPIAcceptor
