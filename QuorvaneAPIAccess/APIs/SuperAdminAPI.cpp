#include "QuorvaneAPIAccess/APIs/SuperAdminAPI.h"

namespace QuorvaneAPIAccess {

namespace {

using runtime::Authentication;
using runtime::bodyArgument;
using runtime::operation;
using runtime::pathArgument;

constexpr auto superAdminUpdateOrganisationConfigOperation = operation(
    "PUT", "/api/super-admin/organisations/{organisationId}/config", Authentication::required,
    pathArgument("organisationId"), bodyArgument("updateOrganisationConfigRequest"));

}  // namespace

std::shared_ptr<RequestTask> SuperAdminAPI::superAdminUpdateOrganisationConfig(
    const std::string& organisationId,
    const std::optional<UpdateOrganisationConfigRequest>& updateOrganisationConfigRequest,
    std::shared_ptr<platform::DispatchQueue> apiResponseQueue,
    Completion<OrganisationEntity> completion) const {
    return Operations::run(superAdminUpdateOrganisationConfigWithRequestBuilder(
                               organisationId, updateOrganisationConfigRequest),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<OrganisationEntity>
SuperAdminAPI::superAdminUpdateOrganisationConfigWithRequestBuilder(
    const std::string& organisationId,
    const std::optional<UpdateOrganisationConfigRequest>& updateOrganisationConfigRequest) const {
    return Operations::prepare<OrganisationEntity>(superAdminUpdateOrganisationConfigOperation,
                                                   organisationId, updateOrganisationConfigRequest);
}

}  // namespace QuorvaneAPIAccess
