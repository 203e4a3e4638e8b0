/*
 * Declares the organisation configuration client as four pairs of virtual methods, one pair per
 * configuration view. Each pair has an asynchronous form and a builder form. The asynchronous form
 * takes the organisation identifier, a response queue and a typed completion, and returns a
 * RequestTask. The builder form returns the prepared request for the same identifier. The reply
 * type differs per view: the co-browse window, dashboard, SDK loader and SDK configuration models.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAccess/APIs/Operations.h"
#include "QuorvaneAPIAccess/Models/OrganisationCoBrowseWindowConfig.h"
#include "QuorvaneAPIAccess/Models/OrganisationDashboardConfig.h"
#include "QuorvaneAPIAccess/Models/OrganisationSDKConfig.h"
#include "QuorvaneAPIAccess/Models/OrganisationSDKLoaderConfig.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAccess {

// The views of an organisation's configuration, under "/api/organisations/{organisationId}/config".
class OrganisationAPI {
public:
    virtual ~OrganisationAPI() = default;

    virtual std::shared_ptr<RequestTask> organisationGetCoBrowseWindowConfig(
        const std::string& organisationId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<OrganisationCoBrowseWindowConfig> completion) const;
    virtual RequestBuilderResult<OrganisationCoBrowseWindowConfig>
    organisationGetCoBrowseWindowConfigWithRequestBuilder(const std::string& organisationId) const;

    // The dashboard view is the only one here whose operation requires authentication.
    virtual std::shared_ptr<RequestTask> organisationGetDashboardConfig(
        const std::string& organisationId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<OrganisationDashboardConfig> completion) const;
    virtual RequestBuilderResult<OrganisationDashboardConfig> organisationGetDashboardConfigWithRequestBuilder(
        const std::string& organisationId) const;

    // This is the only pair here with a second input: an optional component that is sent in the
    // query string rather than the path. An empty optional is still passed through to the builder.
    virtual std::shared_ptr<RequestTask> organisationGetLoaderConfig(
        const std::string& organisationId, const std::optional<std::string>& component,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<OrganisationSDKLoaderConfig> completion) const;
    virtual RequestBuilderResult<OrganisationSDKLoaderConfig> organisationGetLoaderConfigWithRequestBuilder(
        const std::string& organisationId, const std::optional<std::string>& component) const;

    // Like the co-browse window and dashboard pairs, this pair takes only the organisation
    // identifier.
    virtual std::shared_ptr<RequestTask> organisationGetSdkConfig(
        const std::string& organisationId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<OrganisationSDKConfig> completion) const;
    virtual RequestBuilderResult<OrganisationSDKConfig> organisationGetSdkConfigWithRequestBuilder(
        const std::string& organisationId) const;
};

}  // namespace QuorvaneAPIAccess
