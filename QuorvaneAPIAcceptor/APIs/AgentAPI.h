/*
 * Declares the agent co-browse client as a class with no data members, in which every call comes
 * as a pair. One method of each pair returns a std::shared_ptr<RequestTask> and reports through a
 * Completion typed with the response model. The other, ...WithRequestBuilder, returns the
 * RequestBuilderResult of the same type without needing a queue or completion. All methods are
 * const and virtual, so a subclass can replace any single call while the rest keep the shared
 * behaviour.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAcceptor/APIs/Operations.h"
#include "QuorvaneAPIAcceptor/Models/AudioMetaData.h"
#include "QuorvaneAPIAcceptor/Models/CancelCoBrowse.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseChatMessage.h"
#include "QuorvaneAPIAcceptor/Models/EndCoBrowse.h"
#include "QuorvaneAPIAcceptor/Models/GetAgentOpenCoBrowsesResponse.h"
#include "QuorvaneAPIAcceptor/Models/GetCoBrowseConnectionDataResponse.h"
#include "QuorvaneAPIAcceptor/Models/GetCoBrowseRequestsResponse.h"
#include "QuorvaneAPIAcceptor/Models/SendCoBrowseEmail.h"
#include "QuorvaneAPIAcceptor/Models/StartCoBrowseResponse.h"
#include "QuorvaneAPIAcceptor/Models/StartCoBrowseWithCustomer.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAcceptor {

// The agent's side of a co-browse, under "/api/agents".
class AgentAPI {
public:
    // A virtual destructor lets an instance be deleted through an AgentAPI pointer even when it is
    // a subclass.
    virtual ~AgentAPI() = default;

    // The response queue and completion are taken by value so the implementation can move them
    // onward. A caller that keeps its own queue pointer pays one shared_ptr copy.
    virtual std::shared_ptr<RequestTask> agentCancelCoBrowseRequest(
        const std::optional<CancelCoBrowse>& cancelCoBrowse,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    // The builder variant takes only the request values. Its template argument must match the
    // Completion type of the paired method.
    virtual RequestBuilderResult<Empty> agentCancelCoBrowseRequestWithRequestBuilder(
        const std::optional<CancelCoBrowse>& cancelCoBrowse) const;

    virtual std::shared_ptr<RequestTask> agentEndCoBrowse(
        const std::optional<EndCoBrowse>& endCoBrowse,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> agentEndCoBrowseWithRequestBuilder(
        const std::optional<EndCoBrowse>& endCoBrowse) const;

    virtual std::shared_ptr<RequestTask> agentGetAgentOpenCoBrowses(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<GetAgentOpenCoBrowsesResponse> completion) const;
    virtual RequestBuilderResult<GetAgentOpenCoBrowsesResponse> agentGetAgentOpenCoBrowsesWithRequestBuilder() const;

    // coBrowseId is a plain string rather than an optional, so a value is always supplied for the
    // path segment.
    virtual std::shared_ptr<RequestTask> agentGetCoBrowseConnectionData(
        const std::string& coBrowseId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<GetCoBrowseConnectionDataResponse> completion) const;
    virtual RequestBuilderResult<GetCoBrowseConnectionDataResponse> agentGetCoBrowseConnectionDataWithRequestBuilder(
        const std::string& coBrowseId) const;

    virtual std::shared_ptr<RequestTask> agentGetCoBrowseRequests(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<GetCoBrowseRequestsResponse> completion) const;
    virtual RequestBuilderResult<GetCoBrowseRequestsResponse> agentGetCoBrowseRequestsWithRequestBuilder() const;

    // Here the id is an optional string and is sent as a query argument rather than in the path.
    virtual std::shared_ptr<RequestTask> agentGetCobrowseAudioMetaData(
        const std::optional<std::string>& cobrowseId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<AudioMetaData> completion) const;
    virtual RequestBuilderResult<AudioMetaData> agentGetCobrowseAudioMetaDataWithRequestBuilder(
        const std::optional<std::string>& cobrowseId) const;

    // The completion is Completion<Empty> even though this is a GET, and the same holds for
    // agentGetFile.
    virtual std::shared_ptr<RequestTask> agentGetCobrowseAudioRecording(
        const std::optional<std::string>& cobrowseId, const std::optional<std::string>& fileName,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> agentGetCobrowseAudioRecordingWithRequestBuilder(
        const std::optional<std::string>& cobrowseId, const std::optional<std::string>& fileName) const;

    // fileId must be given, while coBrowseId may be std::nullopt.
    virtual std::shared_ptr<RequestTask> agentGetFile(const std::string& fileId,
                                                      const std::optional<std::string>& coBrowseId,
                                                      std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
                                                      Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> agentGetFileWithRequestBuilder(
        const std::string& fileId, const std::optional<std::string>& coBrowseId) const;

    virtual std::shared_ptr<RequestTask> agentSendCoBrowseChatMessage(
        const std::optional<CoBrowseChatMessage>& coBrowseChatMessage,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> agentSendCoBrowseChatMessageWithRequestBuilder(
        const std::optional<CoBrowseChatMessage>& coBrowseChatMessage) const;

    virtual std::shared_ptr<RequestTask> agentSendCoBrowseEmail(
        const std::optional<SendCoBrowseEmail>& sendCoBrowseEmail,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> agentSendCoBrowseEmailWithRequestBuilder(
        const std::optional<SendCoBrowseEmail>& sendCoBrowseEmail) const;

    virtual std::shared_ptr<RequestTask> agentStartCoBrowseWithCustomer(
        const std::optional<StartCoBrowseWithCustomer>& startCoBrowseWithCustomer,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<StartCoBrowseResponse> completion) const;
    virtual RequestBuilderResult<StartCoBrowseResponse> agentStartCoBrowseWithCustomerWithRequestBuilder(
        const std::optional<StartCoBrowseWithCustomer>& startCoBrowseWithCustomer) const;

    // Takes no request values at all, only the queue and the completion.
    virtual std::shared_ptr<RequestTask> agentStartCoBrowseWithVisitor(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<StartCoBrowseResponse> completion) const;
    virtual RequestBuilderResult<StartCoBrowseResponse> agentStartCoBrowseWithVisitorWithRequestBuilder() const;
};

}  // namespace QuorvaneAPIAcceptor
