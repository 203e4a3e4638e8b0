/*
 * Sends the super-admin request that kicks an organisation's mobile users. The builder form turns
 * the organisation id into a prepared request through the engine's prepare step and the constant
 * operation below. The completion form calls the builder form, then hands its result, the response
 * queue and the completion to the engine's run step.
 */
#include "QuorvaneAPIAcceptor/APIs/SuperAdminAPI.h"

namespace QuorvaneAPIAcceptor {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::operation;
using QuorvaneRuntime::pathArgument;

// POST with authentication required; the single argument later given to prepare fills the
// {organisationId} segment of the path.
constexpr auto superAdminKickMobileUsersOperation =
    operation("POST", "/api/super-admin/organisations/{organisationId}/kick-mobile", Authentication::required,
              pathArgument("organisationId"));

}  // namespace

std::shared_ptr<RequestTask> SuperAdminAPI::superAdminKickMobileUsers(
    const std::string& organisationId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    // Goes through the virtual builder form, so a subclass that overrides it also changes what
    // this sends; when preparing failed, run receives that error result in place of a builder.
    return Operations::run(superAdminKickMobileUsersWithRequestBuilder(organisationId), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> SuperAdminAPI::superAdminKickMobileUsersWithRequestBuilder(
    const std::string& organisationId) const {
    return Operations::prepare<Empty>(superAdminKickMobileUsersOperation, organisationId);
}

}  // namespace QuorvaneAPIAcceptor
