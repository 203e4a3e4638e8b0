/*
 * Declares the agent meeting hub's send operations as a virtual interface with two forms per
 * operation. The first takes a dispatch queue and a Completion<Empty> and returns a RequestTask.
 * The WithRequestBuilder form returns the RequestBuilderResult<Empty> alone. In the matching .cpp
 * every call form is built on its builder, and every builder sends its argument as the body of a
 * POST under "/hubs/agent/meeting/". The operations and argument types mirror AgentHubAPI one for
 * one, differing only by the "Meeting" in each name. The class has no fields and its methods are
 * const.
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

// The methods an agent's client invokes on the agent meeting hub ("/hubs/agent/meeting").
// Hub-contract operations: a written contract of the hub's messages as HTTP requests; nothing
// in the system calls them. Every argument is optional and the result is empty.
class AgentMeetingHubAPI {
public:
    // Virtual so that deleting a subclass through a pointer to this base runs the subclass
    // destructor.
    virtual ~AgentMeetingHubAPI() = default;

    // The queue and completion are taken by value so the .cpp can move them into Operations::run.
    // A caller that no longer needs its own copies can pass them with std::move as well.
    virtual std::shared_ptr<RequestTask> hubsAgentMeetingSendChatMessagePost(
        const std::optional<CoBrowseChatMessageEvent>& coBrowseChatMessageEvent,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    // Overriding this builder in a subclass also changes what hubsAgentMeetingSendChatMessagePost
    // sends, because the .cpp reaches the builder through a virtual call; the same holds for every
    // pair below.
    virtual RequestBuilderResult<Empty> hubsAgentMeetingSendChatMessagePostWithRequestBuilder(
        const std::optional<CoBrowseChatMessageEvent>& coBrowseChatMessageEvent) const;

    virtual std::shared_ptr<RequestTask> hubsAgentMeetingSendClickPost(
        const std::optional<CoBrowseClickEvent>& coBrowseClickEvent,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentMeetingSendClickPostWithRequestBuilder(
        const std::optional<CoBrowseClickEvent>& coBrowseClickEvent) const;

    virtual std::shared_ptr<RequestTask> hubsAgentMeetingSendCursorPost(
        const std::optional<CoBrowseCursorEvent>& coBrowseCursorEvent,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentMeetingSendCursorPostWithRequestBuilder(
        const std::optional<CoBrowseCursorEvent>& coBrowseCursorEvent) const;

    virtual std::shared_ptr<RequestTask> hubsAgentMeetingSendHighlightClearPost(
        const std::optional<CoBrowseHighlightClearEvent>& coBrowseHighlightClearEvent,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentMeetingSendHighlightClearPostWithRequestBuilder(
        const std::optional<CoBrowseHighlightClearEvent>& coBrowseHighlightClearEvent) const;

    virtual std::shared_ptr<RequestTask> hubsAgentMeetingSendHighlightEndPost(
        const std::optional<CoBrowseHighlightEndEvent>& coBrowseHighlightEndEvent,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentMeetingSendHighlightEndPostWithRequestBuilder(
        const std::optional<CoBrowseHighlightEndEvent>& coBrowseHighlightEndEvent) const;

    virtual std::shared_ptr<RequestTask> hubsAgentMeetingSendHighlightPost(
        const std::optional<CoBrowseHighlightEvent>& coBrowseHighlightEvent,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentMeetingSendHighlightPostWithRequestBuilder(
        const std::optional<CoBrowseHighlightEvent>& coBrowseHighlightEvent) const;

    // The probe's payload is an optional std::string sent as the request body, not an event model.
    virtual std::shared_ptr<RequestTask> hubsAgentMeetingSendProbePost(
        const std::optional<std::string>& body, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentMeetingSendProbePostWithRequestBuilder(
        const std::optional<std::string>& body) const;

    // The raw audio chunk is taken by const reference in both forms, so no audio data is copied
    // before the builder hands it to prepare.
    virtual std::shared_ptr<RequestTask> hubsAgentMeetingSendRawAudioChunkPost(
        const std::optional<CoBrowseRawAudioChunkEvent>& coBrowseRawAudioChunkEvent,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentMeetingSendRawAudioChunkPostWithRequestBuilder(
        const std::optional<CoBrowseRawAudioChunkEvent>& coBrowseRawAudioChunkEvent) const;

    virtual std::shared_ptr<RequestTask> hubsAgentMeetingSendScrollPost(
        const std::optional<CoBrowseScrollEvent>& coBrowseScrollEvent,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentMeetingSendScrollPostWithRequestBuilder(
        const std::optional<CoBrowseScrollEvent>& coBrowseScrollEvent) const;

    // The screen-share toggle has no payload. Its call form takes only the queue and completion,
    // and its builder takes nothing.
    virtual std::shared_ptr<RequestTask> hubsAgentMeetingSendToggleWebRTCScreenSharePost(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentMeetingSendToggleWebRTCScreenSharePostWithRequestBuilder() const;
};

}  // namespace QuorvaneAPIAcceptor
