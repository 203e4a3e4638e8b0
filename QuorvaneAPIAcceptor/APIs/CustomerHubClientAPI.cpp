/*
 * Describes a further set of customer-hub messages as HTTP HEAD requests and exposes them through
 * CustomerHubClientAPI, using the same two-method pattern as the POST operations. A
 * WithRequestBuilder method binds the caller's values to a compile-time descriptor through
 * Operations::prepare. The plain method hands that result, the response queue and the completion
 * to Operations::run. Every descriptor here needs no authentication and declares its values only
 * with queryArgument, including structured models such as the cursor, highlight and meeting types.
 * No state is kept; each descriptor has internal linkage and is read by exactly one builder.
 */
#include "QuorvaneAPIAcceptor/APIs/CustomerHubClientAPI.h"

namespace QuorvaneAPIAcceptor {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::operation;
using QuorvaneRuntime::queryArgument;

// Seven descriptors use the same query name, payload, for different event types; only the path and
// the builder's parameter type tell them apart.
constexpr auto hubsCustomerChatMessageHeadOperation =
    operation("HEAD", "/hubs/customer/chatMessage", Authentication::notRequired, queryArgument("payload"));
constexpr auto hubsCustomerClickHeadOperation =
    operation("HEAD", "/hubs/customer/click", Authentication::notRequired, queryArgument("payload"));
// The cancelled-by-agent and request-taken notifications carry no values.
constexpr auto hubsCustomerCoBrowseRequestCancelledByAgentHeadOperation =
    operation("HEAD", "/hubs/customer/coBrowseRequestCancelledByAgent", Authentication::notRequired);
constexpr auto hubsCustomerCoBrowseRequestTakenHeadOperation =
    operation("HEAD", "/hubs/customer/coBrowseRequestTaken", Authentication::notRequired);
constexpr auto hubsCustomerCursorHeadOperation =
    operation("HEAD", "/hubs/customer/cursor", Authentication::notRequired, queryArgument("payload"));
// The three highlight operations share the payload name but each takes its own event type: clear,
// end or plain highlight.
constexpr auto hubsCustomerHighlightClearHeadOperation =
    operation("HEAD", "/hubs/customer/highlightClear", Authentication::notRequired, queryArgument("payload"));
constexpr auto hubsCustomerHighlightEndHeadOperation =
    operation("HEAD", "/hubs/customer/highlightEnd", Authentication::notRequired, queryArgument("payload"));
constexpr auto hubsCustomerHighlightHeadOperation =
    operation("HEAD", "/hubs/customer/highlight", Authentication::notRequired, queryArgument("payload"));
// kick declares no arguments, so its builder passes the descriptor alone.
constexpr auto hubsCustomerKickHeadOperation = operation("HEAD", "/hubs/customer/kick", Authentication::notRequired);
// The meeting model is a query value named model, in the same way as the other structured types in
// this file.
constexpr auto hubsCustomerMeetingStateUpdatedHeadOperation =
    operation("HEAD", "/hubs/customer/meetingStateUpdated", Authentication::notRequired, queryArgument("model"));
// probeId is a query value here, while CustomerHubAPI's probe operation carries its string as the
// body value named body.
constexpr auto hubsCustomerProbeHeadOperation =
    operation("HEAD", "/hubs/customer/probe", Authentication::notRequired, queryArgument("probeId"));
// siloId is a plain string query value and is forwarded unchanged.
constexpr auto hubsCustomerReconnectHeadOperation =
    operation("HEAD", "/hubs/customer/reconnect", Authentication::notRequired, queryArgument("siloId"));
constexpr auto hubsCustomerScrollHeadOperation =
    operation("HEAD", "/hubs/customer/scroll", Authentication::notRequired, queryArgument("payload"));
// sdkConfigUpdated and snapshotRequired declare no values at all.
constexpr auto hubsCustomerSdkConfigUpdatedHeadOperation =
    operation("HEAD", "/hubs/customer/sdkConfigUpdated", Authentication::notRequired);
constexpr auto hubsCustomerSnapshotRequiredHeadOperation =
    operation("HEAD", "/hubs/customer/snapshotRequired", Authentication::notRequired);
// The tab model is declared under the query name customerTabModel, the same as the builder's
// parameter name.
constexpr auto hubsCustomerStateUpdatedHeadOperation =
    operation("HEAD", "/hubs/customer/stateUpdated", Authentication::notRequired, queryArgument("customerTabModel"));
// These two screen-share paths match CustomerHubAPI's sendSystemDeniedWebRTCScreenShare and
// sendToggleWebRTCScreenShare without the send prefix, and they use HEAD instead of POST.
constexpr auto hubsCustomerSystemDeniedWebRTCScreenShareHeadOperation =
    operation("HEAD", "/hubs/customer/systemDeniedWebRTCScreenShare", Authentication::notRequired);
constexpr auto hubsCustomerToggleWebRTCScreenShareHeadOperation =
    operation("HEAD", "/hubs/customer/toggleWebRTCScreenShare", Authentication::notRequired);
// uiUpdated is the only descriptor here with two values: newVersion comes first and forceRefresh
// second, the order in which the builder passes them.
constexpr auto hubsCustomerUiUpdatedHeadOperation =
    operation("HEAD", "/hubs/customer/uiUpdated", Authentication::notRequired, queryArgument("newVersion"),
              queryArgument("forceRefresh"));

}  // namespace

// Builds the chat-message request through the virtual builder and hands it to Operations::run;
// overriding the builder therefore also changes what this method runs.
std::shared_ptr<RequestTask> CustomerHubClientAPI::hubsCustomerChatMessageHead(
    const std::optional<CoBrowseChatMessageEvent>& payload,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCustomerChatMessageHeadWithRequestBuilder(payload), std::move(apiResponseQueue),
                           std::move(completion));
}

// An empty payload goes to prepare as is; this method neither checks it nor fills it in.
RequestBuilderResult<Empty> CustomerHubClientAPI::hubsCustomerChatMessageHeadWithRequestBuilder(
    const std::optional<CoBrowseChatMessageEvent>& payload) const {
    return Operations::prepare<Empty>(hubsCustomerChatMessageHeadOperation, payload);
}

// The click event travels under the same payload name as the chat message; only the
// /hubs/customer/click path separates the two requests.
std::shared_ptr<RequestTask> CustomerHubClientAPI::hubsCustomerClickHead(
    const std::optional<CoBrowseClickEvent>& payload, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(hubsCustomerClickHeadWithRequestBuilder(payload), std::move(apiResponseQueue),
                           std::move(completion));
}

// The click event is taken by const reference, so no copy is made before prepare.
RequestBuilderResult<Empty> CustomerHubClientAPI::hubsCustomerClickHeadWithRequestBuilder(
    const std::optional<CoBrowseClickEvent>& payload) const {
    return Operations::prepare<Empty>(hubsCustomerClickHeadOperation, payload);
}

// With no values to bind, the run form needs only the queue and the completion.
std::shared_ptr<RequestTask> CustomerHubClientAPI::hubsCustomerCoBrowseRequestCancelledByAgentHead(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCustomerCoBrowseRequestCancelledByAgentHeadWithRequestBuilder(),
                           std::move(apiResponseQueue), std::move(completion));
}

// prepare receives only the descriptor, so nothing else shapes this request.
RequestBuilderResult<Empty> CustomerHubClientAPI::hubsCustomerCoBrowseRequestCancelledByAgentHeadWithRequestBuilder()
    const {
    return Operations::prepare<Empty>(hubsCustomerCoBrowseRequestCancelledByAgentHeadOperation);
}

std::shared_ptr<RequestTask> CustomerHubClientAPI::hubsCustomerCoBrowseRequestTakenHead(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCustomerCoBrowseRequestTakenHeadWithRequestBuilder(), std::move(apiResponseQueue),
                           std::move(completion));
}

// Same argument-free shape as the cancelled-by-agent builder, with its own descriptor.
RequestBuilderResult<Empty> CustomerHubClientAPI::hubsCustomerCoBrowseRequestTakenHeadWithRequestBuilder() const {
    return Operations::prepare<Empty>(hubsCustomerCoBrowseRequestTakenHeadOperation);
}

// The cursor event type is the one CustomerHubAPI's sendCursor carries as a body value; here it is
// bound to a query value instead.
std::shared_ptr<RequestTask> CustomerHubClientAPI::hubsCustomerCursorHead(
    const std::optional<CoBrowseCursorEvent>& payload,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCustomerCursorHeadWithRequestBuilder(payload), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CustomerHubClientAPI::hubsCustomerCursorHeadWithRequestBuilder(
    const std::optional<CoBrowseCursorEvent>& payload) const {
    return Operations::prepare<Empty>(hubsCustomerCursorHeadOperation, payload);
}

// The highlight-clear event has its own model type even though its query name is the shared
// payload.
std::shared_ptr<RequestTask> CustomerHubClientAPI::hubsCustomerHighlightClearHead(
    const std::optional<CoBrowseHighlightClearEvent>& payload,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCustomerHighlightClearHeadWithRequestBuilder(payload), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CustomerHubClientAPI::hubsCustomerHighlightClearHeadWithRequestBuilder(
    const std::optional<CoBrowseHighlightClearEvent>& payload) const {
    return Operations::prepare<Empty>(hubsCustomerHighlightClearHeadOperation, payload);
}

// The highlight-end event is also sent under payload, with its own type and path.
std::shared_ptr<RequestTask> CustomerHubClientAPI::hubsCustomerHighlightEndHead(
    const std::optional<CoBrowseHighlightEndEvent>& payload,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCustomerHighlightEndHeadWithRequestBuilder(payload), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CustomerHubClientAPI::hubsCustomerHighlightEndHeadWithRequestBuilder(
    const std::optional<CoBrowseHighlightEndEvent>& payload) const {
    return Operations::prepare<Empty>(hubsCustomerHighlightEndHeadOperation, payload);
}

// The plain highlight event completes the three highlight operations; each maps one event type to
// one path.
std::shared_ptr<RequestTask> CustomerHubClientAPI::hubsCustomerHighlightHead(
    const std::optional<CoBrowseHighlightEvent>& payload,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCustomerHighlightHeadWithRequestBuilder(payload), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CustomerHubClientAPI::hubsCustomerHighlightHeadWithRequestBuilder(
    const std::optional<CoBrowseHighlightEvent>& payload) const {
    return Operations::prepare<Empty>(hubsCustomerHighlightHeadOperation, payload);
}

// kick has no values, so the queue and the completion are its only inputs.
std::shared_ptr<RequestTask> CustomerHubClientAPI::hubsCustomerKickHead(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCustomerKickHeadWithRequestBuilder(), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CustomerHubClientAPI::hubsCustomerKickHeadWithRequestBuilder() const {
    return Operations::prepare<Empty>(hubsCustomerKickHeadOperation);
}

// The meeting model is taken by const reference, so this method makes no copy before building.
std::shared_ptr<RequestTask> CustomerHubClientAPI::hubsCustomerMeetingStateUpdatedHead(
    const std::optional<MeetingModel>& model, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(hubsCustomerMeetingStateUpdatedHeadWithRequestBuilder(model), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CustomerHubClientAPI::hubsCustomerMeetingStateUpdatedHeadWithRequestBuilder(
    const std::optional<MeetingModel>& model) const {
    // Binds the meeting model to the query value named model.
    return Operations::prepare<Empty>(hubsCustomerMeetingStateUpdatedHeadOperation, model);
}

// probeId is a string optional; an empty one is forwarded unchanged.
std::shared_ptr<RequestTask> CustomerHubClientAPI::hubsCustomerProbeHead(
    const std::optional<std::string>& probeId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(hubsCustomerProbeHeadWithRequestBuilder(probeId), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CustomerHubClientAPI::hubsCustomerProbeHeadWithRequestBuilder(
    const std::optional<std::string>& probeId) const {
    return Operations::prepare<Empty>(hubsCustomerProbeHeadOperation, probeId);
}

// siloId follows the same const-reference path as probeId.
std::shared_ptr<RequestTask> CustomerHubClientAPI::hubsCustomerReconnectHead(
    const std::optional<std::string>& siloId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(hubsCustomerReconnectHeadWithRequestBuilder(siloId), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CustomerHubClientAPI::hubsCustomerReconnectHeadWithRequestBuilder(
    const std::optional<std::string>& siloId) const {
    return Operations::prepare<Empty>(hubsCustomerReconnectHeadOperation, siloId);
}

// The scroll event is the last of the seven payload-named operations.
std::shared_ptr<RequestTask> CustomerHubClientAPI::hubsCustomerScrollHead(
    const std::optional<CoBrowseScrollEvent>& payload,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCustomerScrollHeadWithRequestBuilder(payload), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CustomerHubClientAPI::hubsCustomerScrollHeadWithRequestBuilder(
    const std::optional<CoBrowseScrollEvent>& payload) const {
    return Operations::prepare<Empty>(hubsCustomerScrollHeadOperation, payload);
}

// No values are needed; the descriptor alone defines the request.
std::shared_ptr<RequestTask> CustomerHubClientAPI::hubsCustomerSdkConfigUpdatedHead(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCustomerSdkConfigUpdatedHeadWithRequestBuilder(), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CustomerHubClientAPI::hubsCustomerSdkConfigUpdatedHeadWithRequestBuilder() const {
    return Operations::prepare<Empty>(hubsCustomerSdkConfigUpdatedHeadOperation);
}

// Same argument-free pattern as sdkConfigUpdated.
std::shared_ptr<RequestTask> CustomerHubClientAPI::hubsCustomerSnapshotRequiredHead(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCustomerSnapshotRequiredHeadWithRequestBuilder(), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CustomerHubClientAPI::hubsCustomerSnapshotRequiredHeadWithRequestBuilder() const {
    return Operations::prepare<Empty>(hubsCustomerSnapshotRequiredHeadOperation);
}

// The tab model is forwarded by const reference to the builder and then to prepare.
std::shared_ptr<RequestTask> CustomerHubClientAPI::hubsCustomerStateUpdatedHead(
    const std::optional<CustomerTabModel>& customerTabModel,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCustomerStateUpdatedHeadWithRequestBuilder(customerTabModel),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> CustomerHubClientAPI::hubsCustomerStateUpdatedHeadWithRequestBuilder(
    const std::optional<CustomerTabModel>& customerTabModel) const {
    return Operations::prepare<Empty>(hubsCustomerStateUpdatedHeadOperation, customerTabModel);
}

// This HEAD counterpart of the system-denied POST likewise takes no values.
std::shared_ptr<RequestTask> CustomerHubClientAPI::hubsCustomerSystemDeniedWebRTCScreenShareHead(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCustomerSystemDeniedWebRTCScreenShareHeadWithRequestBuilder(),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> CustomerHubClientAPI::hubsCustomerSystemDeniedWebRTCScreenShareHeadWithRequestBuilder()
    const {
    return Operations::prepare<Empty>(hubsCustomerSystemDeniedWebRTCScreenShareHeadOperation);
}

// The toggle notification carries no values either.
std::shared_ptr<RequestTask> CustomerHubClientAPI::hubsCustomerToggleWebRTCScreenShareHead(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCustomerToggleWebRTCScreenShareHeadWithRequestBuilder(), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CustomerHubClientAPI::hubsCustomerToggleWebRTCScreenShareHeadWithRequestBuilder() const {
    return Operations::prepare<Empty>(hubsCustomerToggleWebRTCScreenShareHeadOperation);
}

// forceRefresh is a small optional<bool> taken by value, while newVersion is a string taken by
// const reference.
std::shared_ptr<RequestTask> CustomerHubClientAPI::hubsCustomerUiUpdatedHead(
    const std::optional<std::string>& newVersion, std::optional<bool> forceRefresh,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCustomerUiUpdatedHeadWithRequestBuilder(newVersion, forceRefresh),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> CustomerHubClientAPI::hubsCustomerUiUpdatedHeadWithRequestBuilder(
    const std::optional<std::string>& newVersion, std::optional<bool> forceRefresh) const {
    // Values are passed in descriptor order, newVersion then forceRefresh; an empty forceRefresh
    // stays an empty optional here and is not turned into false.
    return Operations::prepare<Empty>(hubsCustomerUiUpdatedHeadOperation, newVersion, forceRefresh);
}

}  // namespace QuorvaneAPIAcceptor
