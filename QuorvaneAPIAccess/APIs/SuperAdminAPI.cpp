/*
 * Implements the one super-admin call, which updates an organisation's configuration. It uses a
 * PUT descriptor with the organisation identifier in the path and an
 * UpdateOrganisationConfigRequest body, and it requires authentication. The asynchronous method
 * builds the request through the builder method and runs it with the response queue and the
 * completion. The reply decodes as OrganisationEntity.
 */
#include "QuorvaneAPIAccess/APIs/SuperAdminAPI.h"

namespace QuorvaneAPIAccess {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::bodyArgument;
using QuorvaneRuntime::operation;
using QuorvaneRuntime::pathArgument;

// Marked as requiring authentication, like the dashboard configuration read in the organisation
// client.
constexpr auto superAdminUpdateOrganisationConfigOperation =
    operation("PUT", "/api/super-admin/organisations/{organisationId}/config", Authentication::required,
              pathArgument("organisationId"), bodyArgument("updateOrganisationConfigRequest"));

}  // namespace

std::shared_ptr<RequestTask> SuperAdminAPI::superAdminUpdateOrganisationConfig(
    const std::string& organisationId,
    const std::optional<UpdateOrganisationConfigRequest>& updateOrganisationConfigRequest,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<OrganisationEntity> completion) const {
    return Operations::run(
        superAdminUpdateOrganisationConfigWithRequestBuilder(organisationId, updateOrganisationConfigRequest),
        std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<OrganisationEntity> SuperAdminAPI::superAdminUpdateOrganisationConfigWithRequestBuilder(
    const std::string& organisationId,
    const std::optional<UpdateOrganisationConfigRequest>& updateOrganisationConfigRequest) const {
    // The values follow the descriptor's order: the path identifier first, then the body.
    return Operations::prepare<OrganisationEntity>(superAdminUpdateOrganisationConfigOperation, organisationId,
                                                   updateOrganisationConfigRequest);
}

}  // namespace QuorvaneAPIAccess
