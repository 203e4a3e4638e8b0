/*
 * Declares the window-side callbacks of the co-browse window hub as four pairs of virtual const
 * methods. In each pair, one method starts a request and returns its RequestTask; the other only
 * builds the request and returns a RequestBuilderResult<Empty>. Each starter calls its builder
 * twin through virtual dispatch, so overriding a builder also changes what the starter sends.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAcceptor/APIs/Operations.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseWindowModel.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAcceptor {

// The callbacks the co-browse window hub ("/hubs/co-browse-window") invokes on a window.
// Hub-contract operations: a written contract of the hub's messages as HTTP requests; nothing
// in the system calls them. Every argument is optional and the result is empty.
class CoBrowseWindowHubClientAPI {
public:
    // The destructor is virtual, so deleting a subclass object through a pointer to this class
    // runs the subclass destructor.
    virtual ~CoBrowseWindowHubClientAPI() = default;

    virtual std::shared_ptr<RequestTask> hubsCoBrowseWindowChangeCoBrowseWindowPositionHead(
        const std::optional<std::string>& position, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCoBrowseWindowChangeCoBrowseWindowPositionHeadWithRequestBuilder(
        const std::optional<std::string>& position) const;

    // width and height are optional 64-bit integers; an empty optional is handed on to prepare
    // unchanged.
    virtual std::shared_ptr<RequestTask> hubsCoBrowseWindowResizeCoBrowseWindowHead(
        std::optional<std::int64_t> width, std::optional<std::int64_t> height,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCoBrowseWindowResizeCoBrowseWindowHeadWithRequestBuilder(
        std::optional<std::int64_t> width, std::optional<std::int64_t> height) const;

    virtual std::shared_ptr<RequestTask> hubsCoBrowseWindowStateUpdatedHead(
        const std::optional<CoBrowseWindowModel>& coBrowseWindowModel,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCoBrowseWindowStateUpdatedHeadWithRequestBuilder(
        const std::optional<CoBrowseWindowModel>& coBrowseWindowModel) const;

    // Takes no data, only the response queue and a completion that receives an Empty result.
    virtual std::shared_ptr<RequestTask> hubsCoBrowseWindowToggleWebRTCScreenShareHead(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCoBrowseWindowToggleWebRTCScreenShareHeadWithRequestBuilder() const;
};

}  // namespace QuorvaneAPIAcceptor
