/*
 * Declares the lobby's single registration call as a virtual const pair. The starter returns a
 * RequestTask and reports a RegisterCoBrowseWindowLobbyResponse to its completion; the builder
 * only prepares the request.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAcceptor/APIs/Operations.h"
#include "QuorvaneAPIAcceptor/Models/RegisterCoBrowseWindowLobby.h"
#include "QuorvaneAPIAcceptor/Models/RegisterCoBrowseWindowLobbyResponse.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAcceptor {

// The co-browse window's lobby, under "/api/co-browse-window-lobby".
class CoBrowseWindowLobbyAPI {
public:
    virtual ~CoBrowseWindowLobbyAPI() = default;

    // The registration payload is optional, and an empty one is passed on unchanged.
    virtual std::shared_ptr<RequestTask> coBrowseWindowLobbyRegister(
        const std::optional<RegisterCoBrowseWindowLobby>& registerCoBrowseWindowLobby,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<RegisterCoBrowseWindowLobbyResponse> completion) const;
    virtual RequestBuilderResult<RegisterCoBrowseWindowLobbyResponse> coBrowseWindowLobbyRegisterWithRequestBuilder(
        const std::optional<RegisterCoBrowseWindowLobby>& registerCoBrowseWindowLobby) const;
};

}  // namespace QuorvaneAPIAcceptor
