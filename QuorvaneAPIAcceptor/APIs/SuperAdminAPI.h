/*
 * Declares the super-admin endpoint group, with one operation offered in two forms: one that sends
 * the request, and one that only prepares it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAcceptor/APIs/Operations.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAcceptor {

// Administration of the acceptor service, under "/api/super-admin".
class SuperAdminAPI {
public:
    virtual ~SuperAdminAPI() = default;

    // Returns the task of the running request; success is reported to the completion as Empty.
    virtual std::shared_ptr<RequestTask> superAdminKickMobileUsers(
        const std::string& organisationId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    // Both forms are virtual, and the sending form calls this one, so overriding it here reshapes
    // both.
    virtual RequestBuilderResult<Empty> superAdminKickMobileUsersWithRequestBuilder(
        const std::string& organisationId) const;
};

}  // namespace QuorvaneAPIAcceptor
