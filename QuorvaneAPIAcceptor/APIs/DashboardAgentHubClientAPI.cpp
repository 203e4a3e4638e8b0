/*
 * Implements the dashboard-agent hub contract as fourteen HEAD operations. Each operation is
 * described once as a constexpr operation value in the anonymous namespace and is then used by a
 * pair of member functions. The builder method of each pair passes its operation and its arguments
 * to Operations::prepare<Empty>. The task method calls that builder and hands the result, the
 * moved response queue and the moved completion to Operations::run. None of these members reads or
 * writes data members of the object, so each pair stands on its own.
 */
#include "QuorvaneAPIAcceptor/APIs/DashboardAgentHubClientAPI.h"

namespace QuorvaneAPIAcceptor {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::operation;
using QuorvaneRuntime::queryArgument;

// The constants are constexpr and local to this file. Every one uses the HEAD method, a path under
// /hubs/dashboard-agent and Authentication::notRequired, so the method, path or query name of an
// endpoint is set only in its constant here.
constexpr auto hubsDashboardAgentAgentCancelledCoBrowseRequestHeadOperation =
    operation("HEAD", "/hubs/dashboard-agent/agentCancelledCoBrowseRequest", Authentication::notRequired,
              queryArgument("customerId"));
// Eleven operations declare one query argument, customerId. The other three are
// coBrowseRequestsUpdated and dashboardConfigUpdated, which declare none, and uiUpdated, which
// declares two.
constexpr auto hubsDashboardAgentCoBrowseRequestTimedOutHeadOperation = operation(
    "HEAD", "/hubs/dashboard-agent/coBrowseRequestTimedOut", Authentication::notRequired, queryArgument("customerId"));
// Declares no query argument, so its builder calls prepare with the operation alone.
constexpr auto hubsDashboardAgentCoBrowseRequestsUpdatedHeadOperation =
    operation("HEAD", "/hubs/dashboard-agent/coBrowseRequestsUpdated", Authentication::notRequired);
// The customer-cancelled and agent-cancelled co-browse requests are separate operations with
// separate paths, even though both take a customerId.
constexpr auto hubsDashboardAgentCustomerCancelledCoBrowseRequestHeadOperation =
    operation("HEAD", "/hubs/dashboard-agent/customerCancelledCoBrowseRequest", Authentication::notRequired,
              queryArgument("customerId"));
constexpr auto hubsDashboardAgentCustomerCoBrowseEndedHeadOperation = operation(
    "HEAD", "/hubs/dashboard-agent/customerCoBrowseEnded", Authentication::notRequired, queryArgument("customerId"));
constexpr auto hubsDashboardAgentCustomerCoBrowseRequestTakenHeadOperation =
    operation("HEAD", "/hubs/dashboard-agent/customerCoBrowseRequestTaken", Authentication::notRequired,
              queryArgument("customerId"));
constexpr auto hubsDashboardAgentCustomerCoBrowseStartedHeadOperation = operation(
    "HEAD", "/hubs/dashboard-agent/customerCoBrowseStarted", Authentication::notRequired, queryArgument("customerId"));
constexpr auto hubsDashboardAgentCustomerCreatedHeadOperation = operation(
    "HEAD", "/hubs/dashboard-agent/customerCreated", Authentication::notRequired, queryArgument("customerId"));
constexpr auto hubsDashboardAgentCustomerRequestedCoBrowseHeadOperation =
    operation("HEAD", "/hubs/dashboard-agent/customerRequestedCoBrowse", Authentication::notRequired,
              queryArgument("customerId"));
constexpr auto hubsDashboardAgentCustomerSessionStartedHeadOperation = operation(
    "HEAD", "/hubs/dashboard-agent/customerSessionStarted", Authentication::notRequired, queryArgument("customerId"));
constexpr auto hubsDashboardAgentCustomerUpdatedHeadOperation = operation(
    "HEAD", "/hubs/dashboard-agent/customerUpdated", Authentication::notRequired, queryArgument("customerId"));
// Like coBrowseRequestsUpdated, this declares no query argument, and its builder below passes
// nothing but the operation.
constexpr auto hubsDashboardAgentDashboardConfigUpdatedHeadOperation =
    operation("HEAD", "/hubs/dashboard-agent/dashboardConfigUpdated", Authentication::notRequired);
constexpr auto hubsDashboardAgentDemoCustomerRegisteredHeadOperation = operation(
    "HEAD", "/hubs/dashboard-agent/demoCustomerRegistered", Authentication::notRequired, queryArgument("customerId"));
// This is the only two-argument operation. Its query arguments are listed as newVersion then
// forceRefresh, the same order in which the builder passes its values to prepare.
constexpr auto hubsDashboardAgentUiUpdatedHeadOperation =
    operation("HEAD", "/hubs/dashboard-agent/uiUpdated", Authentication::notRequired, queryArgument("newVersion"),
              queryArgument("forceRefresh"));

}  // namespace

// The request is built first and then run. Because the builder's result is the first argument to
// Operations::run, any change to how this request is prepared belongs in the builder, and this
// method picks it up.
std::shared_ptr<RequestTask> DashboardAgentHubClientAPI::hubsDashboardAgentAgentCancelledCoBrowseRequestHead(
    const std::optional<std::string>& customerId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(hubsDashboardAgentAgentCancelledCoBrowseRequestHeadWithRequestBuilder(customerId),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty>
DashboardAgentHubClientAPI::hubsDashboardAgentAgentCancelledCoBrowseRequestHeadWithRequestBuilder(
    const std::optional<std::string>& customerId) const {
    // customerId goes to prepare exactly as received, including when it is std::nullopt; this
    // method adds no check of its own.
    return Operations::prepare<Empty>(hubsDashboardAgentAgentCancelledCoBrowseRequestHeadOperation, customerId);
}

// Uses the same forward-to-builder shape as the pair above; only the operation constant the
// builder picks differs.
std::shared_ptr<RequestTask> DashboardAgentHubClientAPI::hubsDashboardAgentCoBrowseRequestTimedOutHead(
    const std::optional<std::string>& customerId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(hubsDashboardAgentCoBrowseRequestTimedOutHeadWithRequestBuilder(customerId),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> DashboardAgentHubClientAPI::hubsDashboardAgentCoBrowseRequestTimedOutHeadWithRequestBuilder(
    const std::optional<std::string>& customerId) const {
    return Operations::prepare<Empty>(hubsDashboardAgentCoBrowseRequestTimedOutHeadOperation, customerId);
}

// Takes only the queue and the completion because the operation declares no query argument.
std::shared_ptr<RequestTask> DashboardAgentHubClientAPI::hubsDashboardAgentCoBrowseRequestsUpdatedHead(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsDashboardAgentCoBrowseRequestsUpdatedHeadWithRequestBuilder(),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty>
DashboardAgentHubClientAPI::hubsDashboardAgentCoBrowseRequestsUpdatedHeadWithRequestBuilder() const {
    // Calls prepare with the operation alone. If the constant gains a query argument, this call
    // and its declaration in the header are where a matching value would be added.
    return Operations::prepare<Empty>(hubsDashboardAgentCoBrowseRequestsUpdatedHeadOperation);
}

std::shared_ptr<RequestTask> DashboardAgentHubClientAPI::hubsDashboardAgentCustomerCancelledCoBrowseRequestHead(
    const std::optional<std::string>& customerId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    // The builder result is created inside the argument list, so it exists only for this call to
    // Operations::run.
    return Operations::run(hubsDashboardAgentCustomerCancelledCoBrowseRequestHeadWithRequestBuilder(customerId),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty>
DashboardAgentHubClientAPI::hubsDashboardAgentCustomerCancelledCoBrowseRequestHeadWithRequestBuilder(
    const std::optional<std::string>& customerId) const {
    return Operations::prepare<Empty>(hubsDashboardAgentCustomerCancelledCoBrowseRequestHeadOperation, customerId);
}

// The ended, request-taken and started pairs below differ from each other only in the constant
// their builder selects.
std::shared_ptr<RequestTask> DashboardAgentHubClientAPI::hubsDashboardAgentCustomerCoBrowseEndedHead(
    const std::optional<std::string>& customerId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(hubsDashboardAgentCustomerCoBrowseEndedHeadWithRequestBuilder(customerId),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> DashboardAgentHubClientAPI::hubsDashboardAgentCustomerCoBrowseEndedHeadWithRequestBuilder(
    const std::optional<std::string>& customerId) const {
    return Operations::prepare<Empty>(hubsDashboardAgentCustomerCoBrowseEndedHeadOperation, customerId);
}

std::shared_ptr<RequestTask> DashboardAgentHubClientAPI::hubsDashboardAgentCustomerCoBrowseRequestTakenHead(
    const std::optional<std::string>& customerId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(hubsDashboardAgentCustomerCoBrowseRequestTakenHeadWithRequestBuilder(customerId),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty>
DashboardAgentHubClientAPI::hubsDashboardAgentCustomerCoBrowseRequestTakenHeadWithRequestBuilder(
    const std::optional<std::string>& customerId) const {
    return Operations::prepare<Empty>(hubsDashboardAgentCustomerCoBrowseRequestTakenHeadOperation, customerId);
}

std::shared_ptr<RequestTask> DashboardAgentHubClientAPI::hubsDashboardAgentCustomerCoBrowseStartedHead(
    const std::optional<std::string>& customerId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(hubsDashboardAgentCustomerCoBrowseStartedHeadWithRequestBuilder(customerId),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> DashboardAgentHubClientAPI::hubsDashboardAgentCustomerCoBrowseStartedHeadWithRequestBuilder(
    const std::optional<std::string>& customerId) const {
    return Operations::prepare<Empty>(hubsDashboardAgentCustomerCoBrowseStartedHeadOperation, customerId);
}

// customerCreated, customerUpdated and demoCustomerRegistered follow the same one-argument
// pattern, with only the path differing.
std::shared_ptr<RequestTask> DashboardAgentHubClientAPI::hubsDashboardAgentCustomerCreatedHead(
    const std::optional<std::string>& customerId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(hubsDashboardAgentCustomerCreatedHeadWithRequestBuilder(customerId),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> DashboardAgentHubClientAPI::hubsDashboardAgentCustomerCreatedHeadWithRequestBuilder(
    const std::optional<std::string>& customerId) const {
    return Operations::prepare<Empty>(hubsDashboardAgentCustomerCreatedHeadOperation, customerId);
}

// Forwards customerId to the builder by const reference. The task method itself never inspects the
// value.
std::shared_ptr<RequestTask> DashboardAgentHubClientAPI::hubsDashboardAgentCustomerRequestedCoBrowseHead(
    const std::optional<std::string>& customerId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(hubsDashboardAgentCustomerRequestedCoBrowseHeadWithRequestBuilder(customerId),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty>
DashboardAgentHubClientAPI::hubsDashboardAgentCustomerRequestedCoBrowseHeadWithRequestBuilder(
    const std::optional<std::string>& customerId) const {
    return Operations::prepare<Empty>(hubsDashboardAgentCustomerRequestedCoBrowseHeadOperation, customerId);
}

// Has the same shape as customerCreated. The session-started message is distinguished from the
// other customer messages by its path alone.
std::shared_ptr<RequestTask> DashboardAgentHubClientAPI::hubsDashboardAgentCustomerSessionStartedHead(
    const std::optional<std::string>& customerId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(hubsDashboardAgentCustomerSessionStartedHeadWithRequestBuilder(customerId),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> DashboardAgentHubClientAPI::hubsDashboardAgentCustomerSessionStartedHeadWithRequestBuilder(
    const std::optional<std::string>& customerId) const {
    return Operations::prepare<Empty>(hubsDashboardAgentCustomerSessionStartedHeadOperation, customerId);
}

// The queue and the completion are moved into Operations::run because this call is their last use
// in the method.
std::shared_ptr<RequestTask> DashboardAgentHubClientAPI::hubsDashboardAgentCustomerUpdatedHead(
    const std::optional<std::string>& customerId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(hubsDashboardAgentCustomerUpdatedHeadWithRequestBuilder(customerId),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> DashboardAgentHubClientAPI::hubsDashboardAgentCustomerUpdatedHeadWithRequestBuilder(
    const std::optional<std::string>& customerId) const {
    return Operations::prepare<Empty>(hubsDashboardAgentCustomerUpdatedHeadOperation, customerId);
}

// Argument-free like coBrowseRequestsUpdated: only the queue and the completion are taken.
std::shared_ptr<RequestTask> DashboardAgentHubClientAPI::hubsDashboardAgentDashboardConfigUpdatedHead(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsDashboardAgentDashboardConfigUpdatedHeadWithRequestBuilder(),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> DashboardAgentHubClientAPI::hubsDashboardAgentDashboardConfigUpdatedHeadWithRequestBuilder()
    const {
    // Passes only the operation, matching a constant that lists no queryArgument.
    return Operations::prepare<Empty>(hubsDashboardAgentDashboardConfigUpdatedHeadOperation);
}

// The demo-registration message carries the same customerId argument as the real customer messages
// and goes through the same builder-then-run path.
std::shared_ptr<RequestTask> DashboardAgentHubClientAPI::hubsDashboardAgentDemoCustomerRegisteredHead(
    const std::optional<std::string>& customerId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(hubsDashboardAgentDemoCustomerRegisteredHeadWithRequestBuilder(customerId),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> DashboardAgentHubClientAPI::hubsDashboardAgentDemoCustomerRegisteredHeadWithRequestBuilder(
    const std::optional<std::string>& customerId) const {
    return Operations::prepare<Empty>(hubsDashboardAgentDemoCustomerRegisteredHeadOperation, customerId);
}

// forceRefresh is taken by value as a std::optional<bool>, and newVersion by const reference. Both
// are forwarded unchanged and in the same order to the builder.
std::shared_ptr<RequestTask> DashboardAgentHubClientAPI::hubsDashboardAgentUiUpdatedHead(
    const std::optional<std::string>& newVersion, std::optional<bool> forceRefresh,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsDashboardAgentUiUpdatedHeadWithRequestBuilder(newVersion, forceRefresh),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> DashboardAgentHubClientAPI::hubsDashboardAgentUiUpdatedHeadWithRequestBuilder(
    const std::optional<std::string>& newVersion, std::optional<bool> forceRefresh) const {
    // The values are passed in the order in which the operation lists its query arguments,
    // newVersion before forceRefresh. Keep this call in step with the queryArgument list in the
    // constant above.
    return Operations::prepare<Empty>(hubsDashboardAgentUiUpdatedHeadOperation, newVersion, forceRefresh);
}

}  // namespace QuorvaneAPIAcceptor
