/*
 * Declares the callbacks the agent hub sends to an agent's client, each as a pair. The call form
 * takes a dispatch queue and a Completion<Empty> and returns a RequestTask. The WithRequestBuilder
 * form only produces the RequestBuilderResult<Empty>. In the matching .cpp every call form is
 * built on top of its builder form, so overriding the builder is enough to change both. The class
 * holds no fields and all of its methods are const.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAcceptor/APIs/Operations.h"
#include "QuorvaneAPIAcceptor/Models/AgentCoBrowseModel.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseChatMessageEvent.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseCursorEvent.h"
#include "QuorvaneAPIAcceptor/Models/CustomerEvent.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAcceptor {

// The callbacks the agent hub ("/hubs/agent") invokes on an agent's client.
// Hub-contract operations: a written contract of the hub's messages as HTTP requests; nothing
// in the system calls them. Every argument is optional and the result is empty.
class AgentHubClientAPI {
public:
    // Virtual so that deleting a subclass through a pointer to this base runs the subclass
    // destructor.
    virtual ~AgentHubClientAPI() = default;

    // The chat message reaches the client as a CoBrowseChatMessageEvent, the same model the agent
    // sends through AgentHubAPI's hubsAgentSendChatMessagePost.
    virtual std::shared_ptr<RequestTask> hubsAgentChatMessageHead(
        const std::optional<CoBrowseChatMessageEvent>& payload,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    // Overriding this builder also changes the request made by hubsAgentChatMessageHead, because
    // the .cpp calls it virtually; the same holds for each pair below.
    virtual RequestBuilderResult<Empty> hubsAgentChatMessageHeadWithRequestBuilder(
        const std::optional<CoBrowseChatMessageEvent>& payload) const;

    // Only this callback carries an AgentCoBrowseModel, which is why that model's header is
    // included above.
    virtual std::shared_ptr<RequestTask> hubsAgentCoBrowseStateUpdatedHead(
        const std::optional<AgentCoBrowseModel>& agentState,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentCoBrowseStateUpdatedHeadWithRequestBuilder(
        const std::optional<AgentCoBrowseModel>& agentState) const;

    virtual std::shared_ptr<RequestTask> hubsAgentCursorHead(
        const std::optional<CoBrowseCursorEvent>& payload,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentCursorHeadWithRequestBuilder(
        const std::optional<CoBrowseCursorEvent>& payload) const;

    // The two screen-share denial callbacks take no argument, so their builder forms take no
    // parameters at all.
    virtual std::shared_ptr<RequestTask> hubsAgentCustomerDeniedWebRTCScreenShareHead(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentCustomerDeniedWebRTCScreenShareHeadWithRequestBuilder() const;

    virtual std::shared_ptr<RequestTask> hubsAgentCustomerEventHead(
        const std::optional<CustomerEvent>& customerEvent,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentCustomerEventHeadWithRequestBuilder(
        const std::optional<CustomerEvent>& customerEvent) const;

    // Probe and reconnect identifiers are plain optional strings rather than models, and each is
    // sent under a query name equal to its parameter name.
    virtual std::shared_ptr<RequestTask> hubsAgentProbeHead(
        const std::optional<std::string>& probeId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentProbeHeadWithRequestBuilder(
        const std::optional<std::string>& probeId) const;

    virtual std::shared_ptr<RequestTask> hubsAgentReconnectHead(
        const std::optional<std::string>& customerSiloId,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentReconnectHeadWithRequestBuilder(
        const std::optional<std::string>& customerSiloId) const;

    virtual std::shared_ptr<RequestTask> hubsAgentSystemDeniedWebRTCScreenShareHead(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> hubsAgentSystemDeniedWebRTCScreenShareHeadWithRequestBuilder() const;
};

}  // namespace QuorvaneAPIAcceptor
