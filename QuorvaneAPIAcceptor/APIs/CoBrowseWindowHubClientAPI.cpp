/*
 * Turns the co-browse window hub's four client callbacks into HTTP HEAD requests that need no
 * authentication. Four constexpr operation descriptors in an unnamed namespace fix each request's
 * verb, path and query-argument names. Each public method hands its arguments to its
 * ...WithRequestBuilder twin, which pairs them with one descriptor through
 * Operations::prepare<Empty>. The method then passes that result, the response queue and the
 * completion to Operations::run. The class holds no state, so calls need no particular order and
 * work on a const object.
 */
#include "QuorvaneAPIAcceptor/APIs/CoBrowseWindowHubClientAPI.h"

namespace QuorvaneAPIAcceptor {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::operation;
using QuorvaneRuntime::queryArgument;

// The descriptors sit in an unnamed namespace, so only this file can use them. Each is constexpr,
// so it is built at compile time and cannot change at run time.
constexpr auto hubsCoBrowseWindowChangeCoBrowseWindowPositionHeadOperation =
    operation("HEAD", "/hubs/co-browse-window/changeCoBrowseWindowPosition", Authentication::notRequired,
              queryArgument("position"));
// The query names are listed width, then height, and the builder below passes its values in that
// same order, so keep the two lists in step.
constexpr auto hubsCoBrowseWindowResizeCoBrowseWindowHeadOperation =
    operation("HEAD", "/hubs/co-browse-window/resizeCoBrowseWindow", Authentication::notRequired,
              queryArgument("width"), queryArgument("height"));
constexpr auto hubsCoBrowseWindowStateUpdatedHeadOperation = operation(
    "HEAD", "/hubs/co-browse-window/stateUpdated", Authentication::notRequired, queryArgument("coBrowseWindowModel"));
// This descriptor has no argument, so the matching builder passes only the descriptor to prepare.
constexpr auto hubsCoBrowseWindowToggleWebRTCScreenShareHeadOperation =
    operation("HEAD", "/hubs/co-browse-window/toggleWebRTCScreenShare", Authentication::notRequired);

}  // namespace

std::shared_ptr<RequestTask> CoBrowseWindowHubClientAPI::hubsCoBrowseWindowChangeCoBrowseWindowPositionHead(
    const std::optional<std::string>& position, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    // The builder runs inside the argument list, so the request is prepared before run is entered.
    // The queue and completion are by-value parameters that are not used again, so they are moved
    // into run.
    return Operations::run(hubsCoBrowseWindowChangeCoBrowseWindowPositionHeadWithRequestBuilder(position),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty>
CoBrowseWindowHubClientAPI::hubsCoBrowseWindowChangeCoBrowseWindowPositionHeadWithRequestBuilder(
    const std::optional<std::string>& position) const {
    return Operations::prepare<Empty>(hubsCoBrowseWindowChangeCoBrowseWindowPositionHeadOperation, position);
}

std::shared_ptr<RequestTask> CoBrowseWindowHubClientAPI::hubsCoBrowseWindowResizeCoBrowseWindowHead(
    std::optional<std::int64_t> width, std::optional<std::int64_t> height,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCoBrowseWindowResizeCoBrowseWindowHeadWithRequestBuilder(width, height),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> CoBrowseWindowHubClientAPI::hubsCoBrowseWindowResizeCoBrowseWindowHeadWithRequestBuilder(
    std::optional<std::int64_t> width, std::optional<std::int64_t> height) const {
    return Operations::prepare<Empty>(hubsCoBrowseWindowResizeCoBrowseWindowHeadOperation, width, height);
}

std::shared_ptr<RequestTask> CoBrowseWindowHubClientAPI::hubsCoBrowseWindowStateUpdatedHead(
    const std::optional<CoBrowseWindowModel>& coBrowseWindowModel,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCoBrowseWindowStateUpdatedHeadWithRequestBuilder(coBrowseWindowModel),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> CoBrowseWindowHubClientAPI::hubsCoBrowseWindowStateUpdatedHeadWithRequestBuilder(
    const std::optional<CoBrowseWindowModel>& coBrowseWindowModel) const {
    // The whole model goes out as a query argument named coBrowseWindowModel, not as a request
    // body.
    return Operations::prepare<Empty>(hubsCoBrowseWindowStateUpdatedHeadOperation, coBrowseWindowModel);
}

std::shared_ptr<RequestTask> CoBrowseWindowHubClientAPI::hubsCoBrowseWindowToggleWebRTCScreenShareHead(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCoBrowseWindowToggleWebRTCScreenShareHeadWithRequestBuilder(),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty>
CoBrowseWindowHubClientAPI::hubsCoBrowseWindowToggleWebRTCScreenShareHeadWithRequestBuilder() const {
    return Operations::prepare<Empty>(hubsCoBrowseWindowToggleWebRTCScreenShareHeadOperation);
}

}  // namespace QuorvaneAPIAcceptor
