#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAcceptor/APIs/Operations.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAcceptor {

// The callbacks the co-browse window lobby hub ("/hubs/co-browse-window-lobby") invokes.
// Hub-contract operations: a written contract of the hub's messages as HTTP requests; nothing
// in the system calls them. Every argument is optional and the result is empty.
class CoBrowseWindowLobbyHubClientAPI {
public:
    virtual ~CoBrowseWindowLobbyHubClientAPI() = default;

    virtual std::shared_ptr<RequestTask> hubsCoBrowseWindowLobbyCoBrowseStartedHead(
        const std::optional<std::string>& coBrowseId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCoBrowseWindowLobbyCoBrowseStartedHeadWithRequestBuilder(
        const std::optional<std::string>& coBrowseId) const;

    virtual std::shared_ptr<RequestTask> hubsCoBrowseWindowLobbyInboundRequestCancelledHead(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCoBrowseWindowLobbyInboundRequestCancelledHeadWithRequestBuilder() const;
};

}  // namespace QuorvaneAPIAcceptor
