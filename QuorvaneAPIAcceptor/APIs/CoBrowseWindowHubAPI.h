#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAcceptor/APIs/Operations.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAcceptor {

// The methods a co-browse window invokes on its hub ("/hubs/co-browse-window").
// Hub-contract operations: a written contract of the hub's messages as HTTP requests; nothing
// in the system calls them. Every argument is optional and the result is empty.
class CoBrowseWindowHubAPI {
public:
    virtual ~CoBrowseWindowHubAPI() = default;

    virtual std::shared_ptr<RequestTask> hubsCoBrowseWindowSendCustomerDeniedWebRTCScreenSharePost(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCoBrowseWindowSendCustomerDeniedWebRTCScreenSharePostWithRequestBuilder()
        const;

    virtual std::shared_ptr<RequestTask> hubsCoBrowseWindowSendSystemDeniedWebRTCScreenSharePost(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCoBrowseWindowSendSystemDeniedWebRTCScreenSharePostWithRequestBuilder()
        const;
};

}  // namespace QuorvaneAPIAcceptor
