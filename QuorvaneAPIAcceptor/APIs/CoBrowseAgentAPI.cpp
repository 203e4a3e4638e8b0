/*
 * Issues the agent-side co-browse requests under "/api/co-browse-agent": deleting and fetching a
 * file by id, notifying the customer, reporting a received paint, updating a participant and
 * uploading a file. Every descriptor here requires authentication. Each of the six operations has
 * a const WithRequestBuilder method that passes its descriptor and argument to
 * Operations::prepare, and a plain method that runs that result through Operations::run with the
 * caller's queue and completion. Only the upload yields a value, a std::string; the rest complete
 * with Empty.
 */
#include "QuorvaneAPIAcceptor/APIs/CoBrowseAgentAPI.h"

namespace QuorvaneAPIAcceptor {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::bodyArgument;
using QuorvaneRuntime::formFileArgument;
using QuorvaneRuntime::operation;
using QuorvaneRuntime::pathArgument;

// Delete and get share the same path template and path argument; only the HTTP method tells them
// apart, so a change to the template belongs in both.
constexpr auto coBrowseAgentDeleteFileOperation =
    operation("DELETE", "/api/co-browse-agent/file/{fileId}", Authentication::required, pathArgument("fileId"));
constexpr auto coBrowseAgentGetFileOperation =
    operation("GET", "/api/co-browse-agent/file/{fileId}", Authentication::required, pathArgument("fileId"));
// Body argument; the notify method passes an optional NotifyCustomer for it.
constexpr auto coBrowseAgentNotifyCustomerOperation =
    operation("POST", "/api/co-browse-agent/notify-customer", Authentication::required, bodyArgument("notifyCustomer"));
// The only descriptor in this file with no argument: a bare authenticated POST.
constexpr auto coBrowseAgentOnPaintReceivedOperation =
    operation("POST", "/api/co-browse-agent/received-paint", Authentication::required);
// Same body argument name as the window API's update-participant descriptor, but posted to the
// agent path.
constexpr auto coBrowseAgentUpdateParticipantOperation =
    operation("POST", "/api/co-browse-agent/update-participant", Authentication::required,
              bodyArgument("coBrowseUpdateParticipant"));
// The file travels as a form file argument named "file", the only argument of that kind in these
// APIs.
constexpr auto coBrowseAgentUploadFileOperation =
    operation("POST", "/api/co-browse-agent/file", Authentication::required, formFileArgument("file"));

}  // namespace

// fileId is a plain std::string and is the value for pathArgument("fileId"), so every call
// supplies one.
std::shared_ptr<RequestTask> CoBrowseAgentAPI::coBrowseAgentDeleteFile(
    const std::string& fileId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(coBrowseAgentDeleteFileWithRequestBuilder(fileId), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CoBrowseAgentAPI::coBrowseAgentDeleteFileWithRequestBuilder(
    const std::string& fileId) const {
    return Operations::prepare<Empty>(coBrowseAgentDeleteFileOperation, fileId);
}

std::shared_ptr<RequestTask> CoBrowseAgentAPI::coBrowseAgentGetFile(
    const std::string& fileId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(coBrowseAgentGetFileWithRequestBuilder(fileId), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CoBrowseAgentAPI::coBrowseAgentGetFileWithRequestBuilder(const std::string& fileId) const {
    return Operations::prepare<Empty>(coBrowseAgentGetFileOperation, fileId);
}

// An empty notifyCustomer optional is forwarded unchanged through the builder to prepare.
std::shared_ptr<RequestTask> CoBrowseAgentAPI::coBrowseAgentNotifyCustomer(
    const std::optional<NotifyCustomer>& notifyCustomer,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(coBrowseAgentNotifyCustomerWithRequestBuilder(notifyCustomer), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CoBrowseAgentAPI::coBrowseAgentNotifyCustomerWithRequestBuilder(
    const std::optional<NotifyCustomer>& notifyCustomer) const {
    return Operations::prepare<Empty>(coBrowseAgentNotifyCustomerOperation, notifyCustomer);
}

// Takes only the queue and completion, as its descriptor has no argument.
std::shared_ptr<RequestTask> CoBrowseAgentAPI::coBrowseAgentOnPaintReceived(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(coBrowseAgentOnPaintReceivedWithRequestBuilder(), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CoBrowseAgentAPI::coBrowseAgentOnPaintReceivedWithRequestBuilder() const {
    return Operations::prepare<Empty>(coBrowseAgentOnPaintReceivedOperation);
}

// Same model type and body argument name as the window API's update-participant call; only the
// descriptor's path differs.
std::shared_ptr<RequestTask> CoBrowseAgentAPI::coBrowseAgentUpdateParticipant(
    const std::optional<CoBrowseUpdateParticipant>& coBrowseUpdateParticipant,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(coBrowseAgentUpdateParticipantWithRequestBuilder(coBrowseUpdateParticipant),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> CoBrowseAgentAPI::coBrowseAgentUpdateParticipantWithRequestBuilder(
    const std::optional<CoBrowseUpdateParticipant>& coBrowseUpdateParticipant) const {
    return Operations::prepare<Empty>(coBrowseAgentUpdateParticipantOperation, coBrowseUpdateParticipant);
}

// The only method here whose completion carries a value, a std::string, matching the
// prepare<std::string> call in its builder.
std::shared_ptr<RequestTask> CoBrowseAgentAPI::coBrowseAgentUploadFile(
    const std::optional<FileURL>& file, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<std::string> completion) const {
    return Operations::run(coBrowseAgentUploadFileWithRequestBuilder(file), std::move(apiResponseQueue),
                           std::move(completion));
}

// The template argument of prepare matches this RequestBuilderResult<std::string> return type and
// the Completion<std::string> the plain method passes to run.
RequestBuilderResult<std::string> CoBrowseAgentAPI::coBrowseAgentUploadFileWithRequestBuilder(
    const std::optional<FileURL>& file) const {
    return Operations::prepare<std::string>(coBrowseAgentUploadFileOperation, file);
}

}  // namespace QuorvaneAPIAcceptor
