#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "QuorvaneAPIAcceptor/Models/HubspotCoBrowseIntegration.h"
#include "QuorvaneAPIAcceptor/Models/IntercomCoBrowseIntegration.h"
#include "QuorvaneAPIAcceptor/Models/ZendeskCoBrowseIntegration.h"
#include "platform/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// One co-browse as the acceptor service reports it.
struct CoBrowseModel {
    std::optional<std::string> id;
    std::optional<std::string> organisationId;
    std::optional<std::string> webRTCURL;
    std::optional<std::string> agentId;
    std::optional<std::string> agentName;
    std::optional<std::string> agentEmail;
    std::optional<std::string> customerId;
    std::optional<std::string> customerEmail;
    std::optional<std::string> customerDeviceId;
    std::optional<std::string> customerTabId;
    std::optional<std::string> customerName;
    std::optional<platform::Date> dateEnded;
    std::optional<platform::Date> dateCreated;
    std::optional<platform::Date> dateLastUpdated;
    std::optional<bool> isVisitor;
    std::optional<std::int64_t> duration;
    std::optional<ZendeskCoBrowseIntegration> zendeskIntegration;
    std::optional<IntercomCoBrowseIntegration> intercomIntegration;
    std::optional<platform::Date> dateCustomerReceivedInvitation;
    std::optional<platform::Date> dateCustomerSentFirstPaint;
    std::optional<platform::Date> dateAgentReceivedFirstPaint;
    std::optional<HubspotCoBrowseIntegration> hubspotIntegration;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("id", &CoBrowseModel::id),
            runtime::field("organisationId", &CoBrowseModel::organisationId),
            runtime::secretField("webRTCURL", &CoBrowseModel::webRTCURL),
            runtime::field("agentId", &CoBrowseModel::agentId),
            runtime::field("agentName", &CoBrowseModel::agentName),
            runtime::field("agentEmail", &CoBrowseModel::agentEmail),
            runtime::field("customerId", &CoBrowseModel::customerId),
            runtime::field("customerEmail", &CoBrowseModel::customerEmail),
            runtime::field("customerDeviceId", &CoBrowseModel::customerDeviceId),
            runtime::field("customerTabId", &CoBrowseModel::customerTabId),
            runtime::field("customerName", &CoBrowseModel::customerName),
            runtime::field("dateEnded", &CoBrowseModel::dateEnded),
            runtime::field("dateCreated", &CoBrowseModel::dateCreated),
            runtime::field("dateLastUpdated", &CoBrowseModel::dateLastUpdated),
            runtime::field("isVisitor", &CoBrowseModel::isVisitor),
            runtime::field("duration", &CoBrowseModel::duration),
            runtime::field("zendeskIntegration", &CoBrowseModel::zendeskIntegration),
            runtime::field("intercomIntegration", &CoBrowseModel::intercomIntegration),
            runtime::field("dateCustomerReceivedInvitation", &CoBrowseModel::dateCustomerReceivedInvitation),
            runtime::field("dateCustomerSentFirstPaint", &CoBrowseModel::dateCustomerSentFirstPaint),
            runtime::field("dateAgentReceivedFirstPaint", &CoBrowseModel::dateAgentReceivedFirstPaint),
            runtime::field("hubspotIntegration", &CoBrowseModel::hubspotIntegration)
        };
    }

    bool operator==(const CoBrowseModel&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
