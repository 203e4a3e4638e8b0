/*
 * Declares the co-browse window API as three pairs of virtual const methods, each a runner
 * returning a RequestTask and a builder returning the unsent RequestBuilderResult. End takes no
 * data, register takes an optional RegisterCoBrowseWindow and reports a
 * RegisterCoBrowseWindowResponse, and update-participant takes an optional
 * CoBrowseUpdateParticipant.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAcceptor/APIs/Operations.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseUpdateParticipant.h"
#include "QuorvaneAPIAcceptor/Models/RegisterCoBrowseWindow.h"
#include "QuorvaneAPIAcceptor/Models/RegisterCoBrowseWindowResponse.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAcceptor {

// The co-browse window, under "/api/co-browse-window".
class CoBrowseWindowAPI {
public:
    // Virtual so a derived API object can be deleted through a CoBrowseWindowAPI pointer.
    virtual ~CoBrowseWindowAPI() = default;

    virtual std::shared_ptr<RequestTask> coBrowseWindowEndCoBrowse(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> coBrowseWindowEndCoBrowseWithRequestBuilder() const;

    // The only pair here whose result type is not Empty, so its completion and builder result both
    // use RegisterCoBrowseWindowResponse.
    virtual std::shared_ptr<RequestTask> coBrowseWindowRegister(
        const std::optional<RegisterCoBrowseWindow>& registerCoBrowseWindow,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<RegisterCoBrowseWindowResponse> completion) const;
    virtual RequestBuilderResult<RegisterCoBrowseWindowResponse> coBrowseWindowRegisterWithRequestBuilder(
        const std::optional<RegisterCoBrowseWindow>& registerCoBrowseWindow) const;

    // Takes the same optional CoBrowseUpdateParticipant as the agent API's update-participant
    // pair.
    virtual std::shared_ptr<RequestTask> coBrowseWindowUpdateParticipant(
        const std::optional<CoBrowseUpdateParticipant>& coBrowseUpdateParticipant,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> coBrowseWindowUpdateParticipantWithRequestBuilder(
        const std::optional<CoBrowseUpdateParticipant>& coBrowseUpdateParticipant) const;
};

}  // namespace QuorvaneAPIAcceptor
