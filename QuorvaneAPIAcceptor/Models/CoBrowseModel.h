/*
 * Describes one co-browse as the acceptor service reports it: ids, agent and customer details,
 * timing dates, a visitor flag, a duration and three optional integration blocks. Every member is
 * optional, so any subset of keys can be held. Each member is bound to its wire key in fields(),
 * and the nested integrations are coded through their own field lists.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "QuorvaneAPIAcceptor/Models/HubspotCoBrowseIntegration.h"
#include "QuorvaneAPIAcceptor/Models/IntercomCoBrowseIntegration.h"
#include "QuorvaneAPIAcceptor/Models/ZendeskCoBrowseIntegration.h"
#include "platform/foundation/Date.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// One co-browse as the acceptor service reports it.
struct CoBrowseModel {
    // The co-browse's own id is keyed "id" here, while the other models key it "coBrowseId".
    std::optional<std::string> id;
    std::optional<std::string> organisationId;
    // Optional here, unlike the required one in AgentCoBrowseModel, and marked with secretField in
    // fields().
    std::optional<std::string> webRTCURL;
    std::optional<std::string> agentId;
    std::optional<std::string> agentName;
    std::optional<std::string> agentEmail;
    std::optional<std::string> customerId;
    std::optional<std::string> customerEmail;
    std::optional<std::string> customerDeviceId;
    std::optional<std::string> customerTabId;
    std::optional<std::string> customerName;
    // The Date members hold parsed dates, unlike CoBrowseMirrorModel's dateAccepted, which is kept
    // as text.
    std::optional<QuorvanePlatform::Date> dateEnded;
    std::optional<QuorvanePlatform::Date> dateCreated;
    std::optional<QuorvanePlatform::Date> dateLastUpdated;
    // An optional bool, so absent, false and true are three distinct states.
    std::optional<bool> isVisitor;
    // A 64-bit integer whose unit the code does not fix.
    std::optional<std::int64_t> duration;
    // The three integration members are independent optionals; any number of them, from none to
    // all three, may be present.
    std::optional<ZendeskCoBrowseIntegration> zendeskIntegration;
    std::optional<IntercomCoBrowseIntegration> intercomIntegration;
    // Records when the customer received the invitation; the two first-paint dates that follow
    // mark later steps of the same co-browse.
    std::optional<QuorvanePlatform::Date> dateCustomerReceivedInvitation;
    std::optional<QuorvanePlatform::Date> dateCustomerSentFirstPaint;
    std::optional<QuorvanePlatform::Date> dateAgentReceivedFirstPaint;
    std::optional<HubspotCoBrowseIntegration> hubspotIntegration;

    static constexpr auto fields() {
        // Entries follow declaration order, and webRTCURL alone is marked with secretField; a new
        // member needs its own entry here.
        return std::tuple{
            QuorvaneRuntime::field("id", &CoBrowseModel::id),
            QuorvaneRuntime::field("organisationId", &CoBrowseModel::organisationId),
            QuorvaneRuntime::secretField("webRTCURL", &CoBrowseModel::webRTCURL),
            QuorvaneRuntime::field("agentId", &CoBrowseModel::agentId),
            QuorvaneRuntime::field("agentName", &CoBrowseModel::agentName),
            QuorvaneRuntime::field("agentEmail", &CoBrowseModel::agentEmail),
            QuorvaneRuntime::field("customerId", &CoBrowseModel::customerId),
            QuorvaneRuntime::field("customerEmail", &CoBrowseModel::customerEmail),
            QuorvaneRuntime::field("customerDeviceId", &CoBrowseModel::customerDeviceId),
            QuorvaneRuntime::field("customerTabId", &CoBrowseModel::customerTabId),
            QuorvaneRuntime::field("customerName", &CoBrowseModel::customerName),
            QuorvaneRuntime::field("dateEnded", &CoBrowseModel::dateEnded),
            QuorvaneRuntime::field("dateCreated", &CoBrowseModel::dateCreated),
            QuorvaneRuntime::field("dateLastUpdated", &CoBrowseModel::dateLastUpdated),
            QuorvaneRuntime::field("isVisitor", &CoBrowseModel::isVisitor),
            QuorvaneRuntime::field("duration", &CoBrowseModel::duration),
            QuorvaneRuntime::field("zendeskIntegration", &CoBrowseModel::zendeskIntegration),
            QuorvaneRuntime::field("intercomIntegration", &CoBrowseModel::intercomIntegration),
            QuorvaneRuntime::field("dateCustomerReceivedInvitation", &CoBrowseModel::dateCustomerReceivedInvitation),
            QuorvaneRuntime::field("dateCustomerSentFirstPaint", &CoBrowseModel::dateCustomerSentFirstPaint),
            QuorvaneRuntime::field("dateAgentReceivedFirstPaint", &CoBrowseModel::dateAgentReceivedFirstPaint),
            QuorvaneRuntime::field("hubspotIntegration", &CoBrowseModel::hubspotIntegration)};
    }

    // Equality compares every member, including the nested integration structs through their own
    // equality.
    bool operator==(const CoBrowseModel&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
