/*
 * Sends each customer action of the co-browse service as an HTTP request that requires
 * authentication. Eighteen constexpr operation descriptors in an unnamed namespace fix the verb,
 * the path under /api/customers and where each argument goes: a path segment, the query string,
 * the request body or a form file. Every public method forwards its arguments to its
 * ...WithRequestBuilder twin, which pairs them with one descriptor in Operations::prepare<T>. The
 * method then hands the result, the response queue and the completion to Operations::run and
 * returns the RequestTask it yields. T is the type the completion receives, Empty where no payload
 * comes back, and the class keeps no state.
 */
#include "QuorvaneAPIAcceptor/APIs/CustomerAPI.h"

namespace QuorvaneAPIAcceptor {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::bodyArgument;
using QuorvaneRuntime::formFileArgument;
using QuorvaneRuntime::operation;
using QuorvaneRuntime::pathArgument;
using QuorvaneRuntime::queryArgument;

// Every descriptor in this file uses Authentication::required, unlike the hub and lobby
// operations, which use notRequired.
constexpr auto customerAcceptCoBrowseOperation =
    operation("POST", "/api/customers/accept-co-browse", Authentication::required, bodyArgument("acceptCoBrowse"));
// The {coBrowseId} placeholder in the path has the same name as pathArgument("coBrowseId"). The
// builder passes coBrowseId before feedback, the same order in which the descriptors are listed.
constexpr auto customerAddFeedbackOperation =
    operation("POST", "/api/customers/{coBrowseId}/feedback", Authentication::required, pathArgument("coBrowseId"),
              bodyArgument("feedback"));
// POSTs with no argument descriptor, such as this one, send no data of their own, and their
// builders call prepare with the descriptor alone.
constexpr auto customerCancelCoBrowseRequestOperation =
    operation("POST", "/api/customers/cancel-co-browse-request", Authentication::required);
constexpr auto customerDeclineCoBrowseOperation =
    operation("POST", "/api/customers/decline-co-browse", Authentication::required, bodyArgument("declineCoBrowse"));
// Deleting and fetching a file share the path /api/customers/file/{fileId}; they differ only in
// verb, DELETE versus GET.
constexpr auto customerDeleteFileOperation =
    operation("DELETE", "/api/customers/file/{fileId}", Authentication::required, pathArgument("fileId"));
// end-co-browse, stop-session and tab-closed are separate endpoints even though none of them takes
// an argument, so each needs its own descriptor and method pair.
constexpr auto customerEndCoBrowseAsCustomerOperation =
    operation("POST", "/api/customers/end-co-browse", Authentication::required);
constexpr auto customerGetFileOperation =
    operation("GET", "/api/customers/file/{fileId}", Authentication::required, pathArgument("fileId"));
// Join, accept and decline each send one optional body argument and carry no path or query data.
constexpr auto customerJoinCoBrowseOperation =
    operation("POST", "/api/customers/join-co-browse", Authentication::required, bodyArgument("joinCoBrowse"));
constexpr auto customerOnCoBrowseInvitationReceivedOperation =
    operation("POST", "/api/customers/received-invitation", Authentication::required);
constexpr auto customerOnFullSnapshotSentOperation =
    operation("POST", "/api/customers/full-snapshot-sent", Authentication::required);
// The plain request and the visitor request have different paths. Only the visitor form takes a
// requestCoBrowseAsVisitor body, and each has its own response type.
constexpr auto customerRequestCoBrowseOperation =
    operation("POST", "/api/customers/request-co-browse", Authentication::required);
constexpr auto customerRequestCoBrowseAsVisitorOperation =
    operation("POST", "/api/customers/request-co-browse-as-visitor", Authentication::required,
              bodyArgument("requestCoBrowseAsVisitor"));
// This descriptor mixes locations: meetingId fills the path segment while accept goes into the
// query string.
constexpr auto customerRespondToInvitationOperation =
    operation("POST", "/api/customers/meetings/{meetingId}/respond", Authentication::required,
              pathArgument("meetingId"), queryArgument("accept"));
// The chat message travels in the body under the name coBrowseChatMessage, which the builder fills
// with its single value.
constexpr auto customerSendCoBrowseChatMessageOperation =
    operation("POST", "/api/customers/send-co-browse-chat-message", Authentication::required,
              bodyArgument("coBrowseChatMessage"));
constexpr auto customerStopSessionOperation =
    operation("POST", "/api/customers/stop-session", Authentication::required);
constexpr auto customerTabClosedOperation = operation("POST", "/api/customers/tab-closed", Authentication::required);
constexpr auto customerUpdateParticipantOperation = operation(
    "POST", "/api/customers/update-participant", Authentication::required, bodyArgument("coBrowseUpdateParticipant"));
// This is the only descriptor with a form file argument. The upload goes to the same
// /api/customers/file path that GET and DELETE extend with a file id.
constexpr auto customerUploadFileOperation =
    operation("POST", "/api/customers/file", Authentication::required, formFileArgument("file"));

}  // namespace

std::shared_ptr<RequestTask> CustomerAPI::customerAcceptCoBrowse(
    const std::optional<AcceptCoBrowse>& acceptCoBrowse,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<AcceptCoBrowseResponse> completion) const {
    // The builder runs inside the argument list, so the request is prepared before run is entered.
    // The queue and completion are by-value parameters that are not used again, so they are moved
    // into run.
    return Operations::run(customerAcceptCoBrowseWithRequestBuilder(acceptCoBrowse), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<AcceptCoBrowseResponse> CustomerAPI::customerAcceptCoBrowseWithRequestBuilder(
    const std::optional<AcceptCoBrowse>& acceptCoBrowse) const {
    // AcceptCoBrowseResponse here names the same type as the completion in customerAcceptCoBrowse,
    // because run receives both together.
    return Operations::prepare<AcceptCoBrowseResponse>(customerAcceptCoBrowseOperation, acceptCoBrowse);
}

// coBrowseId is a plain required std::string that fills a path segment, while feedback may be an
// empty optional.
std::shared_ptr<RequestTask> CustomerAPI::customerAddFeedback(
    const std::string& coBrowseId, const std::optional<Feedback>& feedback,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(customerAddFeedbackWithRequestBuilder(coBrowseId, feedback), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CustomerAPI::customerAddFeedbackWithRequestBuilder(
    const std::string& coBrowseId, const std::optional<Feedback>& feedback) const {
    // The order is coBrowseId, then feedback, matching pathArgument, then bodyArgument in the
    // descriptor.
    return Operations::prepare<Empty>(customerAddFeedbackOperation, coBrowseId, feedback);
}

std::shared_ptr<RequestTask> CustomerAPI::customerCancelCoBrowseRequest(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(customerCancelCoBrowseRequestWithRequestBuilder(), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CustomerAPI::customerCancelCoBrowseRequestWithRequestBuilder() const {
    return Operations::prepare<Empty>(customerCancelCoBrowseRequestOperation);
}

std::shared_ptr<RequestTask> CustomerAPI::customerDeclineCoBrowse(
    const std::optional<DeclineCoBrowse>& declineCoBrowse,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(customerDeclineCoBrowseWithRequestBuilder(declineCoBrowse), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CustomerAPI::customerDeclineCoBrowseWithRequestBuilder(
    const std::optional<DeclineCoBrowse>& declineCoBrowse) const {
    return Operations::prepare<Empty>(customerDeclineCoBrowseOperation, declineCoBrowse);
}

std::shared_ptr<RequestTask> CustomerAPI::customerDeleteFile(
    const std::string& fileId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    // Like every starter in this file, it returns the RequestTask that run produces, so the caller
    // gets a handle to the request.
    return Operations::run(customerDeleteFileWithRequestBuilder(fileId), std::move(apiResponseQueue),
                           std::move(completion));
}

// fileId is required, but an empty string is still handed to prepare, because nothing here checks
// it.
RequestBuilderResult<Empty> CustomerAPI::customerDeleteFileWithRequestBuilder(const std::string& fileId) const {
    return Operations::prepare<Empty>(customerDeleteFileOperation, fileId);
}

std::shared_ptr<RequestTask> CustomerAPI::customerEndCoBrowseAsCustomer(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    // The end, cancel, stop-session and tab-closed starters take only the queue and completion,
    // because their descriptors declare no arguments.
    return Operations::run(customerEndCoBrowseAsCustomerWithRequestBuilder(), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CustomerAPI::customerEndCoBrowseAsCustomerWithRequestBuilder() const {
    return Operations::prepare<Empty>(customerEndCoBrowseAsCustomerOperation);
}

std::shared_ptr<RequestTask> CustomerAPI::customerGetFile(
    const std::string& fileId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(customerGetFileWithRequestBuilder(fileId), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CustomerAPI::customerGetFileWithRequestBuilder(const std::string& fileId) const {
    return Operations::prepare<Empty>(customerGetFileOperation, fileId);
}

std::shared_ptr<RequestTask> CustomerAPI::customerJoinCoBrowse(
    const std::optional<JoinCoBrowse>& joinCoBrowse, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(customerJoinCoBrowseWithRequestBuilder(joinCoBrowse), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CustomerAPI::customerJoinCoBrowseWithRequestBuilder(
    const std::optional<JoinCoBrowse>& joinCoBrowse) const {
    // The optional is passed by reference, so an empty joinCoBrowse reaches prepare as an empty
    // optional.
    return Operations::prepare<Empty>(customerJoinCoBrowseOperation, joinCoBrowse);
}

std::shared_ptr<RequestTask> CustomerAPI::customerOnCoBrowseInvitationReceived(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(customerOnCoBrowseInvitationReceivedWithRequestBuilder(), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CustomerAPI::customerOnCoBrowseInvitationReceivedWithRequestBuilder() const {
    return Operations::prepare<Empty>(customerOnCoBrowseInvitationReceivedOperation);
}

std::shared_ptr<RequestTask> CustomerAPI::customerOnFullSnapshotSent(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(customerOnFullSnapshotSentWithRequestBuilder(), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CustomerAPI::customerOnFullSnapshotSentWithRequestBuilder() const {
    return Operations::prepare<Empty>(customerOnFullSnapshotSentOperation);
}

std::shared_ptr<RequestTask> CustomerAPI::customerRequestCoBrowse(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<RequestCoBrowseResponse> completion) const {
    // Takes no input but expects a RequestCoBrowseResponse, so prepare is instantiated with that
    // type rather than Empty.
    return Operations::run(customerRequestCoBrowseWithRequestBuilder(), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<RequestCoBrowseResponse> CustomerAPI::customerRequestCoBrowseWithRequestBuilder() const {
    return Operations::prepare<RequestCoBrowseResponse>(customerRequestCoBrowseOperation);
}

std::shared_ptr<RequestTask> CustomerAPI::customerRequestCoBrowseAsVisitor(
    const std::optional<RequestCoBrowseAsVisitor>& requestCoBrowseAsVisitor,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<RequestCoBrowseAsVisitorResponse> completion) const {
    return Operations::run(customerRequestCoBrowseAsVisitorWithRequestBuilder(requestCoBrowseAsVisitor),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<RequestCoBrowseAsVisitorResponse> CustomerAPI::customerRequestCoBrowseAsVisitorWithRequestBuilder(
    const std::optional<RequestCoBrowseAsVisitor>& requestCoBrowseAsVisitor) const {
    return Operations::prepare<RequestCoBrowseAsVisitorResponse>(customerRequestCoBrowseAsVisitorOperation,
                                                                 requestCoBrowseAsVisitor);
}

std::shared_ptr<RequestTask> CustomerAPI::customerRespondToInvitation(
    const std::string& meetingId, std::optional<bool> accept,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    // Example: customerRespondToInvitation("m1", true, q, c) calls the builder with ("m1", true).
    // prepare receives those values in the order pathArgument("meetingId"), then
    // queryArgument("accept"). An empty accept is passed on as an empty optional.
    return Operations::run(customerRespondToInvitationWithRequestBuilder(meetingId, accept),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> CustomerAPI::customerRespondToInvitationWithRequestBuilder(
    const std::string& meetingId, std::optional<bool> accept) const {
    return Operations::prepare<Empty>(customerRespondToInvitationOperation, meetingId, accept);
}

std::shared_ptr<RequestTask> CustomerAPI::customerSendCoBrowseChatMessage(
    const std::optional<CoBrowseChatMessage>& coBrowseChatMessage,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(customerSendCoBrowseChatMessageWithRequestBuilder(coBrowseChatMessage),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> CustomerAPI::customerSendCoBrowseChatMessageWithRequestBuilder(
    const std::optional<CoBrowseChatMessage>& coBrowseChatMessage) const {
    return Operations::prepare<Empty>(customerSendCoBrowseChatMessageOperation, coBrowseChatMessage);
}

std::shared_ptr<RequestTask> CustomerAPI::customerStopSession(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(customerStopSessionWithRequestBuilder(), std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> CustomerAPI::customerStopSessionWithRequestBuilder() const {
    return Operations::prepare<Empty>(customerStopSessionOperation);
}

std::shared_ptr<RequestTask> CustomerAPI::customerTabClosed(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(customerTabClosedWithRequestBuilder(), std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> CustomerAPI::customerTabClosedWithRequestBuilder() const {
    return Operations::prepare<Empty>(customerTabClosedOperation);
}

std::shared_ptr<RequestTask> CustomerAPI::customerUpdateParticipant(
    const std::optional<CoBrowseUpdateParticipant>& coBrowseUpdateParticipant,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    // The participant update goes in the body named coBrowseUpdateParticipant; like every body
    // argument in this file, it is optional.
    return Operations::run(customerUpdateParticipantWithRequestBuilder(coBrowseUpdateParticipant),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> CustomerAPI::customerUpdateParticipantWithRequestBuilder(
    const std::optional<CoBrowseUpdateParticipant>& coBrowseUpdateParticipant) const {
    return Operations::prepare<Empty>(customerUpdateParticipantOperation, coBrowseUpdateParticipant);
}

std::shared_ptr<RequestTask> CustomerAPI::customerUploadFile(
    const std::optional<FileURL>& file, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<std::string> completion) const {
    // The completion receives a std::string, the only result type in this class that is neither a
    // model nor Empty.
    return Operations::run(customerUploadFileWithRequestBuilder(file), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<std::string> CustomerAPI::customerUploadFileWithRequestBuilder(
    const std::optional<FileURL>& file) const {
    // The FileURL value is paired with formFileArgument("file"), and an empty optional is still
    // forwarded.
    return Operations::prepare<std::string>(customerUploadFileOperation, file);
}

}  // namespace QuorvaneAPIAcceptor
