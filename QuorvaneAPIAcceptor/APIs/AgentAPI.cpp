/*
 * Binds each agent co-browse call to a fixed HTTP operation and routes it through the shared
 * Operations helpers. A table of constant operation descriptors in an unnamed namespace records,
 * for each endpoint, its method, its path template, whether authentication is required and the
 * names of its path, query and body arguments in order. Every call comes as a pair. The
 * ...WithRequestBuilder method passes its descriptor and the caller's values to
 * Operations::prepare, typed with the expected response model. The plain method feeds that result,
 * the response queue and the completion to Operations::run. No state is kept between calls, so the
 * methods can be used in any order.
 */
#include "QuorvaneAPIAcceptor/APIs/AgentAPI.h"

namespace QuorvaneAPIAcceptor {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::bodyArgument;
using QuorvaneRuntime::operation;
using QuorvaneRuntime::pathArgument;
using QuorvaneRuntime::queryArgument;

// The unnamed namespace keeps these descriptors private to this file, and being constexpr each is
// built as a constant expression. All twelve here use Authentication::required. The argument names
// after the authentication flag are matched by position with the values later handed to
// Operations::prepare, which receives them without names. The order here and the order at the
// prepare call must therefore change together.
constexpr auto agentCancelCoBrowseRequestOperation =
    operation("POST", "/api/agents/cancel-co-browse-request", Authentication::required, bodyArgument("cancelCoBrowse"));
constexpr auto agentEndCoBrowseOperation =
    operation("POST", "/api/agents/end-co-browse", Authentication::required, bodyArgument("endCoBrowse"));
constexpr auto agentGetAgentOpenCoBrowsesOperation =
    operation("GET", "/api/agents/open-co-browses", Authentication::required);
// The {coBrowseId} placeholder in the path carries the same name as its pathArgument. The value
// comes from a plain std::string, so a caller can't leave it out.
constexpr auto agentGetCoBrowseConnectionDataOperation = operation(
    "GET", "/api/agents/co-browse/{coBrowseId}/connection-data", Authentication::required, pathArgument("coBrowseId"));
constexpr auto agentGetCoBrowseRequestsOperation =
    operation("GET", "/api/agents/co-browse-requests", Authentication::required);
// Unlike the connection-data call, the co-browse id travels as a query argument here. It is
// spelled cobrowseId, and that spelling must stay as written because it is the name this
// descriptor carries.
constexpr auto agentGetCobrowseAudioMetaDataOperation =
    operation("GET", "/api/agents/cobrowse-audio-metadata", Authentication::required, queryArgument("cobrowseId"));
// Declares two query arguments in this order. A call with cobrowseId "c1" and fileName "a.wav"
// gives "c1" to the first descriptor and "a.wav" to the second.
constexpr auto agentGetCobrowseAudioRecordingOperation =
    operation("GET", "/api/agents/cobrowse-audio-recording", Authentication::required, queryArgument("cobrowseId"),
              queryArgument("fileName"));
// Mixes a path argument with a query argument. fileId fills the {fileId} placeholder and
// coBrowseId is the query value, matching the order of agentGetFile's parameters.
constexpr auto agentGetFileOperation = operation("GET", "/api/agents/file/{fileId}", Authentication::required,
                                                 pathArgument("fileId"), queryArgument("coBrowseId"));
constexpr auto agentSendCoBrowseChatMessageOperation = operation(
    "POST", "/api/agents/send-co-browse-chat-message", Authentication::required, bodyArgument("coBrowseChatMessage"));
constexpr auto agentSendCoBrowseEmailOperation =
    operation("POST", "/api/agents/send-co-browse-email", Authentication::required, bodyArgument("sendCoBrowseEmail"));
constexpr auto agentStartCoBrowseWithCustomerOperation = operation(
    "POST", "/api/agents/start-co-browse", Authentication::required, bodyArgument("startCoBrowseWithCustomer"));
// A POST that declares no body argument, so its builder passes only the descriptor to prepare.
constexpr auto agentStartCoBrowseWithVisitorOperation =
    operation("POST", "/api/agents/start-co-browse-with-visitor", Authentication::required);

}  // namespace

// Builds the request through the matching builder first, then moves the queue and completion into
// Operations::run and returns the RequestTask that run yields. The same shape repeats for every
// plain method below.
std::shared_ptr<RequestTask> AgentAPI::agentCancelCoBrowseRequest(
    const std::optional<CancelCoBrowse>& cancelCoBrowse,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(agentCancelCoBrowseRequestWithRequestBuilder(cancelCoBrowse), std::move(apiResponseQueue),
                           std::move(completion));
}

// Only prepares the request and needs no queue or completion, so a caller can obtain the
// RequestBuilderResult without running it. The std::optional body lets a caller pass std::nullopt.
RequestBuilderResult<Empty> AgentAPI::agentCancelCoBrowseRequestWithRequestBuilder(
    const std::optional<CancelCoBrowse>& cancelCoBrowse) const {
    return Operations::prepare<Empty>(agentCancelCoBrowseRequestOperation, cancelCoBrowse);
}

std::shared_ptr<RequestTask> AgentAPI::agentEndCoBrowse(
    const std::optional<EndCoBrowse>& endCoBrowse, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(agentEndCoBrowseWithRequestBuilder(endCoBrowse), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> AgentAPI::agentEndCoBrowseWithRequestBuilder(
    const std::optional<EndCoBrowse>& endCoBrowse) const {
    return Operations::prepare<Empty>(agentEndCoBrowseOperation, endCoBrowse);
}

std::shared_ptr<RequestTask> AgentAPI::agentGetAgentOpenCoBrowses(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<GetAgentOpenCoBrowsesResponse> completion) const {
    return Operations::run(agentGetAgentOpenCoBrowsesWithRequestBuilder(), std::move(apiResponseQueue),
                           std::move(completion));
}

// Passes the descriptor alone because this GET declares no arguments. The response type is fixed
// by the template argument, not by the descriptor.
RequestBuilderResult<GetAgentOpenCoBrowsesResponse> AgentAPI::agentGetAgentOpenCoBrowsesWithRequestBuilder() const {
    return Operations::prepare<GetAgentOpenCoBrowsesResponse>(agentGetAgentOpenCoBrowsesOperation);
}

std::shared_ptr<RequestTask> AgentAPI::agentGetCoBrowseConnectionData(
    const std::string& coBrowseId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<GetCoBrowseConnectionDataResponse> completion) const {
    return Operations::run(agentGetCoBrowseConnectionDataWithRequestBuilder(coBrowseId), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<GetCoBrowseConnectionDataResponse> AgentAPI::agentGetCoBrowseConnectionDataWithRequestBuilder(
    const std::string& coBrowseId) const {
    return Operations::prepare<GetCoBrowseConnectionDataResponse>(agentGetCoBrowseConnectionDataOperation, coBrowseId);
}

std::shared_ptr<RequestTask> AgentAPI::agentGetCoBrowseRequests(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<GetCoBrowseRequestsResponse> completion) const {
    return Operations::run(agentGetCoBrowseRequestsWithRequestBuilder(), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<GetCoBrowseRequestsResponse> AgentAPI::agentGetCoBrowseRequestsWithRequestBuilder() const {
    return Operations::prepare<GetCoBrowseRequestsResponse>(agentGetCoBrowseRequestsOperation);
}

std::shared_ptr<RequestTask> AgentAPI::agentGetCobrowseAudioMetaData(
    const std::optional<std::string>& cobrowseId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<AudioMetaData> completion) const {
    return Operations::run(agentGetCobrowseAudioMetaDataWithRequestBuilder(cobrowseId), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<AudioMetaData> AgentAPI::agentGetCobrowseAudioMetaDataWithRequestBuilder(
    const std::optional<std::string>& cobrowseId) const {
    return Operations::prepare<AudioMetaData>(agentGetCobrowseAudioMetaDataOperation, cobrowseId);
}

std::shared_ptr<RequestTask> AgentAPI::agentGetCobrowseAudioRecording(
    const std::optional<std::string>& cobrowseId, const std::optional<std::string>& fileName,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    // Both optional strings are forwarded unchanged, and in declaration order, to the builder.
    return Operations::run(agentGetCobrowseAudioRecordingWithRequestBuilder(cobrowseId, fileName),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> AgentAPI::agentGetCobrowseAudioRecordingWithRequestBuilder(
    const std::optional<std::string>& cobrowseId, const std::optional<std::string>& fileName) const {
    // Typed with Empty like the POST commands, so the completion's result type is Empty rather
    // than a data model.
    return Operations::prepare<Empty>(agentGetCobrowseAudioRecordingOperation, cobrowseId, fileName);
}

std::shared_ptr<RequestTask> AgentAPI::agentGetFile(const std::string& fileId,
                                                    const std::optional<std::string>& coBrowseId,
                                                    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
                                                    Completion<Empty> completion) const {
    return Operations::run(agentGetFileWithRequestBuilder(fileId, coBrowseId), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> AgentAPI::agentGetFileWithRequestBuilder(
    const std::string& fileId, const std::optional<std::string>& coBrowseId) const {
    // Passes fileId first and then coBrowseId, following the descriptor's pathArgument and then
    // its queryArgument.
    return Operations::prepare<Empty>(agentGetFileOperation, fileId, coBrowseId);
}

std::shared_ptr<RequestTask> AgentAPI::agentSendCoBrowseChatMessage(
    const std::optional<CoBrowseChatMessage>& coBrowseChatMessage,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(agentSendCoBrowseChatMessageWithRequestBuilder(coBrowseChatMessage),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> AgentAPI::agentSendCoBrowseChatMessageWithRequestBuilder(
    const std::optional<CoBrowseChatMessage>& coBrowseChatMessage) const {
    return Operations::prepare<Empty>(agentSendCoBrowseChatMessageOperation, coBrowseChatMessage);
}

std::shared_ptr<RequestTask> AgentAPI::agentSendCoBrowseEmail(
    const std::optional<SendCoBrowseEmail>& sendCoBrowseEmail,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(agentSendCoBrowseEmailWithRequestBuilder(sendCoBrowseEmail), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> AgentAPI::agentSendCoBrowseEmailWithRequestBuilder(
    const std::optional<SendCoBrowseEmail>& sendCoBrowseEmail) const {
    return Operations::prepare<Empty>(agentSendCoBrowseEmailOperation, sendCoBrowseEmail);
}

std::shared_ptr<RequestTask> AgentAPI::agentStartCoBrowseWithCustomer(
    const std::optional<StartCoBrowseWithCustomer>& startCoBrowseWithCustomer,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<StartCoBrowseResponse> completion) const {
    // The two start calls are the only ones here whose completion receives StartCoBrowseResponse.
    // The customer variant sends a body, while the visitor variant below sends none.
    return Operations::run(agentStartCoBrowseWithCustomerWithRequestBuilder(startCoBrowseWithCustomer),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<StartCoBrowseResponse> AgentAPI::agentStartCoBrowseWithCustomerWithRequestBuilder(
    const std::optional<StartCoBrowseWithCustomer>& startCoBrowseWithCustomer) const {
    return Operations::prepare<StartCoBrowseResponse>(agentStartCoBrowseWithCustomerOperation,
                                                      startCoBrowseWithCustomer);
}

std::shared_ptr<RequestTask> AgentAPI::agentStartCoBrowseWithVisitor(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<StartCoBrowseResponse> completion) const {
    return Operations::run(agentStartCoBrowseWithVisitorWithRequestBuilder(), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<StartCoBrowseResponse> AgentAPI::agentStartCoBrowseWithVisitorWithRequestBuilder() const {
    // No value follows the descriptor, which matches the operation's empty argument list.
    return Operations::prepare<StartCoBrowseResponse>(agentStartCoBrowseWithVisitorOperation);
}

}  // namespace QuorvaneAPIAcceptor
