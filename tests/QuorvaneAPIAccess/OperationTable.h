#pragma once

// Every operation of the access client, one row each, written from the service's published
// interface and kept apart from the descriptors in QuorvaneAPIAccess/APIs/, so that the two are
// checked against each other.

#include <vector>

#include "tests/runtime/OperationTableRow.h"

namespace accesstable {

using operation_table::Body;
using operation_table::Form;
using operation_table::json;
using operation_table::multipart;
using operation_table::none;
using operation_table::Path;
using operation_table::Query;
using operation_table::Row;

// clang-format off
inline const std::vector<Row> rows = {
    // CustomerAPI, "/api/customers"
    {"CustomerAPI", "customerLoginCustomer", "POST", "/api/customers/login", {}, none, "LoginCustomerResponse", true},
    {"CustomerAPI", "customerOnConnectFailed", "POST", "/api/customers/connect-failed", {}, none, "Void", true},
    {"CustomerAPI", "customerRegisterCustomer", "POST", "/api/customers/register", {{"registerCustomer", Body, "RegisterCustomer"}}, json, "RegisterCustomerResponse", false},

    // OrganisationAPI, "/api/organisations/{organisationId}/config"
    {"OrganisationAPI", "organisationGetCoBrowseWindowConfig", "GET", "/api/organisations/{organisationId}/config/co-browse-window", {{"organisationId", Path, "String"}}, none, "OrganisationCoBrowseWindowConfig", false},
    {"OrganisationAPI", "organisationGetDashboardConfig", "GET", "/api/organisations/{organisationId}/config/dashboard", {{"organisationId", Path, "String"}}, none, "OrganisationDashboardConfig", true},
    {"OrganisationAPI", "organisationGetLoaderConfig", "GET", "/api/organisations/{organisationId}/config/sdk-loader", {{"organisationId", Path, "String"}, {"component", Query, "String"}}, none, "OrganisationSDKLoaderConfig", false},
    {"OrganisationAPI", "organisationGetSdkConfig", "GET", "/api/organisations/{organisationId}/config/sdk", {{"organisationId", Path, "String"}}, none, "OrganisationSDKConfig", false},

    // AgentAPI, "/api/agents"
    {"AgentAPI", "agentAddFeedback", "POST", "/api/agents/{coBrowseId}/feedback", {{"coBrowseId", Path, "String"}, {"feedback", Body, "Feedback"}}, json, "Void", true},
    {"AgentAPI", "agentCreateOrganisation", "POST", "/api/agents", {{"name", Query, "String"}}, none, "Organisation", true},
    {"AgentAPI", "agentGetAgents", "POST", "/api/agents/search", {{"getAgents", Body, "GetAgents"}}, json, "[AgentEntity]", true},
    {"AgentAPI", "agentGetCustomers", "POST", "/api/agents/get-customers", {{"getCustomers", Body, "GetCustomers"}}, json, "GetCustomersResponse", true},
    {"AgentAPI", "agentGetCustomersStatus", "POST", "/api/agents/get-customers-status", {{"getCustomersStatus", Body, "GetCustomersStatus"}}, json, "GetCustomersStatusResponse", true},
    {"AgentAPI", "agentUpdateCoBrowseConfig", "PUT", "/api/agents/org-config/co-browse", {{"updateCoBrowseConfig", Body, "UpdateCoBrowseConfig"}}, json, "OrganisationDashboardConfig", true},
    {"AgentAPI", "agentUpdateContentMaskingConfig", "PUT", "/api/agents/org-config/content-masking", {{"updateContentMaskingConfig", Body, "UpdateContentMaskingConfig"}}, json, "OrganisationDashboardConfig", true},

    // FlagAPI
    {"FlagAPI", "flagGetBooleanFlag", "GET", "/api/flags", {{"flagName", Query, "String"}}, none, "Flag", false},

    // MetricAPI, "/api/metrics/{metric}"
    {"MetricAPI", "metricDistribution", "POST", "/api/metrics/{metric}/distribution", {{"metric", Path, "String"}, {"metricRequest", Body, "MetricRequest"}}, json, "Void", false},
    {"MetricAPI", "metricIncrement", "POST", "/api/metrics/{metric}/increment", {{"metric", Path, "String"}, {"metricRequest", Body, "MetricRequest"}}, json, "Void", false},
    {"MetricAPI", "metricTimer", "POST", "/api/metrics/{metric}/timer", {{"metric", Path, "String"}, {"metricRequest", Body, "MetricRequest"}}, json, "Void", false},

    // SuperAdminAPI
    {"SuperAdminAPI", "superAdminUpdateOrganisationConfig", "PUT", "/api/super-admin/organisations/{organisationId}/config", {{"organisationId", Path, "String"}, {"updateOrganisationConfigRequest", Body, "UpdateOrganisationConfigRequest"}}, json, "OrganisationEntity", true},

    // UiAPI, "/api/ui"
    {"UiAPI", "uiGetComponentVersion", "GET", "/api/ui/component/{component}/version", {{"component", Path, "String"}}, none, "String", false},
    {"UiAPI", "uiGetServerTime", "GET", "/api/ui/server-time", {}, none, "Int64", false},
    {"UiAPI", "uiSetComponentVersion", "PUT", "/api/ui/component/{component}/version/{version}", {{"component", Path, "String"}, {"version", Path, "String"}, {"forceRefresh", Query, "Bool"}}, none, "Void", false},
};
// clang-format on

}  // namespace accesstable
