/*
 * Sends the agent's live co-browse events, such as clicks, cursor moves, scrolls, highlights, chat
 * messages and raw audio chunks, as POST requests to endpoints under /hubs/agent. Each event kind
 * has a constant descriptor naming its path and at most one body argument. Each kind also has a
 * pair of methods. The builder passes the descriptor and the optional event to Operations::prepare
 * typed with Empty, and the sender hands that result, the queue and the completion to
 * Operations::run. Unlike the /api calls, every descriptor here uses Authentication::notRequired.
 */
#include "QuorvaneAPIAcceptor/APIs/AgentHubAPI.h"

namespace QuorvaneAPIAcceptor {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::bodyArgument;
using QuorvaneRuntime::operation;

// All ten hub descriptors are POSTs with Authentication::notRequired. Each body argument is named
// after the event type it carries, and that name must keep the spelling given here.
constexpr auto hubsAgentSendChatMessagePostOperation = operation(
    "POST", "/hubs/agent/sendChatMessage", Authentication::notRequired, bodyArgument("coBrowseChatMessageEvent"));
constexpr auto hubsAgentSendClickPostOperation =
    operation("POST", "/hubs/agent/sendClick", Authentication::notRequired, bodyArgument("coBrowseClickEvent"));
constexpr auto hubsAgentSendCursorPostOperation =
    operation("POST", "/hubs/agent/sendCursor", Authentication::notRequired, bodyArgument("coBrowseCursorEvent"));
// Highlight-clear and highlight-end are separate endpoints with their own body names, and neither
// is the same as the plain highlight below.
constexpr auto hubsAgentSendHighlightClearPostOperation = operation(
    "POST", "/hubs/agent/sendHighlightClear", Authentication::notRequired, bodyArgument("coBrowseHighlightClearEvent"));
constexpr auto hubsAgentSendHighlightEndPostOperation = operation(
    "POST", "/hubs/agent/sendHighlightEnd", Authentication::notRequired, bodyArgument("coBrowseHighlightEndEvent"));
constexpr auto hubsAgentSendHighlightPostOperation =
    operation("POST", "/hubs/agent/sendHighlight", Authentication::notRequired, bodyArgument("coBrowseHighlightEvent"));
// The probe is the only hub call whose body is a plain optional string, under the descriptor name
// "body", rather than an event model.
constexpr auto hubsAgentSendProbePostOperation =
    operation("POST", "/hubs/agent/sendProbe", Authentication::notRequired, bodyArgument("body"));
constexpr auto hubsAgentSendRawAudioChunkPostOperation = operation(
    "POST", "/hubs/agent/sendRawAudioChunk", Authentication::notRequired, bodyArgument("coBrowseRawAudioChunkEvent"));
constexpr auto hubsAgentSendScrollPostOperation =
    operation("POST", "/hubs/agent/sendScroll", Authentication::notRequired, bodyArgument("coBrowseScrollEvent"));
// Declares no body, so the toggle is sent with the descriptor alone.
constexpr auto hubsAgentSendToggleWebRTCScreenSharePostOperation =
    operation("POST", "/hubs/agent/sendToggleWebRTCScreenShare", Authentication::notRequired);

}  // namespace

// Every sender here calls its builder and forwards the result to Operations::run. The completion
// is typed Empty for each hub call, so no response model reaches the caller.
std::shared_ptr<RequestTask> AgentHubAPI::hubsAgentSendChatMessagePost(
    const std::optional<CoBrowseChatMessageEvent>& coBrowseChatMessageEvent,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentSendChatMessagePostWithRequestBuilder(coBrowseChatMessageEvent),
                           std::move(apiResponseQueue), std::move(completion));
}

// The event is taken as a std::optional, so std::nullopt can be given. The value is forwarded
// unchanged to prepare.
RequestBuilderResult<Empty> AgentHubAPI::hubsAgentSendChatMessagePostWithRequestBuilder(
    const std::optional<CoBrowseChatMessageEvent>& coBrowseChatMessageEvent) const {
    return Operations::prepare<Empty>(hubsAgentSendChatMessagePostOperation, coBrowseChatMessageEvent);
}

std::shared_ptr<RequestTask> AgentHubAPI::hubsAgentSendClickPost(
    const std::optional<CoBrowseClickEvent>& coBrowseClickEvent,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentSendClickPostWithRequestBuilder(coBrowseClickEvent), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> AgentHubAPI::hubsAgentSendClickPostWithRequestBuilder(
    const std::optional<CoBrowseClickEvent>& coBrowseClickEvent) const {
    return Operations::prepare<Empty>(hubsAgentSendClickPostOperation, coBrowseClickEvent);
}

std::shared_ptr<RequestTask> AgentHubAPI::hubsAgentSendCursorPost(
    const std::optional<CoBrowseCursorEvent>& coBrowseCursorEvent,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentSendCursorPostWithRequestBuilder(coBrowseCursorEvent), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> AgentHubAPI::hubsAgentSendCursorPostWithRequestBuilder(
    const std::optional<CoBrowseCursorEvent>& coBrowseCursorEvent) const {
    return Operations::prepare<Empty>(hubsAgentSendCursorPostOperation, coBrowseCursorEvent);
}

std::shared_ptr<RequestTask> AgentHubAPI::hubsAgentSendHighlightClearPost(
    const std::optional<CoBrowseHighlightClearEvent>& coBrowseHighlightClearEvent,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentSendHighlightClearPostWithRequestBuilder(coBrowseHighlightClearEvent),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> AgentHubAPI::hubsAgentSendHighlightClearPostWithRequestBuilder(
    const std::optional<CoBrowseHighlightClearEvent>& coBrowseHighlightClearEvent) const {
    // Each builder must pass the model type that matches its own descriptor; handing a
    // highlight-end event to the clear descriptor would still compile only if the types happened
    // to agree, and they don't here.
    return Operations::prepare<Empty>(hubsAgentSendHighlightClearPostOperation, coBrowseHighlightClearEvent);
}

std::shared_ptr<RequestTask> AgentHubAPI::hubsAgentSendHighlightEndPost(
    const std::optional<CoBrowseHighlightEndEvent>& coBrowseHighlightEndEvent,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentSendHighlightEndPostWithRequestBuilder(coBrowseHighlightEndEvent),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> AgentHubAPI::hubsAgentSendHighlightEndPostWithRequestBuilder(
    const std::optional<CoBrowseHighlightEndEvent>& coBrowseHighlightEndEvent) const {
    return Operations::prepare<Empty>(hubsAgentSendHighlightEndPostOperation, coBrowseHighlightEndEvent);
}

std::shared_ptr<RequestTask> AgentHubAPI::hubsAgentSendHighlightPost(
    const std::optional<CoBrowseHighlightEvent>& coBrowseHighlightEvent,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentSendHighlightPostWithRequestBuilder(coBrowseHighlightEvent),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> AgentHubAPI::hubsAgentSendHighlightPostWithRequestBuilder(
    const std::optional<CoBrowseHighlightEvent>& coBrowseHighlightEvent) const {
    return Operations::prepare<Empty>(hubsAgentSendHighlightPostOperation, coBrowseHighlightEvent);
}

// Takes the probe as an optional string rather than an event model.
std::shared_ptr<RequestTask> AgentHubAPI::hubsAgentSendProbePost(
    const std::optional<std::string>& body, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(hubsAgentSendProbePostWithRequestBuilder(body), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> AgentHubAPI::hubsAgentSendProbePostWithRequestBuilder(
    const std::optional<std::string>& body) const {
    return Operations::prepare<Empty>(hubsAgentSendProbePostOperation, body);
}

// Audio chunks take the same route as every other event, with one body argument and an Empty
// completion.
std::shared_ptr<RequestTask> AgentHubAPI::hubsAgentSendRawAudioChunkPost(
    const std::optional<CoBrowseRawAudioChunkEvent>& coBrowseRawAudioChunkEvent,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentSendRawAudioChunkPostWithRequestBuilder(coBrowseRawAudioChunkEvent),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> AgentHubAPI::hubsAgentSendRawAudioChunkPostWithRequestBuilder(
    const std::optional<CoBrowseRawAudioChunkEvent>& coBrowseRawAudioChunkEvent) const {
    return Operations::prepare<Empty>(hubsAgentSendRawAudioChunkPostOperation, coBrowseRawAudioChunkEvent);
}

std::shared_ptr<RequestTask> AgentHubAPI::hubsAgentSendScrollPost(
    const std::optional<CoBrowseScrollEvent>& coBrowseScrollEvent,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentSendScrollPostWithRequestBuilder(coBrowseScrollEvent), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> AgentHubAPI::hubsAgentSendScrollPostWithRequestBuilder(
    const std::optional<CoBrowseScrollEvent>& coBrowseScrollEvent) const {
    return Operations::prepare<Empty>(hubsAgentSendScrollPostOperation, coBrowseScrollEvent);
}

// The only hub sender with no event parameter.
std::shared_ptr<RequestTask> AgentHubAPI::hubsAgentSendToggleWebRTCScreenSharePost(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentSendToggleWebRTCScreenSharePostWithRequestBuilder(), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> AgentHubAPI::hubsAgentSendToggleWebRTCScreenSharePostWithRequestBuilder() const {
    // Only the descriptor is passed, which matches its empty argument list.
    return Operations::prepare<Empty>(hubsAgentSendToggleWebRTCScreenSharePostOperation);
}

}  // namespace QuorvaneAPIAcceptor
