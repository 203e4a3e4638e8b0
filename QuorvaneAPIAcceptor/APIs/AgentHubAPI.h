/*
 * Declares the agent hub's send operations as a virtual interface in which each operation appears
 * twice. The first form takes a dispatch queue and a Completion<Empty> and returns a RequestTask.
 * The second, the WithRequestBuilder form, takes only the payload and returns a
 * RequestBuilderResult<Empty>. Each event model included above is the argument of exactly one
 * operation. The probe takes a plain string instead, and the screen-share toggle takes nothing.
 * The class declares no fields and every method is const, so the calls share no state and can be
 * made in any order. AgentMeetingHubAPI declares the same operations with the same argument types
 * under a "Meeting" name.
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
#include "QuorvaneAPIAcceptor/Models/CoBrowseRawAudioChunkEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseScrollEvent.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAcceptor {

// The methods an agent's client invokes on the agent hub ("/hubs/agent").
// Hub-contract operations: a written contract of the hub's messages as HTTP requests; nothing
// in the system calls them. Every argument is optional and the result is empty.
class AgentHubAPI {
public:
    // Virtual so that deleting a subclass through a pointer to this base runs the subclass
    // destructor.
    virtual ~AgentHubAPI() = default;

    // Call form of the first pair: the caller supplies the queue and the completion and receives a
    // RequestTask. The event arrives by const reference to std::optional, so an absent event is
    // std::nullopt rather than a null pointer, and nothing is copied at this boundary.
    virtual std::shared_ptr<RequestTask> hubsAgentSendChatMessagePost(
        const std::optional<CoBrowseChatMessageEvent>& coBrowseChatMessageEvent,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    // Builder form of the same operation: it takes the event but neither queue nor completion. Its
    // Empty type argument matches the Completion<Empty> of the call form above, so both forms
    // agree on the response type.
    virtual RequestBuilderResult<Empty> hubsAgentSendChatMessagePostWithRequestBuilder(
        const std::optional<CoBrowseChatMessageEvent>& coBrowseChatMessageEvent) const;

    virtual std::shared_ptr<RequestTask> hubsAgentSendClickPost(
        const std::optional<CoBrowseClickEvent>& coBrowseClickEvent,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentSendClickPostWithRequestBuilder(
        const std::optional<CoBrowseClickEvent>& coBrowseClickEvent) const;

    virtual std::shared_ptr<RequestTask> hubsAgentSendCursorPost(
        const std::optional<CoBrowseCursorEvent>& coBrowseCursorEvent,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentSendCursorPostWithRequestBuilder(
        const std::optional<CoBrowseCursorEvent>& coBrowseCursorEvent) const;

    virtual std::shared_ptr<RequestTask> hubsAgentSendHighlightClearPost(
        const std::optional<CoBrowseHighlightClearEvent>& coBrowseHighlightClearEvent,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentSendHighlightClearPostWithRequestBuilder(
        const std::optional<CoBrowseHighlightClearEvent>& coBrowseHighlightClearEvent) const;

    virtual std::shared_ptr<RequestTask> hubsAgentSendHighlightEndPost(
        const std::optional<CoBrowseHighlightEndEvent>& coBrowseHighlightEndEvent,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentSendHighlightEndPostWithRequestBuilder(
        const std::optional<CoBrowseHighlightEndEvent>& coBrowseHighlightEndEvent) const;

    virtual std::shared_ptr<RequestTask> hubsAgentSendHighlightPost(
        const std::optional<CoBrowseHighlightEvent>& coBrowseHighlightEvent,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentSendHighlightPostWithRequestBuilder(
        const std::optional<CoBrowseHighlightEvent>& coBrowseHighlightEvent) const;

    // Unlike its neighbours, the probe carries an optional std::string body rather than an event
    // model, so no model header is needed for it.
    virtual std::shared_ptr<RequestTask> hubsAgentSendProbePost(
        const std::optional<std::string>& body, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentSendProbePostWithRequestBuilder(
        const std::optional<std::string>& body) const;

    // The raw audio chunk is held by const reference like the smaller cursor and click events, so
    // declaring it here adds no copy of the audio data.
    virtual std::shared_ptr<RequestTask> hubsAgentSendRawAudioChunkPost(
        const std::optional<CoBrowseRawAudioChunkEvent>& coBrowseRawAudioChunkEvent,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentSendRawAudioChunkPostWithRequestBuilder(
        const std::optional<CoBrowseRawAudioChunkEvent>& coBrowseRawAudioChunkEvent) const;

    virtual std::shared_ptr<RequestTask> hubsAgentSendScrollPost(
        const std::optional<CoBrowseScrollEvent>& coBrowseScrollEvent,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentSendScrollPostWithRequestBuilder(
        const std::optional<CoBrowseScrollEvent>& coBrowseScrollEvent) const;

    // The screen-share toggle carries no payload. Its call form takes only the queue and
    // completion, and its builder form below takes no argument at all.
    virtual std::shared_ptr<RequestTask> hubsAgentSendToggleWebRTCScreenSharePost(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentSendToggleWebRTCScreenSharePostWithRequestBuilder() const;
};

}  // namespace QuorvaneAPIAcceptor
