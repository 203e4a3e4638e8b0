// Every operation of the access client against the independent table in OperationTable.h.

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "QuorvaneAPIAccess/QuorvaneAPIAccessAPI.h"
#include "QuorvaneAPIAccess/APIs/AgentAPI.h"
#include "QuorvaneAPIAccess/APIs/CustomerAPI.h"
#include "QuorvaneAPIAccess/APIs/FlagAPI.h"
#include "QuorvaneAPIAccess/APIs/MetricAPI.h"
#include "QuorvaneAPIAccess/APIs/OrganisationAPI.h"
#include "QuorvaneAPIAccess/APIs/SuperAdminAPI.h"
#include "QuorvaneAPIAccess/APIs/UiAPI.h"
#include "tests/QuorvaneAPIAccess/OperationTable.h"
#include "tests/runtime/OperationHarness.h"

using namespace QuorvaneAPIAccess;
using operation_harness::CapturingFactory;
using operation_harness::Samples;

namespace {

const std::vector<operation_harness::Invocation>& invocations() {
    static const std::vector<operation_harness::Invocation> all = {
    OPERATION_INVOCATION(CustomerAPI, customerLoginCustomer),
    OPERATION_INVOCATION(CustomerAPI, customerOnConnectFailed),
    OPERATION_INVOCATION(CustomerAPI, customerRegisterCustomer, s.body<RegisterCustomer>("registerCustomer")),
    OPERATION_INVOCATION(OrganisationAPI, organisationGetCoBrowseWindowConfig, s.path("organisationId")),
    OPERATION_INVOCATION(OrganisationAPI, organisationGetDashboardConfig, s.path("organisationId")),
    OPERATION_INVOCATION(OrganisationAPI, organisationGetLoaderConfig, s.path("organisationId"), s.query<std::string>("component")),
    OPERATION_INVOCATION(OrganisationAPI, organisationGetSdkConfig, s.path("organisationId")),
    OPERATION_INVOCATION(AgentAPI, agentAddFeedback, s.path("coBrowseId"), s.body<Feedback>("feedback")),
    OPERATION_INVOCATION(AgentAPI, agentCreateOrganisation, s.query<std::string>("name")),
    OPERATION_INVOCATION(AgentAPI, agentGetAgents, s.body<GetAgents>("getAgents")),
    OPERATION_INVOCATION(AgentAPI, agentGetCustomers, s.body<GetCustomers>("getCustomers")),
    OPERATION_INVOCATION(AgentAPI, agentGetCustomersStatus, s.body<GetCustomersStatus>("getCustomersStatus")),
    OPERATION_INVOCATION(AgentAPI, agentUpdateCoBrowseConfig, s.body<UpdateCoBrowseConfig>("updateCoBrowseConfig")),
    OPERATION_INVOCATION(AgentAPI, agentUpdateContentMaskingConfig, s.body<UpdateContentMaskingConfig>("updateContentMaskingConfig")),
    OPERATION_INVOCATION(FlagAPI, flagGetBooleanFlag, s.query<std::string>("flagName")),
    OPERATION_INVOCATION(MetricAPI, metricDistribution, s.path("metric"), s.body<MetricRequest>("metricRequest")),
    OPERATION_INVOCATION(MetricAPI, metricIncrement, s.path("metric"), s.body<MetricRequest>("metricRequest")),
    OPERATION_INVOCATION(MetricAPI, metricTimer, s.path("metric"), s.body<MetricRequest>("metricRequest")),
    OPERATION_INVOCATION(SuperAdminAPI, superAdminUpdateOrganisationConfig, s.path("organisationId"), s.body<UpdateOrganisationConfigRequest>("updateOrganisationConfigRequest")),
    OPERATION_INVOCATION(UiAPI, uiGetComponentVersion, s.path("component")),
    OPERATION_INVOCATION(UiAPI, uiGetServerTime),
    OPERATION_INVOCATION(UiAPI, uiSetComponentVersion, s.path("component"), s.path("version"), s.query<bool>("forceRefresh")),
    };
    return all;
}

operation_harness::ExpectedRow expectedRow(const accesstable::Row& row) {
    static const std::map<accesstable::Travel, std::string> travels = {
        {accesstable::Travel::path, "path"},
        {accesstable::Travel::query, "query"},
        {accesstable::Travel::body, "body"},
    };
    operation_harness::ExpectedRow expected{std::string(row.group), std::string(row.name),
                                            std::string(row.method), std::string(row.path),
                                            {}, std::string(row.contentType),
                                            std::string(row.result), row.requiresAuthentication};
    for (const auto& argument : row.arguments) {
        expected.arguments.push_back(
            {std::string(argument.label), travels.at(argument.travel), std::string(argument.type)});
    }
    return expected;
}

const operation_harness::Invocation& invocationNamed(std::string_view name) {
    for (const auto& invocation : invocations()) {
        if (invocation.name == name) return invocation;
    }
    throw std::out_of_range("no invocation of " + std::string(name));
}

// Points the client at a capturing factory and a fixed base path; puts the settings back after.
class AccessOperationTable : public ::testing::Test {
protected:
    void SetUp() override {
        savedBasePath_ = QuorvaneAPIAccessAPI::basePath();
        savedFactory_ = QuorvaneAPIAccessAPI::requestBuilderFactory();
        savedHeaders_ = QuorvaneAPIAccessAPI::customHeaders();
        QuorvaneAPIAccessAPI::setBasePath(basePath);
        QuorvaneAPIAccessAPI::setCustomHeaders({});
        QuorvaneAPIAccessAPI::setRequestBuilderFactory(factory);
    }
    void TearDown() override {
        QuorvaneAPIAccessAPI::setBasePath(savedBasePath_);
        QuorvaneAPIAccessAPI::setRequestBuilderFactory(savedFactory_);
        QuorvaneAPIAccessAPI::setCustomHeaders(savedHeaders_);
    }

    const std::string basePath = "https://access.example.org/access";
    const std::shared_ptr<CapturingFactory> factory = std::make_shared<CapturingFactory>();

private:
    std::string savedBasePath_;
    std::shared_ptr<runtime::RequestBuilderFactory> savedFactory_;
    runtime::Headers savedHeaders_;
};

}  // namespace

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
        SCOPED_TRACE(std::string(row.name));
        Samples samples(clientContext().codableHelper, true);
        auto prepared = invocationNamed(row.name).builderForm(samples);
        operation_harness::expectPreparedAsRow(expectedRow(row), samples, prepared, *factory, basePath);
    }
}

TEST_F(AccessOperationTable, BuilderFormWithEveryOptionalArgumentAbsent) {
    for (const auto& row : accesstable::rows) {
        SCOPED_TRACE(std::string(row.name));
        Samples samples(clientContext().codableHelper, false);
        auto prepared = invocationNamed(row.name).builderForm(samples);
        operation_harness::expectPreparedAsRow(expectedRow(row), samples, prepared, *factory, basePath);
    }
}

TEST_F(AccessOperationTable, CompletionFormSendsWhatItsBuilderFormPreparesAndReportsTheError) {
    auto queue = platform::DispatchQueue::makeSerial("access-operation-table");
    runtime::RawReply refused;
    refused.data = std::vector<std::uint8_t>{'n', 'o'};
    refused.response = runtime::URLResponse{basePath, 503, {}};
    factory->executor->setReply(refused);

    for (const auto& row : accesstable::rows) {
        SCOPED_TRACE(std::string(row.name));
        const auto& invocation = invocationNamed(row.name);
        Samples builderSamples(clientContext().codableHelper, true);
        auto prepared = invocation.builderForm(builderSamples);
        ASSERT_TRUE(prepared.builder);

        auto probe = std::make_shared<operation_harness::CompletionProbe>();
        Samples samples(clientContext().codableHelper, true);
        auto task = invocation.completionForm(samples, queue, probe);
        ASSERT_TRUE(probe->waitForCall());
        queue->waitUntilIdle();

        auto executed = factory->executor->executed();
        ASSERT_FALSE(executed.empty());
        const auto& sent = *executed.back();
        EXPECT_EQ(task, sent.requestTask);
        EXPECT_EQ(sent.method, prepared.builder->method);
        EXPECT_EQ(sent.URLString, prepared.builder->URLString);
        EXPECT_EQ(sent.parameters, prepared.builder->parameters);
        EXPECT_EQ(sent.headers, prepared.builder->headers);
        EXPECT_EQ(probe->calls(), 1);
        EXPECT_FALSE(probe->succeeded());
        EXPECT_EQ(probe->code(), 503);
    }
}

namespace {

class FixedOrganisationAPI : public OrganisationAPI {
public:
    RequestBuilderResult<OrganisationSDKConfig> organisationGetSdkConfigWithRequestBuilder(
        const std::string&) const override {
        return OrganisationAPI::organisationGetSdkConfigWithRequestBuilder("fixed");
    }
};

}  // namespace

TEST_F(AccessOperationTable, ACompletionFormSendsWhatADerivedGroupsBuilderFormPrepares) {
    auto queue = platform::DispatchQueue::makeSerial("access-derived-groups");
    auto probe = std::make_shared<operation_harness::CompletionProbe>();
    FixedOrganisationAPI().organisationGetSdkConfig("asked", queue,
                                                    [probe](const auto& result) { (*probe)(result); });
    ASSERT_TRUE(probe->waitForCall());
    auto executed = factory->executor->executed();
    ASSERT_EQ(executed.size(), 1u);
    EXPECT_EQ(executed[0]->URLString, basePath + "/api/organisations/fixed/config/sdk");
}

// A body without JSON form (a sample rate that is not a number): nothing is sent, and the
// completion receives the error on its queue.
TEST_F(AccessOperationTable, ABodyWithoutJSONFormIsReportedAndNothingSent) {
    auto queue = platform::DispatchQueue::makeSerial("access-unencodable");
    auto probe = std::make_shared<operation_harness::CompletionProbe>();
    MetricRequest request{};
    request.sampleRate = std::numeric_limits<double>::infinity();
    MetricAPI().metricIncrement("m", request, queue, [probe](const auto& result) { (*probe)(result); });
    ASSERT_TRUE(probe->waitForCall());
    queue->waitUntilIdle();
    EXPECT_EQ(probe->calls(), 1);
    EXPECT_EQ(probe->code(), 415);
    EXPECT_TRUE(factory->executor->executed().empty());
}
