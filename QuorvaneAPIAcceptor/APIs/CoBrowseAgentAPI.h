/*
 * Declares the agent-side co-browse API as six pairs of virtual const methods, each pair made of a
 * runner that returns a RequestTask and a builder that returns the unsent RequestBuilderResult.
 * File operations take the file id as a required string; notify and participant updates take
 * optional models; the upload takes an optional FileURL and is the one pair typed on std::string
 * instead of Empty.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAcceptor/APIs/Operations.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseUpdateParticipant.h"
#include "QuorvaneAPIAcceptor/Models/NotifyCustomer.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAcceptor {

// The agent's side of a running co-browse, under "/api/co-browse-agent".
class CoBrowseAgentAPI {
public:
    // Virtual so a derived API object can be deleted through a CoBrowseAgentAPI pointer.
    virtual ~CoBrowseAgentAPI() = default;

    // Overriding a builder also changes its runner, since each runner calls its builder virtually.
    virtual std::shared_ptr<RequestTask> coBrowseAgentDeleteFile(
        const std::string& fileId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> coBrowseAgentDeleteFileWithRequestBuilder(const std::string& fileId) const;

    virtual std::shared_ptr<RequestTask> coBrowseAgentGetFile(
        const std::string& fileId, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> coBrowseAgentGetFileWithRequestBuilder(const std::string& fileId) const;

    virtual std::shared_ptr<RequestTask> coBrowseAgentNotifyCustomer(
        const std::optional<NotifyCustomer>& notifyCustomer,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> coBrowseAgentNotifyCustomerWithRequestBuilder(
        const std::optional<NotifyCustomer>& notifyCustomer) const;

    // Neither method of this pair takes request data.
    virtual std::shared_ptr<RequestTask> coBrowseAgentOnPaintReceived(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> coBrowseAgentOnPaintReceivedWithRequestBuilder() const;

    virtual std::shared_ptr<RequestTask> coBrowseAgentUpdateParticipant(
        const std::optional<CoBrowseUpdateParticipant>& coBrowseUpdateParticipant,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> coBrowseAgentUpdateParticipantWithRequestBuilder(
        const std::optional<CoBrowseUpdateParticipant>& coBrowseUpdateParticipant) const;

    // The signature allows an empty file optional; the builder forwards it to prepare as it is.
    virtual std::shared_ptr<RequestTask> coBrowseAgentUploadFile(
        const std::optional<FileURL>& file, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<std::string> completion) const;
    virtual RequestBuilderResult<std::string> coBrowseAgentUploadFileWithRequestBuilder(
        const std::optional<FileURL>& file) const;
};

}  // namespace QuorvaneAPIAcceptor
