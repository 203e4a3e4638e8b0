/*
 * Declares the dashboard side of the dashboard-agent hub as fourteen pairs of virtual const
 * members. In each pair, the task method takes the message's arguments with a response queue and a
 * completion and returns a RequestTask. Its WithRequestBuilder twin takes only the arguments and
 * returns a RequestBuilderResult<Empty>. Eleven messages carry one optional customerId, two carry
 * nothing, and the UI update carries a version string and a refresh flag.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAcceptor/APIs/Operations.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAcceptor {

// The callbacks the dashboard-agent hub ("/hubs/dashboard-agent") invokes on a dashboard.
// Hub-contract operations: a written contract of the hub's messages as HTTP requests; nothing
// in the system calls them. Every argument is optional and the result is empty.
class DashboardAgentHubClientAPI {
public:
    // Virtual, so a subclass that overrides these callbacks is destroyed completely when it is
    // deleted through a DashboardAgentHubClientAPI pointer.
    virtual ~DashboardAgentHubClientAPI() = default;

    // customerId is a const reference to an optional string, and the queue and the completion are
    // taken by value so a caller can move them in.
    virtual std::shared_ptr<RequestTask> hubsDashboardAgentAgentCancelledCoBrowseRequestHead(
        const std::optional<std::string>& customerId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    // Takes the same customerId but no queue or completion, and returns the request as a
    // RequestBuilderResult<Empty> instead of a task.
    virtual RequestBuilderResult<Empty> hubsDashboardAgentAgentCancelledCoBrowseRequestHeadWithRequestBuilder(
        const std::optional<std::string>& customerId) const;

    virtual std::shared_ptr<RequestTask> hubsDashboardAgentCoBrowseRequestTimedOutHead(
        const std::optional<std::string>& customerId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsDashboardAgentCoBrowseRequestTimedOutHeadWithRequestBuilder(
        const std::optional<std::string>& customerId) const;

    // Carries no argument; besides the queue and the completion, the message consists of the
    // signal alone.
    virtual std::shared_ptr<RequestTask> hubsDashboardAgentCoBrowseRequestsUpdatedHead(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsDashboardAgentCoBrowseRequestsUpdatedHeadWithRequestBuilder() const;

    // In every customer-related message of this hub, customerId is the only argument; none of them
    // carries a model type, unlike several customer hub messages.
    virtual std::shared_ptr<RequestTask> hubsDashboardAgentCustomerCancelledCoBrowseRequestHead(
        const std::optional<std::string>& customerId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsDashboardAgentCustomerCancelledCoBrowseRequestHeadWithRequestBuilder(
        const std::optional<std::string>& customerId) const;

    virtual std::shared_ptr<RequestTask> hubsDashboardAgentCustomerCoBrowseEndedHead(
        const std::optional<std::string>& customerId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsDashboardAgentCustomerCoBrowseEndedHeadWithRequestBuilder(
        const std::optional<std::string>& customerId) const;

    virtual std::shared_ptr<RequestTask> hubsDashboardAgentCustomerCoBrowseRequestTakenHead(
        const std::optional<std::string>& customerId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsDashboardAgentCustomerCoBrowseRequestTakenHeadWithRequestBuilder(
        const std::optional<std::string>& customerId) const;

    virtual std::shared_ptr<RequestTask> hubsDashboardAgentCustomerCoBrowseStartedHead(
        const std::optional<std::string>& customerId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsDashboardAgentCustomerCoBrowseStartedHeadWithRequestBuilder(
        const std::optional<std::string>& customerId) const;

    // Created, updated, session-started and demo-registered customer messages all share this
    // single-customerId signature.
    virtual std::shared_ptr<RequestTask> hubsDashboardAgentCustomerCreatedHead(
        const std::optional<std::string>& customerId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsDashboardAgentCustomerCreatedHeadWithRequestBuilder(
        const std::optional<std::string>& customerId) const;

    virtual std::shared_ptr<RequestTask> hubsDashboardAgentCustomerRequestedCoBrowseHead(
        const std::optional<std::string>& customerId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsDashboardAgentCustomerRequestedCoBrowseHeadWithRequestBuilder(
        const std::optional<std::string>& customerId) const;

    virtual std::shared_ptr<RequestTask> hubsDashboardAgentCustomerSessionStartedHead(
        const std::optional<std::string>& customerId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsDashboardAgentCustomerSessionStartedHeadWithRequestBuilder(
        const std::optional<std::string>& customerId) const;

    virtual std::shared_ptr<RequestTask> hubsDashboardAgentCustomerUpdatedHead(
        const std::optional<std::string>& customerId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsDashboardAgentCustomerUpdatedHeadWithRequestBuilder(
        const std::optional<std::string>& customerId) const;

    // This is the second argument-free pair, with the same shape as
    // hubsDashboardAgentCoBrowseRequestsUpdatedHead.
    virtual std::shared_ptr<RequestTask> hubsDashboardAgentDashboardConfigUpdatedHead(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsDashboardAgentDashboardConfigUpdatedHeadWithRequestBuilder() const;

    virtual std::shared_ptr<RequestTask> hubsDashboardAgentDemoCustomerRegisteredHead(
        const std::optional<std::string>& customerId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsDashboardAgentDemoCustomerRegisteredHeadWithRequestBuilder(
        const std::optional<std::string>& customerId) const;

    // forceRefresh is a std::optional<bool> taken by value, while newVersion is a const reference.
    // Either one can be left as std::nullopt on its own.
    virtual std::shared_ptr<RequestTask> hubsDashboardAgentUiUpdatedHead(
        const std::optional<std::string>& newVersion, std::optional<bool> forceRefresh,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    // Keeps the task method's argument order, newVersion before forceRefresh, and drops only the
    // queue and the completion.
    virtual RequestBuilderResult<Empty> hubsDashboardAgentUiUpdatedHeadWithRequestBuilder(
        const std::optional<std::string>& newVersion, std::optional<bool> forceRefresh) const;
};

}  // namespace QuorvaneAPIAcceptor
