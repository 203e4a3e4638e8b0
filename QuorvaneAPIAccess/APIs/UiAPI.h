/*
 * Declares the user-interface client as three pairs of virtual methods. Each pair has an
 * asynchronous form, which takes a response queue and a typed completion and returns a
 * RequestTask, and a builder form, which returns the prepared request. The reply types are
 * std::string for a component version, std::int64_t for the server time and Empty for setting a
 * version.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAccess/APIs/Operations.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAccess {

// User-interface component versions and the server time, under "/api/ui".
class UiAPI {
public:
    virtual ~UiAPI() = default;

    virtual std::shared_ptr<RequestTask> uiGetComponentVersion(
        const std::string& component, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<std::string> completion) const;
    virtual RequestBuilderResult<std::string> uiGetComponentVersionWithRequestBuilder(
        const std::string& component) const;

    virtual std::shared_ptr<RequestTask> uiGetServerTime(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<std::int64_t> completion) const;
    virtual RequestBuilderResult<std::int64_t> uiGetServerTimeWithRequestBuilder() const;

    // forceRefresh is an optional bool taken by value; an empty one is still passed on to the
    // builder.
    virtual std::shared_ptr<RequestTask> uiSetComponentVersion(
        const std::string& component, const std::string& version, std::optional<bool> forceRefresh,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> uiSetComponentVersionWithRequestBuilder(const std::string& component,
                                                                                const std::string& version,
                                                                                std::optional<bool> forceRefresh) const;
};

}  // namespace QuorvaneAPIAccess
