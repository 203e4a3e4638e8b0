/*
 * Declares the client side of the customer hub as nineteen pairs of virtual const members, one
 * pair per hub message. In each pair, the task method takes the message's arguments, a response
 * queue and a completion, and returns a RequestTask handle. Its WithRequestBuilder twin takes only
 * the message's arguments and returns a RequestBuilderResult<Empty> instead of a task. Seven
 * messages carry a CoBrowse event payload, four carry a model or a single string, the UI update
 * carries two values, and seven carry nothing. Because every member is const, calling one cannot
 * change the object's non-mutable members.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAcceptor/APIs/Operations.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseChatMessageEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseClickEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseCursorEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseHighlightClearEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseHighlightEndEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseHighlightEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseScrollEvent.h"
#include "QuorvaneAPIAcceptor/Models/CustomerTabModel.h"
#include "QuorvaneAPIAcceptor/Models/MeetingModel.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAcceptor {

// The callbacks the customer hub ("/hubs/customer") invokes on its clients.
// Hub-contract operations: a written contract of the hub's messages as HTTP requests; nothing
// in the system calls them. Every argument is optional and the result is empty.
class CustomerHubClientAPI {
public:
    // Virtual, so a subclass that overrides these callbacks is destroyed completely when it is
    // deleted through a CustomerHubClientAPI pointer.
    virtual ~CustomerHubClientAPI() = default;

    // The queue and the completion are taken by value, so a caller can move them in. The payload
    // is a const reference to an optional, so a caller can leave the event out by passing
    // std::nullopt.
    virtual std::shared_ptr<RequestTask> hubsCustomerChatMessageHead(
        const std::optional<CoBrowseChatMessageEvent>& payload,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    // Takes the same payload as hubsCustomerChatMessageHead but no queue or completion, and
    // returns the request as a RequestBuilderResult<Empty> rather than a running task.
    virtual RequestBuilderResult<Empty> hubsCustomerChatMessageHeadWithRequestBuilder(
        const std::optional<CoBrowseChatMessageEvent>& payload) const;

    // Cursor, highlight-clear, highlight-end, highlight and scroll have the same shape as click
    // and chat-message, each with its own CoBrowse event type as the payload.
    virtual std::shared_ptr<RequestTask> hubsCustomerClickHead(
        const std::optional<CoBrowseClickEvent>& payload,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerClickHeadWithRequestBuilder(
        const std::optional<CoBrowseClickEvent>& payload) const;

    // Takes no message argument; the message consists of the signal alone. RequestTaken, Kick,
    // SdkConfigUpdated, SnapshotRequired, SystemDeniedWebRTCScreenShare and
    // ToggleWebRTCScreenShare have the same argument-free shape.
    virtual std::shared_ptr<RequestTask> hubsCustomerCoBrowseRequestCancelledByAgentHead(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerCoBrowseRequestCancelledByAgentHeadWithRequestBuilder() const;

    virtual std::shared_ptr<RequestTask> hubsCustomerCoBrowseRequestTakenHead(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerCoBrowseRequestTakenHeadWithRequestBuilder() const;

    virtual std::shared_ptr<RequestTask> hubsCustomerCursorHead(
        const std::optional<CoBrowseCursorEvent>& payload,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerCursorHeadWithRequestBuilder(
        const std::optional<CoBrowseCursorEvent>& payload) const;

    virtual std::shared_ptr<RequestTask> hubsCustomerHighlightClearHead(
        const std::optional<CoBrowseHighlightClearEvent>& payload,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerHighlightClearHeadWithRequestBuilder(
        const std::optional<CoBrowseHighlightClearEvent>& payload) const;

    virtual std::shared_ptr<RequestTask> hubsCustomerHighlightEndHead(
        const std::optional<CoBrowseHighlightEndEvent>& payload,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerHighlightEndHeadWithRequestBuilder(
        const std::optional<CoBrowseHighlightEndEvent>& payload) const;

    virtual std::shared_ptr<RequestTask> hubsCustomerHighlightHead(
        const std::optional<CoBrowseHighlightEvent>& payload,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerHighlightHeadWithRequestBuilder(
        const std::optional<CoBrowseHighlightEvent>& payload) const;

    virtual std::shared_ptr<RequestTask> hubsCustomerKickHead(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerKickHeadWithRequestBuilder() const;

    // Carries a MeetingModel under the parameter name model, whereas the event methods name their
    // argument payload.
    virtual std::shared_ptr<RequestTask> hubsCustomerMeetingStateUpdatedHead(
        const std::optional<MeetingModel>& model, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerMeetingStateUpdatedHeadWithRequestBuilder(
        const std::optional<MeetingModel>& model) const;

    // The probe and reconnect pairs each carry one optional string, probeId here and siloId below,
    // instead of a model type.
    virtual std::shared_ptr<RequestTask> hubsCustomerProbeHead(
        const std::optional<std::string>& probeId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerProbeHeadWithRequestBuilder(
        const std::optional<std::string>& probeId) const;

    virtual std::shared_ptr<RequestTask> hubsCustomerReconnectHead(
        const std::optional<std::string>& siloId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerReconnectHeadWithRequestBuilder(
        const std::optional<std::string>& siloId) const;

    virtual std::shared_ptr<RequestTask> hubsCustomerScrollHead(
        const std::optional<CoBrowseScrollEvent>& payload,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerScrollHeadWithRequestBuilder(
        const std::optional<CoBrowseScrollEvent>& payload) const;

    virtual std::shared_ptr<RequestTask> hubsCustomerSdkConfigUpdatedHead(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerSdkConfigUpdatedHeadWithRequestBuilder() const;

    virtual std::shared_ptr<RequestTask> hubsCustomerSnapshotRequiredHead(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerSnapshotRequiredHeadWithRequestBuilder() const;

    // Carries a CustomerTabModel. It is the only member of this class that uses that model type.
    virtual std::shared_ptr<RequestTask> hubsCustomerStateUpdatedHead(
        const std::optional<CustomerTabModel>& customerTabModel,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerStateUpdatedHeadWithRequestBuilder(
        const std::optional<CustomerTabModel>& customerTabModel) const;

    virtual std::shared_ptr<RequestTask> hubsCustomerSystemDeniedWebRTCScreenShareHead(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerSystemDeniedWebRTCScreenShareHeadWithRequestBuilder() const;

    virtual std::shared_ptr<RequestTask> hubsCustomerToggleWebRTCScreenShareHead(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsCustomerToggleWebRTCScreenShareHeadWithRequestBuilder() const;

    // forceRefresh is a std::optional<bool> taken by value, while newVersion is a const reference.
    // Either one can be left as std::nullopt independently of the other.
    virtual std::shared_ptr<RequestTask> hubsCustomerUiUpdatedHead(
        const std::optional<std::string>& newVersion, std::optional<bool> forceRefresh,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    // Keeps the task method's argument order, newVersion before forceRefresh, and drops only the
    // queue and the completion.
    virtual RequestBuilderResult<Empty> hubsCustomerUiUpdatedHeadWithRequestBuilder(
        const std::optional<std::string>& newVersion, std::optional<bool> forceRefresh) const;
};

}  // namespace QuorvaneAPIAcceptor
