#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAcceptor/APIs/Operations.h"
#include "QuorvaneAPIAcceptor/Models/MeetingModel.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAcceptor {

// The callbacks the customer meeting-window hub ("/hubs/customer/meeting-window") invokes.
// Hub-contract operations: a written contract of the hub's messages as HTTP requests; nothing
// in the system calls them. Every argument is optional and the result is empty.
class CustomerMeetingWindowHubClientAPI {
public:
    virtual ~CustomerMeetingWindowHubClientAPI() = default;

    virtual std::shared_ptr<RequestTask> hubsCustomerMeetingWindowMeetingStateUpdatedHead(
        const std::optional<MeetingModel>& model, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerMeetingWindowMeetingStateUpdatedHeadWithRequestBuilder(
        const std::optional<MeetingModel>& model) const;

    virtual std::shared_ptr<RequestTask> hubsCustomerMeetingWindowToggleWebRTCScreenShareHead(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerMeetingWindowToggleWebRTCScreenShareHeadWithRequestBuilder() const;
};

}  // namespace QuorvaneAPIAcceptor
