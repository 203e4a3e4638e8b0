/*
 * Implements three user-interface calls: reading a component's version, reading the server time
 * and setting a component's version. Each has a constant descriptor, and none requires
 * authentication. Each asynchronous method builds its request through its builder method and hands
 * the request, the response queue and the completion to Operations::run. The replies decode as a
 * string, a 64-bit integer and Empty.
 */
#include "QuorvaneAPIAccess/APIs/UiAPI.h"

namespace QuorvaneAPIAccess {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::operation;
using QuorvaneRuntime::pathArgument;
using QuorvaneRuntime::queryArgument;

constexpr auto uiGetComponentVersionOperation =
    operation("GET", "/api/ui/component/{component}/version", Authentication::notRequired, pathArgument("component"));
// This descriptor has no argument descriptors, so its builder passes only the descriptor to
// Operations::prepare.
constexpr auto uiGetServerTimeOperation = operation("GET", "/api/ui/server-time", Authentication::notRequired);
// Two path values fill {component} and {version}, and forceRefresh goes in the query. For example,
// component "widget" with version "2" addresses "/api/ui/component/widget/version/2".
constexpr auto uiSetComponentVersionOperation =
    operation("PUT", "/api/ui/component/{component}/version/{version}", Authentication::notRequired,
              pathArgument("component"), pathArgument("version"), queryArgument("forceRefresh"));

}  // namespace

std::shared_ptr<RequestTask> UiAPI::uiGetComponentVersion(
    const std::string& component, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<std::string> completion) const {
    return Operations::run(uiGetComponentVersionWithRequestBuilder(component), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<std::string> UiAPI::uiGetComponentVersionWithRequestBuilder(const std::string& component) const {
    return Operations::prepare<std::string>(uiGetComponentVersionOperation, component);
}

// The reply is read as std::int64_t; its unit is whatever the server sends, since nothing here
// converts it.
std::shared_ptr<RequestTask> UiAPI::uiGetServerTime(std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
                                                    Completion<std::int64_t> completion) const {
    return Operations::run(uiGetServerTimeWithRequestBuilder(), std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<std::int64_t> UiAPI::uiGetServerTimeWithRequestBuilder() const {
    return Operations::prepare<std::int64_t>(uiGetServerTimeOperation);
}

std::shared_ptr<RequestTask> UiAPI::uiSetComponentVersion(
    const std::string& component, const std::string& version, std::optional<bool> forceRefresh,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(uiSetComponentVersionWithRequestBuilder(component, version, forceRefresh),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> UiAPI::uiSetComponentVersionWithRequestBuilder(const std::string& component,
                                                                           const std::string& version,
                                                                           std::optional<bool> forceRefresh) const {
    // The values follow the descriptor's order: component, then version, then forceRefresh.
    return Operations::prepare<Empty>(uiSetComponentVersionOperation, component, version, forceRefresh);
}

}  // namespace QuorvaneAPIAccess
