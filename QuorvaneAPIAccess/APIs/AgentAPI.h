/*
 * Declares the agent operations of the access service as a class with one pair of virtual methods
 * per operation. In each pair, the WithRequestBuilder method only prepares the request and returns
 * it. The other method prepares the request through its twin, passes it with the queue and
 * completion to Operations::run, and returns the resulting task. Every method is const and the
 * class has no data members, so one instance can serve any number of calls.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "QuorvaneAPIAccess/APIs/Operations.h"
#include "QuorvaneAPIAccess/Models/AgentEntity.h"
#include "QuorvaneAPIAccess/Models/Feedback.h"
#include "QuorvaneAPIAccess/Models/GetAgents.h"
#include "QuorvaneAPIAccess/Models/GetCustomers.h"
#include "QuorvaneAPIAccess/Models/GetCustomersResponse.h"
#include "QuorvaneAPIAccess/Models/GetCustomersStatus.h"
#include "QuorvaneAPIAccess/Models/GetCustomersStatusResponse.h"
#include "QuorvaneAPIAccess/Models/Organisation.h"
#include "QuorvaneAPIAccess/Models/OrganisationDashboardConfig.h"
#include "QuorvaneAPIAccess/Models/UpdateCoBrowseConfig.h"
#include "QuorvaneAPIAccess/Models/UpdateContentMaskingConfig.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAccess {

// The agents' operations on the access service, under "/api/agents".
class AgentAPI {
public:
    // The destructor is virtual so that a subclass overriding operations can be deleted through an
    // AgentAPI pointer.
    virtual ~AgentAPI() = default;

    // The required coBrowseId fills the path and feedback is optional; the completion receives
    // Empty.
    virtual std::shared_ptr<RequestTask> agentAddFeedback(
        const std::string& coBrowseId, const std::optional<Feedback>& feedback,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    // Returns the prepared request without running it, for callers that run it themselves.
    virtual RequestBuilderResult<Empty> agentAddFeedbackWithRequestBuilder(
        const std::string& coBrowseId, const std::optional<Feedback>& feedback) const;

    // name is optional and travels as a query argument; the completion receives an Organisation.
    virtual std::shared_ptr<RequestTask> agentCreateOrganisation(
        const std::optional<std::string>& name, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Organisation> completion) const;
    virtual RequestBuilderResult<Organisation> agentCreateOrganisationWithRequestBuilder(
        const std::optional<std::string>& name) const;

    // The optional search criteria go as the body; the completion receives a list of agents.
    virtual std::shared_ptr<RequestTask> agentGetAgents(
        const std::optional<GetAgents>& getAgents, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<std::vector<AgentEntity>> completion) const;
    virtual RequestBuilderResult<std::vector<AgentEntity>> agentGetAgentsWithRequestBuilder(
        const std::optional<GetAgents>& getAgents) const;

    // GetCustomers pairs with GetCustomersResponse, so request and answer records differ for each
    // operation.
    virtual std::shared_ptr<RequestTask> agentGetCustomers(
        const std::optional<GetCustomers>& getCustomers,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<GetCustomersResponse> completion) const;
    virtual RequestBuilderResult<GetCustomersResponse> agentGetCustomersWithRequestBuilder(
        const std::optional<GetCustomers>& getCustomers) const;

    // GetCustomersStatus pairs with GetCustomersStatusResponse and is posted to its own path.
    virtual std::shared_ptr<RequestTask> agentGetCustomersStatus(
        const std::optional<GetCustomersStatus>& getCustomersStatus,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<GetCustomersStatusResponse> completion) const;
    virtual RequestBuilderResult<GetCustomersStatusResponse> agentGetCustomersStatusWithRequestBuilder(
        const std::optional<GetCustomersStatus>& getCustomersStatus) const;

    // Both config updates complete with OrganisationDashboardConfig, so one handler type can serve
    // either.
    virtual std::shared_ptr<RequestTask> agentUpdateCoBrowseConfig(
        const std::optional<UpdateCoBrowseConfig>& updateCoBrowseConfig,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<OrganisationDashboardConfig> completion) const;
    virtual RequestBuilderResult<OrganisationDashboardConfig> agentUpdateCoBrowseConfigWithRequestBuilder(
        const std::optional<UpdateCoBrowseConfig>& updateCoBrowseConfig) const;

    // The content-masking settings go as the body via PUT.
    virtual std::shared_ptr<RequestTask> agentUpdateContentMaskingConfig(
        const std::optional<UpdateContentMaskingConfig>& updateContentMaskingConfig,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<OrganisationDashboardConfig> completion) const;
    // Each WithRequestBuilder method is virtual on its own, so a subclass can replace preparation
    // without changing how the public method runs the request.
    virtual RequestBuilderResult<OrganisationDashboardConfig> agentUpdateContentMaskingConfigWithRequestBuilder(
        const std::optional<UpdateContentMaskingConfig>& updateContentMaskingConfig) const;
};

}  // namespace QuorvaneAPIAccess
