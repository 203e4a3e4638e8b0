/*
 * Carries the body an agent sends to start a co-browse: a required customer id and up to three
 * optional integration records, one per helpdesk tool. Each member is coded under its member name.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "QuorvaneAPIAcceptor/Models/HubspotCoBrowseIntegration.h"
#include "QuorvaneAPIAcceptor/Models/IntercomCoBrowseIntegration.h"
#include "QuorvaneAPIAcceptor/Models/ZendeskCoBrowseIntegration.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The body with which an agent starts a co-browse with a customer.
struct StartCoBrowseWithCustomer {
    std::string customerId;
    // The integrations are independent of each other. None, one or several may be set, and nothing
    // here makes them exclusive.
    std::optional<ZendeskCoBrowseIntegration> zendeskIntegration;
    std::optional<IntercomCoBrowseIntegration> intercomIntegration;
    std::optional<HubspotCoBrowseIntegration> hubspotIntegration;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("customerId", &StartCoBrowseWithCustomer::customerId),
            QuorvaneRuntime::field("zendeskIntegration", &StartCoBrowseWithCustomer::zendeskIntegration),
            QuorvaneRuntime::field("intercomIntegration", &StartCoBrowseWithCustomer::intercomIntegration),
            QuorvaneRuntime::field("hubspotIntegration", &StartCoBrowseWithCustomer::hubspotIntegration)};
    }

    bool operator==(const StartCoBrowseWithCustomer&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
