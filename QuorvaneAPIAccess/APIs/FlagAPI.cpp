/*
 * Implements the feature-flag lookup. A constant descriptor names the method, the route, the
 * authentication need and the query argument. The asynchronous call builds its request through the
 * builder method before passing it to Operations::run.
 */
#include "QuorvaneAPIAccess/APIs/FlagAPI.h"

namespace QuorvaneAPIAccess {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::operation;
using QuorvaneRuntime::queryArgument;

// Marked as needing no authentication; flagName goes into the query string, not the path.
constexpr auto flagGetBooleanFlagOperation =
    operation("GET", "/api/flags", Authentication::notRequired, queryArgument("flagName"));

}  // namespace

std::shared_ptr<RequestTask> FlagAPI::flagGetBooleanFlag(
    const std::optional<std::string>& flagName, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Flag> completion) const {
    return Operations::run(flagGetBooleanFlagWithRequestBuilder(flagName), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Flag> FlagAPI::flagGetBooleanFlagWithRequestBuilder(
    const std::optional<std::string>& flagName) const {
    return Operations::prepare<Flag>(flagGetBooleanFlagOperation, flagName);
}

}  // namespace QuorvaneAPIAccess
