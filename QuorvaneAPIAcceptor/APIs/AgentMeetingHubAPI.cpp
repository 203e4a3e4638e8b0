/*
 * Implements the agent meeting hub's send operations by describing each as a constant HTTP POST
 * operation under "/hubs/agent/meeting/". The single argument, where an operation has one, travels
 * in the request body. Each call form first obtains its request from its own WithRequestBuilder
 * method, which passes the descriptor and the argument to Operations::prepare. It then hands that
 * result, with the queue and completion, to Operations::run. Since the builder is reached through
 * a virtual call, overriding a builder in a subclass also changes the matching call form. The
 * descriptors are compile-time constants with internal linkage and are the only data the methods
 * share.
 */
#include "QuorvaneAPIAcceptor/APIs/AgentMeetingHubAPI.h"

namespace QuorvaneAPIAcceptor {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::bodyArgument;
using QuorvaneRuntime::operation;

// Every operation here is a POST with Authentication::notRequired, unlike the HEAD callbacks of
// AgentHubClientAPI, which use queryArgument. Each declares at most one bodyArgument, named after
// its C++ parameter, such as "coBrowseChatMessageEvent".
constexpr auto hubsAgentMeetingSendChatMessagePostOperation =
    operation("POST", "/hubs/agent/meeting/sendChatMessage", Authentication::notRequired,
              bodyArgument("coBrowseChatMessageEvent"));
// Each path is the meeting hub prefix plus the method's verb and noun, e.g. "sendClick" for
// hubsAgentMeetingSendClickPost, so the C++ name and the path can be read off each other.
constexpr auto hubsAgentMeetingSendClickPostOperation =
    operation("POST", "/hubs/agent/meeting/sendClick", Authentication::notRequired, bodyArgument("coBrowseClickEvent"));
constexpr auto hubsAgentMeetingSendCursorPostOperation = operation(
    "POST", "/hubs/agent/meeting/sendCursor", Authentication::notRequired, bodyArgument("coBrowseCursorEvent"));
constexpr auto hubsAgentMeetingSendHighlightClearPostOperation =
    operation("POST", "/hubs/agent/meeting/sendHighlightClear", Authentication::notRequired,
              bodyArgument("coBrowseHighlightClearEvent"));
constexpr auto hubsAgentMeetingSendHighlightEndPostOperation =
    operation("POST", "/hubs/agent/meeting/sendHighlightEnd", Authentication::notRequired,
              bodyArgument("coBrowseHighlightEndEvent"));
constexpr auto hubsAgentMeetingSendHighlightPostOperation = operation(
    "POST", "/hubs/agent/meeting/sendHighlight", Authentication::notRequired, bodyArgument("coBrowseHighlightEvent"));
// The probe's body argument is literally named "body" and carries an optional std::string rather
// than an event model.
constexpr auto hubsAgentMeetingSendProbePostOperation =
    operation("POST", "/hubs/agent/meeting/sendProbe", Authentication::notRequired, bodyArgument("body"));
// Raw audio chunks use the same single-body POST shape as the cursor and click events.
constexpr auto hubsAgentMeetingSendRawAudioChunkPostOperation =
    operation("POST", "/hubs/agent/meeting/sendRawAudioChunk", Authentication::notRequired,
              bodyArgument("coBrowseRawAudioChunkEvent"));
constexpr auto hubsAgentMeetingSendScrollPostOperation = operation(
    "POST", "/hubs/agent/meeting/sendScroll", Authentication::notRequired, bodyArgument("coBrowseScrollEvent"));
// The toggle is the only operation in this file with no argument, so its builder passes prepare
// the descriptor alone.
constexpr auto hubsAgentMeetingSendToggleWebRTCScreenSharePostOperation =
    operation("POST", "/hubs/agent/meeting/sendToggleWebRTCScreenShare", Authentication::notRequired);

}  // namespace

// Each call form adds only the queue and the completion to what its builder produces. The shape of
// the request therefore lives entirely in the builder and its descriptor.
std::shared_ptr<RequestTask> AgentMeetingHubAPI::hubsAgentMeetingSendChatMessagePost(
    const std::optional<CoBrowseChatMessageEvent>& coBrowseChatMessageEvent,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    // The request is built while run's arguments are evaluated, before Operations::run is entered.
    // The queue and completion, taken by value, are moved on, so their ownership passes to run
    // without an extra copy.
    return Operations::run(hubsAgentMeetingSendChatMessagePostWithRequestBuilder(coBrowseChatMessageEvent),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> AgentMeetingHubAPI::hubsAgentMeetingSendChatMessagePostWithRequestBuilder(
    const std::optional<CoBrowseChatMessageEvent>& coBrowseChatMessageEvent) const {
    // prepare gets the descriptor followed by one value per argument it declares. With Empty as
    // the template argument, the result matches the Completion<Empty> the call form accepts.
    return Operations::prepare<Empty>(hubsAgentMeetingSendChatMessagePostOperation, coBrowseChatMessageEvent);
}

std::shared_ptr<RequestTask> AgentMeetingHubAPI::hubsAgentMeetingSendClickPost(
    const std::optional<CoBrowseClickEvent>& coBrowseClickEvent,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentMeetingSendClickPostWithRequestBuilder(coBrowseClickEvent),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> AgentMeetingHubAPI::hubsAgentMeetingSendClickPostWithRequestBuilder(
    const std::optional<CoBrowseClickEvent>& coBrowseClickEvent) const {
    return Operations::prepare<Empty>(hubsAgentMeetingSendClickPostOperation, coBrowseClickEvent);
}

std::shared_ptr<RequestTask> AgentMeetingHubAPI::hubsAgentMeetingSendCursorPost(
    const std::optional<CoBrowseCursorEvent>& coBrowseCursorEvent,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentMeetingSendCursorPostWithRequestBuilder(coBrowseCursorEvent),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> AgentMeetingHubAPI::hubsAgentMeetingSendCursorPostWithRequestBuilder(
    const std::optional<CoBrowseCursorEvent>& coBrowseCursorEvent) const {
    return Operations::prepare<Empty>(hubsAgentMeetingSendCursorPostOperation, coBrowseCursorEvent);
}

std::shared_ptr<RequestTask> AgentMeetingHubAPI::hubsAgentMeetingSendHighlightClearPost(
    const std::optional<CoBrowseHighlightClearEvent>& coBrowseHighlightClearEvent,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentMeetingSendHighlightClearPostWithRequestBuilder(coBrowseHighlightClearEvent),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> AgentMeetingHubAPI::hubsAgentMeetingSendHighlightClearPostWithRequestBuilder(
    const std::optional<CoBrowseHighlightClearEvent>& coBrowseHighlightClearEvent) const {
    return Operations::prepare<Empty>(hubsAgentMeetingSendHighlightClearPostOperation, coBrowseHighlightClearEvent);
}

std::shared_ptr<RequestTask> AgentMeetingHubAPI::hubsAgentMeetingSendHighlightEndPost(
    const std::optional<CoBrowseHighlightEndEvent>& coBrowseHighlightEndEvent,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentMeetingSendHighlightEndPostWithRequestBuilder(coBrowseHighlightEndEvent),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> AgentMeetingHubAPI::hubsAgentMeetingSendHighlightEndPostWithRequestBuilder(
    const std::optional<CoBrowseHighlightEndEvent>& coBrowseHighlightEndEvent) const {
    return Operations::prepare<Empty>(hubsAgentMeetingSendHighlightEndPostOperation, coBrowseHighlightEndEvent);
}

std::shared_ptr<RequestTask> AgentMeetingHubAPI::hubsAgentMeetingSendHighlightPost(
    const std::optional<CoBrowseHighlightEvent>& coBrowseHighlightEvent,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentMeetingSendHighlightPostWithRequestBuilder(coBrowseHighlightEvent),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> AgentMeetingHubAPI::hubsAgentMeetingSendHighlightPostWithRequestBuilder(
    const std::optional<CoBrowseHighlightEvent>& coBrowseHighlightEvent) const {
    return Operations::prepare<Empty>(hubsAgentMeetingSendHighlightPostOperation, coBrowseHighlightEvent);
}

// The probe keeps the short parameter name body both here and in its descriptor, unlike the event
// operations, whose parameter names repeat their model type.
std::shared_ptr<RequestTask> AgentMeetingHubAPI::hubsAgentMeetingSendProbePost(
    const std::optional<std::string>& body, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(hubsAgentMeetingSendProbePostWithRequestBuilder(body), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> AgentMeetingHubAPI::hubsAgentMeetingSendProbePostWithRequestBuilder(
    const std::optional<std::string>& body) const {
    // The optional string is passed as is; this file does nothing to decide how std::nullopt or an
    // empty string ends up in the body, which is left to prepare.
    return Operations::prepare<Empty>(hubsAgentMeetingSendProbePostOperation, body);
}

std::shared_ptr<RequestTask> AgentMeetingHubAPI::hubsAgentMeetingSendRawAudioChunkPost(
    const std::optional<CoBrowseRawAudioChunkEvent>& coBrowseRawAudioChunkEvent,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentMeetingSendRawAudioChunkPostWithRequestBuilder(coBrowseRawAudioChunkEvent),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> AgentMeetingHubAPI::hubsAgentMeetingSendRawAudioChunkPostWithRequestBuilder(
    const std::optional<CoBrowseRawAudioChunkEvent>& coBrowseRawAudioChunkEvent) const {
    // The audio chunk model is forwarded by const reference all the way into prepare, so this file
    // makes no copy of it.
    return Operations::prepare<Empty>(hubsAgentMeetingSendRawAudioChunkPostOperation, coBrowseRawAudioChunkEvent);
}

std::shared_ptr<RequestTask> AgentMeetingHubAPI::hubsAgentMeetingSendScrollPost(
    const std::optional<CoBrowseScrollEvent>& coBrowseScrollEvent,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentMeetingSendScrollPostWithRequestBuilder(coBrowseScrollEvent),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> AgentMeetingHubAPI::hubsAgentMeetingSendScrollPostWithRequestBuilder(
    const std::optional<CoBrowseScrollEvent>& coBrowseScrollEvent) const {
    return Operations::prepare<Empty>(hubsAgentMeetingSendScrollPostOperation, coBrowseScrollEvent);
}

// Even without a payload, the call form routes through its builder, so an override of the builder
// applies to both forms.
std::shared_ptr<RequestTask> AgentMeetingHubAPI::hubsAgentMeetingSendToggleWebRTCScreenSharePost(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsAgentMeetingSendToggleWebRTCScreenSharePostWithRequestBuilder(),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> AgentMeetingHubAPI::hubsAgentMeetingSendToggleWebRTCScreenSharePostWithRequestBuilder()
    const {
    // The descriptor is passed alone, matching the argument-free operation declared at the top of
    // the file.
    return Operations::prepare<Empty>(hubsAgentMeetingSendToggleWebRTCScreenSharePostOperation);
}

}  // namespace QuorvaneAPIAcceptor
