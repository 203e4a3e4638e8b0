/*
 * Declares the customer operations as eighteen pairs of virtual const methods. Each starter takes
 * the call's arguments, a response queue and a typed completion, and returns a RequestTask. Its
 * WithRequestBuilder twin takes the same arguments and returns a RequestBuilderResult of the same
 * type. Each starter calls its twin through virtual dispatch, so overriding a builder changes what
 * its starter sends. Required identifiers such as coBrowseId, fileId and meetingId are plain
 * std::string references, body, query and file values are std::optional, and the class has no data
 * members.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAcceptor/APIs/Operations.h"
#include "QuorvaneAPIAcceptor/Models/AcceptCoBrowse.h"
#include "QuorvaneAPIAcceptor/Models/AcceptCoBrowseResponse.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseChatMessage.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseUpdateParticipant.h"
#include "QuorvaneAPIAcceptor/Models/DeclineCoBrowse.h"
#include "QuorvaneAPIAcceptor/Models/Feedback.h"
#include "QuorvaneAPIAcceptor/Models/JoinCoBrowse.h"
#include "QuorvaneAPIAcceptor/Models/RequestCoBrowseAsVisitor.h"
#include "QuorvaneAPIAcceptor/Models/RequestCoBrowseAsVisitorResponse.h"
#include "QuorvaneAPIAcceptor/Models/RequestCoBrowseResponse.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAcceptor {

// A customer's operations on the acceptor service, under "/api/customers".
class CustomerAPI {
public:
    // The destructor is virtual, so a subclass object can be destroyed through a CustomerAPI
    // pointer.
    virtual ~CustomerAPI() = default;

    // Completion<AcceptCoBrowseResponse> and the builder's
    // RequestBuilderResult<AcceptCoBrowseResponse> name the same type, and every pair below keeps
    // the same match.
    virtual std::shared_ptr<RequestTask> customerAcceptCoBrowse(
        const std::optional<AcceptCoBrowse>& acceptCoBrowse,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<AcceptCoBrowseResponse> completion) const;
    virtual RequestBuilderResult<AcceptCoBrowseResponse> customerAcceptCoBrowseWithRequestBuilder(
        const std::optional<AcceptCoBrowse>& acceptCoBrowse) const;

    // coBrowseId cannot be absent because it fills the path, while feedback may be an empty
    // optional.
    virtual std::shared_ptr<RequestTask> customerAddFeedback(
        const std::string& coBrowseId, const std::optional<Feedback>& feedback,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> customerAddFeedbackWithRequestBuilder(
        const std::string& coBrowseId, const std::optional<Feedback>& feedback) const;

    // Takes no data, and the completion is typed Empty.
    virtual std::shared_ptr<RequestTask> customerCancelCoBrowseRequest(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> customerCancelCoBrowseRequestWithRequestBuilder() const;

    // Decline takes an optional body and, unlike accept, reports Empty.
    virtual std::shared_ptr<RequestTask> customerDeclineCoBrowse(
        const std::optional<DeclineCoBrowse>& declineCoBrowse,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> customerDeclineCoBrowseWithRequestBuilder(
        const std::optional<DeclineCoBrowse>& declineCoBrowse) const;

    // fileId selects the file in the path, and the GET below has the same parameter shape.
    virtual std::shared_ptr<RequestTask> customerDeleteFile(
        const std::string& fileId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> customerDeleteFileWithRequestBuilder(const std::string& fileId) const;

    // End-co-browse, stop-session and tab-closed each take only the queue and the completion.
    virtual std::shared_ptr<RequestTask> customerEndCoBrowseAsCustomer(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> customerEndCoBrowseAsCustomerWithRequestBuilder() const;

    virtual std::shared_ptr<RequestTask> customerGetFile(
        const std::string& fileId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> customerGetFileWithRequestBuilder(const std::string& fileId) const;

    // The optional payload is taken by const reference and handed down unchanged to the builder.
    virtual std::shared_ptr<RequestTask> customerJoinCoBrowse(
        const std::optional<JoinCoBrowse>& joinCoBrowse,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> customerJoinCoBrowseWithRequestBuilder(
        const std::optional<JoinCoBrowse>& joinCoBrowse) const;

    virtual std::shared_ptr<RequestTask> customerOnCoBrowseInvitationReceived(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> customerOnCoBrowseInvitationReceivedWithRequestBuilder() const;

    virtual std::shared_ptr<RequestTask> customerOnFullSnapshotSent(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> customerOnFullSnapshotSentWithRequestBuilder() const;

    // Unlike the other calls that take no arguments, this one reports a RequestCoBrowseResponse
    // instead of Empty.
    virtual std::shared_ptr<RequestTask> customerRequestCoBrowse(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<RequestCoBrowseResponse> completion) const;
    virtual RequestBuilderResult<RequestCoBrowseResponse> customerRequestCoBrowseWithRequestBuilder() const;

    // The visitor variant takes an optional payload and reports its own response type.
    virtual std::shared_ptr<RequestTask> customerRequestCoBrowseAsVisitor(
        const std::optional<RequestCoBrowseAsVisitor>& requestCoBrowseAsVisitor,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<RequestCoBrowseAsVisitorResponse> completion) const;
    virtual RequestBuilderResult<RequestCoBrowseAsVisitorResponse> customerRequestCoBrowseAsVisitorWithRequestBuilder(
        const std::optional<RequestCoBrowseAsVisitor>& requestCoBrowseAsVisitor) const;

    // meetingId is required and goes in the path, while accept is an optional bool that goes in
    // the query and is passed by value.
    virtual std::shared_ptr<RequestTask> customerRespondToInvitation(
        const std::string& meetingId, std::optional<bool> accept,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> customerRespondToInvitationWithRequestBuilder(const std::string& meetingId,
                                                                                      std::optional<bool> accept) const;

    // The chat message is optional, and the completion gets Empty, so no data comes back for the
    // sent message.
    virtual std::shared_ptr<RequestTask> customerSendCoBrowseChatMessage(
        const std::optional<CoBrowseChatMessage>& coBrowseChatMessage,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> customerSendCoBrowseChatMessageWithRequestBuilder(
        const std::optional<CoBrowseChatMessage>& coBrowseChatMessage) const;

    virtual std::shared_ptr<RequestTask> customerStopSession(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> customerStopSessionWithRequestBuilder() const;

    virtual std::shared_ptr<RequestTask> customerTabClosed(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> customerTabClosedWithRequestBuilder() const;

    // The participant update is optional and is sent as the request body.
    virtual std::shared_ptr<RequestTask> customerUpdateParticipant(
        const std::optional<CoBrowseUpdateParticipant>& coBrowseUpdateParticipant,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> customerUpdateParticipantWithRequestBuilder(
        const std::optional<CoBrowseUpdateParticipant>& coBrowseUpdateParticipant) const;

    // Takes an optional FileURL that is sent as a form file, and the completion receives a
    // std::string.
    virtual std::shared_ptr<RequestTask> customerUploadFile(
        const std::optional<FileURL>& file, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<std::string> completion) const;
    virtual RequestBuilderResult<std::string> customerUploadFileWithRequestBuilder(
        const std::optional<FileURL>& file) const;
};

}  // namespace QuorvaneAPIAcceptor
