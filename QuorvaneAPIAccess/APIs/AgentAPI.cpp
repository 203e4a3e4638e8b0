/*
 * Implements the agent operations by pairing each one with a compile-time description of its HTTP
 * method, path, authentication and arguments. Every public method follows the same two steps.
 * First, its WithRequestBuilder twin hands the description and the caller's values to
 * Operations::prepare, together with the expected response type. Then the public method passes
 * that result to Operations::run with the response queue and completion, and returns the task.
 * Values are given to prepare in the order the description lists its arguments. Every operation
 * here requires authentication.
 */
#include "QuorvaneAPIAccess/APIs/AgentAPI.h"

namespace QuorvaneAPIAccess {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::bodyArgument;
using QuorvaneRuntime::operation;
using QuorvaneRuntime::pathArgument;
using QuorvaneRuntime::queryArgument;

// coBrowseId fills the {coBrowseId} placeholder in the path and feedback goes as the body; prepare
// receives them in that same order.
constexpr auto agentAddFeedbackOperation =
    operation("POST", "/api/agents/{coBrowseId}/feedback", Authentication::required, pathArgument("coBrowseId"),
              bodyArgument("feedback"));
// The organisation name travels as a query argument, and this request has no body argument.
constexpr auto agentCreateOrganisationOperation =
    operation("POST", "/api/agents", Authentication::required, queryArgument("name"));
// Search uses POST with its criteria sent as the body, not as query arguments.
constexpr auto agentGetAgentsOperation =
    operation("POST", "/api/agents/search", Authentication::required, bodyArgument("getAgents"));
// Both customer lookups post their criteria as a body to separate paths under /api/agents.
constexpr auto agentGetCustomersOperation =
    operation("POST", "/api/agents/get-customers", Authentication::required, bodyArgument("getCustomers"));
constexpr auto agentGetCustomersStatusOperation =
    operation("POST", "/api/agents/get-customers-status", Authentication::required, bodyArgument("getCustomersStatus"));
// Both configuration updates use PUT on paths under org-config and answer with the same
// OrganisationDashboardConfig type.
constexpr auto agentUpdateCoBrowseConfigOperation = operation(
    "PUT", "/api/agents/org-config/co-browse", Authentication::required, bodyArgument("updateCoBrowseConfig"));
constexpr auto agentUpdateContentMaskingConfigOperation =
    operation("PUT", "/api/agents/org-config/content-masking", Authentication::required,
              bodyArgument("updateContentMaskingConfig"));

}  // namespace

// Builds the request through the WithRequestBuilder twin, then runs it. Moving the queue and
// completion hands them over to Operations::run without a copy.
std::shared_ptr<RequestTask> AgentAPI::agentAddFeedback(
    const std::string& coBrowseId, const std::optional<Feedback>& feedback,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(agentAddFeedbackWithRequestBuilder(coBrowseId, feedback), std::move(apiResponseQueue),
                           std::move(completion));
}

// The response type is Empty. feedback may be absent, in which case an empty optional is passed on
// to prepare for the body argument.
RequestBuilderResult<Empty> AgentAPI::agentAddFeedbackWithRequestBuilder(
    const std::string& coBrowseId, const std::optional<Feedback>& feedback) const {
    return Operations::prepare<Empty>(agentAddFeedbackOperation, coBrowseId, feedback);
}

// Same two steps as agentAddFeedback, with an Organisation as the answer type.
std::shared_ptr<RequestTask> AgentAPI::agentCreateOrganisation(
    const std::optional<std::string>& name, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Organisation> completion) const {
    return Operations::run(agentCreateOrganisationWithRequestBuilder(name), std::move(apiResponseQueue),
                           std::move(completion));
}

// name may be absent and is passed on as it is to fill the query argument.
RequestBuilderResult<Organisation> AgentAPI::agentCreateOrganisationWithRequestBuilder(
    const std::optional<std::string>& name) const {
    return Operations::prepare<Organisation>(agentCreateOrganisationOperation, name);
}

// Completes with a vector of AgentEntity records read from the search answer.
std::shared_ptr<RequestTask> AgentAPI::agentGetAgents(const std::optional<GetAgents>& getAgents,
                                                      std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
                                                      Completion<std::vector<AgentEntity>> completion) const {
    return Operations::run(agentGetAgentsWithRequestBuilder(getAgents), std::move(apiResponseQueue),
                           std::move(completion));
}

// The response type is a vector, so prepare is told to expect a list rather than a single record.
RequestBuilderResult<std::vector<AgentEntity>> AgentAPI::agentGetAgentsWithRequestBuilder(
    const std::optional<GetAgents>& getAgents) const {
    return Operations::prepare<std::vector<AgentEntity>>(agentGetAgentsOperation, getAgents);
}

// Same two steps, with GetCustomersResponse as the answer type.
std::shared_ptr<RequestTask> AgentAPI::agentGetCustomers(
    const std::optional<GetCustomers>& getCustomers, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<GetCustomersResponse> completion) const {
    return Operations::run(agentGetCustomersWithRequestBuilder(getCustomers), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<GetCustomersResponse> AgentAPI::agentGetCustomersWithRequestBuilder(
    const std::optional<GetCustomers>& getCustomers) const {
    return Operations::prepare<GetCustomersResponse>(agentGetCustomersOperation, getCustomers);
}

// Same two steps, with GetCustomersStatusResponse as the answer type.
std::shared_ptr<RequestTask> AgentAPI::agentGetCustomersStatus(
    const std::optional<GetCustomersStatus>& getCustomersStatus,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<GetCustomersStatusResponse> completion) const {
    return Operations::run(agentGetCustomersStatusWithRequestBuilder(getCustomersStatus), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<GetCustomersStatusResponse> AgentAPI::agentGetCustomersStatusWithRequestBuilder(
    const std::optional<GetCustomersStatus>& getCustomersStatus) const {
    return Operations::prepare<GetCustomersStatusResponse>(agentGetCustomersStatusOperation, getCustomersStatus);
}

// Same two steps; the answer is the organisation's dashboard configuration.
std::shared_ptr<RequestTask> AgentAPI::agentUpdateCoBrowseConfig(
    const std::optional<UpdateCoBrowseConfig>& updateCoBrowseConfig,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<OrganisationDashboardConfig> completion) const {
    return Operations::run(agentUpdateCoBrowseConfigWithRequestBuilder(updateCoBrowseConfig),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<OrganisationDashboardConfig> AgentAPI::agentUpdateCoBrowseConfigWithRequestBuilder(
    const std::optional<UpdateCoBrowseConfig>& updateCoBrowseConfig) const {
    return Operations::prepare<OrganisationDashboardConfig>(agentUpdateCoBrowseConfigOperation, updateCoBrowseConfig);
}

// Same two steps as the co-browse config update, sharing its answer type.
std::shared_ptr<RequestTask> AgentAPI::agentUpdateContentMaskingConfig(
    const std::optional<UpdateContentMaskingConfig>& updateContentMaskingConfig,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<OrganisationDashboardConfig> completion) const {
    return Operations::run(agentUpdateContentMaskingConfigWithRequestBuilder(updateContentMaskingConfig),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<OrganisationDashboardConfig> AgentAPI::agentUpdateContentMaskingConfigWithRequestBuilder(
    const std::optional<UpdateContentMaskingConfig>& updateContentMaskingConfig) const {
    // Keep the type given to prepare equal to the completion's type in the public method, because
    // run receives this result directly.
    return Operations::prepare<OrganisationDashboardConfig>(agentUpdateContentMaskingConfigOperation,
                                                            updateContentMaskingConfig);
}

}  // namespace QuorvaneAPIAccess
