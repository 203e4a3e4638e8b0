// Every operation of the access client against the independent table in OperationTable.h.

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "QuorvaneAPIAccess/APIs/AgentAPI.h"
#include "QuorvaneAPIAccess/APIs/CustomerAPI.h"
#include "QuorvaneAPIAccess/APIs/FlagAPI.h"
#include "QuorvaneAPIAccess/APIs/MetricAPI.h"
#include "QuorvaneAPIAccess/APIs/OrganisationAPI.h"
#include "QuorvaneAPIAccess/APIs/SuperAdminAPI.h"
#include "QuorvaneAPIAccess/APIs/UiAPI.h"
#include "QuorvaneAPIAccess/QuorvaneAPIAccessAPI.h"
#include "tests/QuorvaneAPIAccess/OperationTable.h"
#include "tests/runtime/OperationHarness.h"

using namespace QuorvaneAPIAccess;
using operation_harness::CapturingFactory;
using operation_harness::Samples;

namespace {

// Builds, once, one invocation per operation. Each pairs a group and method name with sample
// arguments in the method's parameter order. The string attached to each argument is the parameter
// name as written in the rows of OperationTable.h, which is how a row is matched with its
// arguments. The list is static, so every test and every row lookup reuses it.
const std::vector<operation_harness::Invocation>& invocations() {
    static const std::vector<operation_harness::Invocation> all = {
        OPERATION_INVOCATION(CustomerAPI, customerLoginCustomer),
        OPERATION_INVOCATION(CustomerAPI, customerOnConnectFailed),
        OPERATION_INVOCATION(CustomerAPI, customerRegisterCustomer, s.body<RegisterCustomer>("registerCustomer")),
        OPERATION_INVOCATION(OrganisationAPI, organisationGetCoBrowseWindowConfig, s.path("organisationId")),
        OPERATION_INVOCATION(OrganisationAPI, organisationGetDashboardConfig, s.path("organisationId")),
        OPERATION_INVOCATION(OrganisationAPI, organisationGetLoaderConfig, s.path("organisationId"),
                             s.query<std::string>("component")),
        OPERATION_INVOCATION(OrganisationAPI, organisationGetSdkConfig, s.path("organisationId")),
        OPERATION_INVOCATION(AgentAPI, agentAddFeedback, s.path("coBrowseId"), s.body<Feedback>("feedback")),
        OPERATION_INVOCATION(AgentAPI, agentCreateOrganisation, s.query<std::string>("name")),
        OPERATION_INVOCATION(AgentAPI, agentGetAgents, s.body<GetAgents>("getAgents")),
        OPERATION_INVOCATION(AgentAPI, agentGetCustomers, s.body<GetCustomers>("getCustomers")),
        OPERATION_INVOCATION(AgentAPI, agentGetCustomersStatus, s.body<GetCustomersStatus>("getCustomersStatus")),
        OPERATION_INVOCATION(AgentAPI, agentUpdateCoBrowseConfig, s.body<UpdateCoBrowseConfig>("updateCoBrowseConfig")),
        OPERATION_INVOCATION(AgentAPI, agentUpdateContentMaskingConfig,
                             s.body<UpdateContentMaskingConfig>("updateContentMaskingConfig")),
        OPERATION_INVOCATION(FlagAPI, flagGetBooleanFlag, s.query<std::string>("flagName")),
        OPERATION_INVOCATION(MetricAPI, metricDistribution, s.path("metric"), s.body<MetricRequest>("metricRequest")),
        OPERATION_INVOCATION(MetricAPI, metricIncrement, s.path("metric"), s.body<MetricRequest>("metricRequest")),
        OPERATION_INVOCATION(MetricAPI, metricTimer, s.path("metric"), s.body<MetricRequest>("metricRequest")),
        OPERATION_INVOCATION(SuperAdminAPI, superAdminUpdateOrganisationConfig, s.path("organisationId"),
                             s.body<UpdateOrganisationConfigRequest>("updateOrganisationConfigRequest")),
        OPERATION_INVOCATION(UiAPI, uiGetComponentVersion, s.path("component")),
        OPERATION_INVOCATION(UiAPI, uiGetServerTime),
        OPERATION_INVOCATION(UiAPI, uiSetComponentVersion, s.path("component"), s.path("version"),
                             s.query<bool>("forceRefresh")),
    };
    return all;
}

class AccessOperationTable : public ::testing::Test {
protected:
    // basePath and factory below are references into client, so they must stay declared after it,
    // since members are initialised in declaration order.
    operation_harness::CapturingClientScope<QuorvaneAPIAccessAPI> client{"https://access.example.org/access"};
    const std::string& basePath = client.basePath;
    CapturingFactory& factory = *client.factory;
};

}  // namespace

// Both sides are sets of (group, name) pairs. Equality finds a row without an invocation or an
// invocation without a row. The count of 22 catches a duplicated row, which the set would
// otherwise fold away.
TEST_F(AccessOperationTable, EveryRowHasOneOperationOfItsGroup) {
    std::set<std::pair<std::string, std::string>> rows;
    for (const auto& row : accesstable::rows) rows.emplace(row.group, row.name);
    std::set<std::pair<std::string, std::string>> operations;
    for (const auto& invocation : invocations()) operations.emplace(invocation.group, invocation.name);
    EXPECT_EQ(rows.size(), 22u) << "22 operations";
    EXPECT_EQ(operations, rows);
}

TEST_F(AccessOperationTable, BuilderFormPreparesTheRowsRequest) {
    for (const auto& row : accesstable::rows) {
        // The true argument runs each row with every optional argument supplied; the next test
        // passes false for the case where all of them are absent.
        operation_harness::expectBuilderFormPreparesRow(row, invocations(), clientContext().codableHelper, true,
                                                        factory, basePath);
    }
}

TEST_F(AccessOperationTable, BuilderFormWithEveryOptionalArgumentAbsent) {
    for (const auto& row : accesstable::rows) {
        operation_harness::expectBuilderFormPreparesRow(row, invocations(), clientContext().codableHelper, false,
                                                        factory, basePath);
    }
}

TEST_F(AccessOperationTable, CompletionFormSendsWhatItsBuilderFormPreparesAndReportsTheError) {
    // A serial queue, so the completions of successive rows are delivered one at a time.
    auto queue = QuorvanePlatform::DispatchQueue::makeSerial("access-operation-table");
    // Set up once before the loop, so every row's completion form runs against the same refusing
    // factory and has to report the refusal through its completion.
    operation_harness::refuseEveryRequest(factory, basePath);
    for (const auto& row : accesstable::rows) {
        // Rows are looked up by method name alone, which works because no two rows of the table
        // share a name.
        operation_harness::expectCompletionFormSendsItsBuilderForm(
            operation_harness::invocationNamed(invocations(), row.name), clientContext().codableHelper, factory, queue);
    }
}

namespace {

// Overrides only the builder form and replaces whatever id it is given with "fixed". The sent URL
// then shows whether the completion form went through the overridden builder.
class FixedOrganisationAPI : public OrganisationAPI {
public:
    RequestBuilderResult<OrganisationSDKConfig> organisationGetSdkConfigWithRequestBuilder(
        const std::string&) const override {
        return OrganisationAPI::organisationGetSdkConfigWithRequestBuilder("fixed");
    }
};

}  // namespace

TEST_F(AccessOperationTable, ACompletionFormSendsWhatADerivedGroupsBuilderFormPrepares) {
    auto queue = QuorvanePlatform::DispatchQueue::makeSerial("access-derived-groups");
    auto probe = std::make_shared<operation_harness::CompletionProbe>();
    // The completion captures a copy of the shared pointer, so the probe stays alive however late
    // the completion runs.
    FixedOrganisationAPI().organisationGetSdkConfig("asked", queue, [probe](const auto& result) { (*probe)(result); });
    ASSERT_TRUE(probe->waitForCall());
    auto executed = factory.executor->executed();
    ASSERT_EQ(executed.size(), 1u);
    // The URL carries "fixed", not "asked", so the completion form called the virtual builder form
    // and picked up the override.
    EXPECT_EQ(executed[0]->URLString, basePath + "/api/organisations/fixed/config/sdk");
}

// A body without JSON form (a sample rate that is not a number): nothing is sent, and the
// completion receives the error on its queue.
TEST_F(AccessOperationTable, ABodyWithoutJSONFormIsReportedAndNothingSent) {
    auto queue = QuorvanePlatform::DispatchQueue::makeSerial("access-unencodable");
    auto probe = std::make_shared<operation_harness::CompletionProbe>();
    MetricRequest request{};
    // An infinite sample rate has no JSON number form, so encoding the body fails before any
    // request exists.
    request.sampleRate = std::numeric_limits<double>::infinity();
    MetricAPI().metricIncrement("m", request, queue, [probe](const auto& result) { (*probe)(result); });
    ASSERT_TRUE(probe->waitForCall());
    // Draining the queue after the first call lets the count below catch a second, late call of
    // the completion.
    queue->waitUntilIdle();
    EXPECT_EQ(probe->calls(), 1);
    // The error carries code 415 although no request reached the executor, as the next check
    // confirms.
    EXPECT_EQ(probe->code(), 415);
    EXPECT_TRUE(factory.executor->executed().empty());
}
