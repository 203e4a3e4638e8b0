/*
 * Turns the lobby hub's two client callbacks into unauthenticated HEAD requests. coBrowseStarted
 * carries a coBrowseId query argument, and inboundRequestCancelled carries no arguments. Each
 * starter calls its builder twin, which pairs the values with a file-local constexpr descriptor
 * through Operations::prepare<Empty>. The starter then hands the result, the queue and the
 * completion to Operations::run.
 */
#include "QuorvaneAPIAcceptor/APIs/CoBrowseWindowLobbyHubClientAPI.h"

namespace QuorvaneAPIAcceptor {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::operation;
using QuorvaneRuntime::queryArgument;

// The query name coBrowseId stands for the single value the builder passes to prepare, so keep the
// descriptor and the builder in step.
constexpr auto hubsCoBrowseWindowLobbyCoBrowseStartedHeadOperation = operation(
    "HEAD", "/hubs/co-browse-window-lobby/coBrowseStarted", Authentication::notRequired, queryArgument("coBrowseId"));
constexpr auto hubsCoBrowseWindowLobbyInboundRequestCancelledHeadOperation =
    operation("HEAD", "/hubs/co-browse-window-lobby/inboundRequestCancelled", Authentication::notRequired);

}  // namespace

std::shared_ptr<RequestTask> CoBrowseWindowLobbyHubClientAPI::hubsCoBrowseWindowLobbyCoBrowseStartedHead(
    const std::optional<std::string>& coBrowseId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(hubsCoBrowseWindowLobbyCoBrowseStartedHeadWithRequestBuilder(coBrowseId),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty>
CoBrowseWindowLobbyHubClientAPI::hubsCoBrowseWindowLobbyCoBrowseStartedHeadWithRequestBuilder(
    const std::optional<std::string>& coBrowseId) const {
    return Operations::prepare<Empty>(hubsCoBrowseWindowLobbyCoBrowseStartedHeadOperation, coBrowseId);
}

std::shared_ptr<RequestTask> CoBrowseWindowLobbyHubClientAPI::hubsCoBrowseWindowLobbyInboundRequestCancelledHead(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    // The builder is called with no arguments, because its descriptor declares none.
    return Operations::run(hubsCoBrowseWindowLobbyInboundRequestCancelledHeadWithRequestBuilder(),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty>
CoBrowseWindowLobbyHubClientAPI::hubsCoBrowseWindowLobbyInboundRequestCancelledHeadWithRequestBuilder() const {
    return Operations::prepare<Empty>(hubsCoBrowseWindowLobbyInboundRequestCancelledHeadOperation);
}

}  // namespace QuorvaneAPIAcceptor
