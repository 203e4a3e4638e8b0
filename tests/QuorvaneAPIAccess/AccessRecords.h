/*
 * Gathers the model headers of the access client and names each record type in one type list,
 * AllRecords. Nested types such as CoBrowseMirrorPosition and RawLabel are in the list too. A test
 * can unpack the list once and run the same check for every record, as makeRegistry in
 * RecordEdgeCaseTests does. A record left out of AllRecords cannot be reached by name there,
 * because that registry is a std::map read with at(), which throws std::out_of_range for an
 * unlisted name. loadFixture is how these tests read a JSON fixture; it forwards to
 * record_trips::loadFixture with the fixtures directory filled in.
 */
#pragma once

// Every record of the access client, for tests that run one check over all of them, and the
// JSON fixtures those tests read.

#include <string>

#include <nlohmann/json.hpp>

#include "QuorvaneAPIAccess/Models/AgentEntity.h"
#include "QuorvaneAPIAccess/Models/Customer.h"
#include "QuorvaneAPIAccess/Models/CustomerDevice.h"
#include "QuorvaneAPIAccess/Models/CustomerExternalDataKeyStatus.h"
#include "QuorvaneAPIAccess/Models/Feedback.h"
#include "QuorvaneAPIAccess/Models/Flag.h"
#include "QuorvaneAPIAccess/Models/GetAgents.h"
#include "QuorvaneAPIAccess/Models/GetCustomers.h"
#include "QuorvaneAPIAccess/Models/GetCustomersResponse.h"
#include "QuorvaneAPIAccess/Models/GetCustomersStatus.h"
#include "QuorvaneAPIAccess/Models/GetCustomersStatusResponse.h"
#include "QuorvaneAPIAccess/Models/LoginCustomerResponse.h"
#include "QuorvaneAPIAccess/Models/MetricRequest.h"
#include "QuorvaneAPIAccess/Models/Organisation.h"
#include "QuorvaneAPIAccess/Models/OrganisationCoBrowseConfig.h"
#include "QuorvaneAPIAccess/Models/OrganisationCoBrowseWindowConfig.h"
#include "QuorvaneAPIAccess/Models/OrganisationCustomerExternalDataConfig.h"
#include "QuorvaneAPIAccess/Models/OrganisationDashboardConfig.h"
#include "QuorvaneAPIAccess/Models/OrganisationEntity.h"
#include "QuorvaneAPIAccess/Models/OrganisationGettingStartedConfig.h"
#include "QuorvaneAPIAccess/Models/OrganisationLogConfig.h"
#include "QuorvaneAPIAccess/Models/OrganisationSDKConfig.h"
#include "QuorvaneAPIAccess/Models/OrganisationSDKLoaderConfig.h"
#include "QuorvaneAPIAccess/Models/OrganisationScreenRecordingConfig.h"
#include "QuorvaneAPIAccess/Models/OrganisationSubscriptionConfig.h"
#include "QuorvaneAPIAccess/Models/OrganisationWidgetConfig.h"
#include "QuorvaneAPIAccess/Models/RawCoBrowseConfig.h"
#include "QuorvaneAPIAccess/Models/RawCustomerExternalDataConfig.h"
#include "QuorvaneAPIAccess/Models/RawGettingStartedPageConfig.h"
#include "QuorvaneAPIAccess/Models/RawLogConfig.h"
#include "QuorvaneAPIAccess/Models/RawMeta.h"
#include "QuorvaneAPIAccess/Models/RawScreenRecordingConfig.h"
#include "QuorvaneAPIAccess/Models/RawSessionReplayConfig.h"
#include "QuorvaneAPIAccess/Models/RawSubscription.h"
#include "QuorvaneAPIAccess/Models/RawWidgetConfig.h"
#include "QuorvaneAPIAccess/Models/RegisterCustomer.h"
#include "QuorvaneAPIAccess/Models/RegisterCustomerResponse.h"
#include "QuorvaneAPIAccess/Models/UpdateCoBrowseConfig.h"
#include "QuorvaneAPIAccess/Models/UpdateContentMaskingConfig.h"
#include "QuorvaneAPIAccess/Models/UpdateOrganisationConfigRequest.h"
#include "QuorvaneAPIAccess/Models/UpdateOrganisationQuotasConfig.h"
#include "QuorvaneAPIAccess/Models/UpdateScreenRecordingConfig.h"
#include "QuorvaneAPIAccess/Models/UpdateWidgetConfig.h"
#include "tests/runtime/RecordTrips.h"

namespace accesstests {

using namespace QuorvaneAPIAccess;

using record_trips::RecordList;

using AllRecords = RecordList<
    Flag, CustomerExternalDataKeyStatus, AgentEntity, GetAgents, Feedback, MetricRequest,
    OrganisationCustomerExternalDataConfig, OrganisationLogConfig, OrganisationWidgetConfig, CoBrowseMirrorPosition,
    OrganisationCoBrowseConfig, ContentMaskingConfig, AdditionalFullSnapshotsConfig, URLOptionsConfig, CanvasConfig,
    LargeMutationsConfig, OrganisationScreenRecordingConfig, SessionReplayConfig, OrganisationSubscriptionConfig,
    OrganisationGettingStartedConfig, Organisation, OrganisationCoBrowseWindowConfig, OrganisationSDKLoaderConfig,
    OrganisationDashboardSessionReplayConfig, OrganisationDashboardSubscriptionConfig, OrganisationDashboardConfig,
    OrganisationSDKSessionReplayConfig, OrganisationSDKConfig, RawSessionReplay, RawSubscription, RawMirrorPosition,
    RawCoBrowseConfig, RawContentMaskingConfig, RawAdditionalFullSnapshotsConfig, RawUrlOptionsConfig, RawCanvasConfig,
    RawLargeMutationsConfig, RawScreenRecordingConfig, RawLabel, RawSessionReplayConfig, RawLogConfig,
    RawCustomerExternalDataKeyStatus, RawCustomerExternalDataConfig, RawWidgetConfig, RawGettingStartedPageConfig,
    RawMeta, OrganisationEntity, UpdateCoBrowseMirrorPosition, UpdateCoBrowseConfig, UpdateContentMaskingConfig,
    UpdateAdditionalFullSnapshotsConfig, UpdateURLOptionsConfig, UpdateCanvasConfig, UpdateScreenRecordingConfig,
    UpdateOrganisationQuotasConfig, UpdateWidgetConfig, UpdateOrganisationConfigRequest, CustomerDevice, Customer,
    CustomerExternalData, DeviceInfoData, RegisterCustomer, RegisterCustomerResponse, LoginCustomerResponse,
    QueryFilterValue, QueryFilter, GetCustomers, GetCustomersStatus, CustomerStatusModel, GetCustomersStatusResponse,
    CustomerListModel, GetCustomersResponse>;

// A fixture file of tests/QuorvaneAPIAccess/fixtures, members kept in file order.
inline nlohmann::ordered_json loadFixture(const std::string& name) {
    // QUORVANE_ACCESS_FIXTURES is not defined in this header, so the build or an included header
    // must supply it. The result is an ordered_json rather than a plain json so that members keep
    // their file order. The write-back test in OrganisationSDKConfigTests relies on that when it
    // compares written key order with the fixture's.
    return record_trips::loadFixture(QUORVANE_ACCESS_FIXTURES, name);
}

}  // namespace accesstests
