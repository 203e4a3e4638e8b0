/*
 * Declares the agent meeting hub client contract as eleven pairs of virtual const methods, one
 * pair per hub message. In each pair the first method returns a std::shared_ptr<RequestTask> for
 * the request it runs and takes the response queue and a Completion<Empty>. The second returns the
 * RequestBuilderResult<Empty> that the first one runs. Argument types come from the included model
 * headers.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAcceptor/APIs/Operations.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseChatMessageEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseCursorEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseHighlightClearEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseHighlightEndEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseHighlightEvent.h"
#include "QuorvaneAPIAcceptor/Models/CustomerEvent.h"
#include "QuorvaneAPIAcceptor/Models/MeetingModel.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAcceptor {

// The callbacks the agent meeting hub ("/hubs/agent/meeting") invokes on an agent's client.
// Hub-contract operations: a written contract of the hub's messages as HTTP requests; nothing
// in the system calls them. Every argument is optional and the result is empty.
class AgentMeetingHubClientAPI {
public:
    // Virtual so an object of a derived class can be destroyed through a pointer to this class.
    virtual ~AgentMeetingHubClientAPI() = default;

    // Every method is virtual and const: a derived class can replace any single request, and since
    // the class has no fields a const instance can issue all of them.
    virtual std::shared_ptr<RequestTask> hubsAgentMeetingChatMessageHead(
        const std::optional<CoBrowseChatMessageEvent>& payload,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    // Returns the unsent request; overriding it also changes what the method above runs, as that
    // method calls this one.
    virtual RequestBuilderResult<Empty> hubsAgentMeetingChatMessageHeadWithRequestBuilder(
        const std::optional<CoBrowseChatMessageEvent>& payload) const;

    virtual std::shared_ptr<RequestTask> hubsAgentMeetingCursorHead(
        const std::optional<CoBrowseCursorEvent>& payload,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentMeetingCursorHeadWithRequestBuilder(
        const std::optional<CoBrowseCursorEvent>& payload) const;

    // The two screen-share denial messages take no payload, only the queue and completion.
    virtual std::shared_ptr<RequestTask> hubsAgentMeetingCustomerDeniedWebRTCScreenShareHead(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentMeetingCustomerDeniedWebRTCScreenShareHeadWithRequestBuilder() const;

    // The only parameter here named after its type rather than "payload", "model" or an id.
    virtual std::shared_ptr<RequestTask> hubsAgentMeetingCustomerEventHead(
        const std::optional<CustomerEvent>& customerEvent,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentMeetingCustomerEventHeadWithRequestBuilder(
        const std::optional<CustomerEvent>& customerEvent) const;

    virtual std::shared_ptr<RequestTask> hubsAgentMeetingHighlightClearHead(
        const std::optional<CoBrowseHighlightClearEvent>& payload,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentMeetingHighlightClearHeadWithRequestBuilder(
        const std::optional<CoBrowseHighlightClearEvent>& payload) const;

    virtual std::shared_ptr<RequestTask> hubsAgentMeetingHighlightEndHead(
        const std::optional<CoBrowseHighlightEndEvent>& payload,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentMeetingHighlightEndHeadWithRequestBuilder(
        const std::optional<CoBrowseHighlightEndEvent>& payload) const;

    virtual std::shared_ptr<RequestTask> hubsAgentMeetingHighlightHead(
        const std::optional<CoBrowseHighlightEvent>& payload,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentMeetingHighlightHeadWithRequestBuilder(
        const std::optional<CoBrowseHighlightEvent>& payload) const;

    // Its argument is a MeetingModel rather than one of the co-browse event types.
    virtual std::shared_ptr<RequestTask> hubsAgentMeetingMeetingStateUpdatedHead(
        const std::optional<MeetingModel>& model, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentMeetingMeetingStateUpdatedHeadWithRequestBuilder(
        const std::optional<MeetingModel>& model) const;

    // Taken as a const reference to std::optional<std::string>, so a caller passing a std::string
    // builds a temporary optional that copies the string.
    virtual std::shared_ptr<RequestTask> hubsAgentMeetingProbeHead(
        const std::optional<std::string>& probeId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentMeetingProbeHeadWithRequestBuilder(
        const std::optional<std::string>& probeId) const;

    // Same parameter form as the probe pair, with customerSiloId in place of probeId.
    virtual std::shared_ptr<RequestTask> hubsAgentMeetingReconnectHead(
        const std::optional<std::string>& customerSiloId,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentMeetingReconnectHeadWithRequestBuilder(
        const std::optional<std::string>& customerSiloId) const;

    // Mirrors the customer-denied pair: no request data, Empty result.
    virtual std::shared_ptr<RequestTask> hubsAgentMeetingSystemDeniedWebRTCScreenShareHead(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentMeetingSystemDeniedWebRTCScreenShareHeadWithRequestBuilder() const;
};

}  // namespace QuorvaneAPIAcceptor
