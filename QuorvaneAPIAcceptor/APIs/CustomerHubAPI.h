/*
 * Declares the customer-hub POST operations as virtual const methods of one class, two per
 * operation. One method returns a RequestBuilderResult<Empty> without running anything. The other
 * takes a dispatch queue and a completion and returns a RequestTask. The three model headers
 * supply the event types that the event, chat message and cursor operations take.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAcceptor/APIs/Operations.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseChatMessageEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseCursorEvent.h"
#include "QuorvaneAPIAcceptor/Models/CustomerEvent.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAcceptor {

// The methods a client invokes on the customer hub ("/hubs/customer").
// Hub-contract operations: a written contract of the hub's messages as HTTP requests; nothing
// in the system calls them. Every argument is optional and the result is empty.
class CustomerHubAPI {
public:
    // The virtual destructor lets a subclass that overrides these methods be destroyed correctly
    // through a CustomerHubAPI pointer.
    virtual ~CustomerHubAPI() = default;

    // The two methods of each pair can be overridden separately; the run form calls the builder
    // form virtually, so a subclass that replaces only the builder still changes what the run form
    // runs.
    virtual std::shared_ptr<RequestTask> hubsCustomerActivityPost(
        std::optional<std::int64_t> timestamp, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    // Returns the prepared request without running it, so a caller can pass it to Operations::run
    // later.
    virtual RequestBuilderResult<Empty> hubsCustomerActivityPostWithRequestBuilder(
        std::optional<std::int64_t> timestamp) const;

    // Structured models are taken as const references to optionals, so a caller may pass
    // std::nullopt when it has no value.
    virtual std::shared_ptr<RequestTask> hubsCustomerEventPost(
        const std::optional<CustomerEvent>& customerEvent,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerEventPostWithRequestBuilder(
        const std::optional<CustomerEvent>& customerEvent) const;

    virtual std::shared_ptr<RequestTask> hubsCustomerNavigationPost(
        const std::optional<std::string>& url, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerNavigationPostWithRequestBuilder(
        const std::optional<std::string>& url) const;

    virtual std::shared_ptr<RequestTask> hubsCustomerSendChangeCoBrowseWindowPositionPost(
        const std::optional<std::string>& position, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerSendChangeCoBrowseWindowPositionPostWithRequestBuilder(
        const std::optional<std::string>& position) const;

    virtual std::shared_ptr<RequestTask> hubsCustomerSendChatMessagePost(
        const std::optional<CoBrowseChatMessageEvent>& coBrowseChatMessageEvent,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerSendChatMessagePostWithRequestBuilder(
        const std::optional<CoBrowseChatMessageEvent>& coBrowseChatMessageEvent) const;

    virtual std::shared_ptr<RequestTask> hubsCustomerSendCursorPost(
        const std::optional<CoBrowseCursorEvent>& coBrowseCursorEvent,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerSendCursorPostWithRequestBuilder(
        const std::optional<CoBrowseCursorEvent>& coBrowseCursorEvent) const;

    // Operations with no payload take only the response queue and the completion.
    virtual std::shared_ptr<RequestTask> hubsCustomerSendCustomerDeniedWebRTCScreenSharePost(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerSendCustomerDeniedWebRTCScreenSharePostWithRequestBuilder() const;

    virtual std::shared_ptr<RequestTask> hubsCustomerSendProbePost(
        const std::optional<std::string>& body, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerSendProbePostWithRequestBuilder(
        const std::optional<std::string>& body) const;

    // width and height are separate optionals, and they are forwarded in this order.
    virtual std::shared_ptr<RequestTask> hubsCustomerSendResizeCoBrowseWindowPost(
        std::optional<std::int64_t> width, std::optional<std::int64_t> height,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerSendResizeCoBrowseWindowPostWithRequestBuilder(
        std::optional<std::int64_t> width, std::optional<std::int64_t> height) const;

    virtual std::shared_ptr<RequestTask> hubsCustomerSendSystemDeniedWebRTCScreenSharePost(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerSendSystemDeniedWebRTCScreenSharePostWithRequestBuilder() const;

    virtual std::shared_ptr<RequestTask> hubsCustomerSendToggleWebRTCScreenSharePost(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    // Like the other builders, this one is const and reads no member state, so it can be called on
    // a shared instance.
    virtual RequestBuilderResult<Empty> hubsCustomerSendToggleWebRTCScreenSharePostWithRequestBuilder() const;
};

}  // namespace QuorvaneAPIAcceptor
