/*
 * Declares the feature-flag client: one lookup by flag name, as an asynchronous form that takes a
 * response queue and a Flag completion, and a builder form that only prepares the request.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAccess/APIs/Operations.h"
#include "QuorvaneAPIAccess/Models/Flag.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAccess {

// Feature flags, under "/api/flags".
class FlagAPI {
public:
    virtual ~FlagAPI() = default;

    virtual std::shared_ptr<RequestTask> flagGetBooleanFlag(
        const std::optional<std::string>& flagName, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Flag> completion) const;
    virtual RequestBuilderResult<Flag> flagGetBooleanFlagWithRequestBuilder(
        const std::optional<std::string>& flagName) const;
};

}  // namespace QuorvaneAPIAccess
