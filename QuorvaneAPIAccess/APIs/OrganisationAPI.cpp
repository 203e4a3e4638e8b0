/*
 * Implements the four configuration reads of one organisation: the co-browse window, the
 * dashboard, the SDK loader and the SDK settings. Each has a constant GET descriptor whose route
 * carries the organisation identifier as a path argument. Only the dashboard read requires
 * authentication, and only the loader read adds a query argument, component. Each asynchronous
 * method builds its request through the matching builder method and passes it, with the response
 * queue and the completion, to Operations::run. Each builder passes its descriptor and its
 * arguments to Operations::prepare, typed with the model the reply decodes into.
 */
#include "QuorvaneAPIAccess/APIs/OrganisationAPI.h"

namespace QuorvaneAPIAccess {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::operation;
using QuorvaneRuntime::pathArgument;
using QuorvaneRuntime::queryArgument;

constexpr auto organisationGetCoBrowseWindowConfigOperation =
    operation("GET", "/api/organisations/{organisationId}/config/co-browse-window", Authentication::notRequired,
              pathArgument("organisationId"));
// This is the one read here marked Authentication::required; the other three are marked
// notRequired.
constexpr auto organisationGetDashboardConfigOperation =
    operation("GET", "/api/organisations/{organisationId}/config/dashboard", Authentication::required,
              pathArgument("organisationId"));
// component is a query argument, not a path segment. For example, organisationId "org1" with
// component "chat" addresses "/api/organisations/org1/config/sdk-loader", with component added in
// the query.
constexpr auto organisationGetLoaderConfigOperation =
    operation("GET", "/api/organisations/{organisationId}/config/sdk-loader", Authentication::notRequired,
              pathArgument("organisationId"), queryArgument("component"));
constexpr auto organisationGetSdkConfigOperation =
    operation("GET", "/api/organisations/{organisationId}/config/sdk", Authentication::notRequired,
              pathArgument("organisationId"));

}  // namespace

std::shared_ptr<RequestTask> OrganisationAPI::organisationGetCoBrowseWindowConfig(
    const std::string& organisationId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<OrganisationCoBrowseWindowConfig> completion) const {
    // The request is built by the public virtual builder method, so an override of that method
    // also changes what this call runs.
    return Operations::run(organisationGetCoBrowseWindowConfigWithRequestBuilder(organisationId),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<OrganisationCoBrowseWindowConfig>
OrganisationAPI::organisationGetCoBrowseWindowConfigWithRequestBuilder(const std::string& organisationId) const {
    return Operations::prepare<OrganisationCoBrowseWindowConfig>(organisationGetCoBrowseWindowConfigOperation,
                                                                 organisationId);
}

std::shared_ptr<RequestTask> OrganisationAPI::organisationGetDashboardConfig(
    const std::string& organisationId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<OrganisationDashboardConfig> completion) const {
    return Operations::run(organisationGetDashboardConfigWithRequestBuilder(organisationId),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<OrganisationDashboardConfig> OrganisationAPI::organisationGetDashboardConfigWithRequestBuilder(
    const std::string& organisationId) const {
    return Operations::prepare<OrganisationDashboardConfig>(organisationGetDashboardConfigOperation, organisationId);
}

std::shared_ptr<RequestTask> OrganisationAPI::organisationGetLoaderConfig(
    const std::string& organisationId, const std::optional<std::string>& component,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<OrganisationSDKLoaderConfig> completion) const {
    return Operations::run(organisationGetLoaderConfigWithRequestBuilder(organisationId, component),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<OrganisationSDKLoaderConfig> OrganisationAPI::organisationGetLoaderConfigWithRequestBuilder(
    const std::string& organisationId, const std::optional<std::string>& component) const {
    // organisationId and component are passed in the order the descriptor lists them: the path
    // value, then the query value.
    return Operations::prepare<OrganisationSDKLoaderConfig>(organisationGetLoaderConfigOperation, organisationId,
                                                            component);
}

std::shared_ptr<RequestTask> OrganisationAPI::organisationGetSdkConfig(
    const std::string& organisationId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<OrganisationSDKConfig> completion) const {
    return Operations::run(organisationGetSdkConfigWithRequestBuilder(organisationId), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<OrganisationSDKConfig> OrganisationAPI::organisationGetSdkConfigWithRequestBuilder(
    const std::string& organisationId) const {
    return Operations::prepare<OrganisationSDKConfig>(organisationGetSdkConfigOperation, organisationId);
}

}  // namespace QuorvaneAPIAccess
