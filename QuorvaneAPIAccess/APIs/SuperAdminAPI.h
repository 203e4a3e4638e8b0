/*
 * Declares the super-admin client: one update of an organisation's configuration. It comes as an
 * asynchronous call taking a response queue and an OrganisationEntity completion, and as a builder
 * form that returns the prepared request.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAccess/APIs/Operations.h"
#include "QuorvaneAPIAccess/Models/OrganisationEntity.h"
#include "QuorvaneAPIAccess/Models/UpdateOrganisationConfigRequest.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAccess {

// Administration of the access service, under "/api/super-admin".
class SuperAdminAPI {
public:
    virtual ~SuperAdminAPI() = default;

    // The update body is an optional, so the signature accepts a call with no body, while the
    // organisation identifier is a required string.
    virtual std::shared_ptr<RequestTask> superAdminUpdateOrganisationConfig(
        const std::string& organisationId,
        const std::optional<UpdateOrganisationConfigRequest>& updateOrganisationConfigRequest,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<OrganisationEntity> completion) const;
    virtual RequestBuilderResult<OrganisationEntity> superAdminUpdateOrganisationConfigWithRequestBuilder(
        const std::string& organisationId,
        const std::optional<UpdateOrganisationConfigRequest>& updateOrganisationConfigRequest) const;
};

}  // namespace QuorvaneAPIAccess
