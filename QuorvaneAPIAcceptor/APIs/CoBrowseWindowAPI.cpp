/*
 * Issues the co-browse window's three requests under "/api/co-browse-window": ending the
 * co-browse, registering the window and updating a participant. Each has a WithRequestBuilder
 * method that gives its descriptor and argument to Operations::prepare, and a plain method that
 * runs the result with the caller's queue and completion. Registration is the only one that
 * returns data, a RegisterCoBrowseWindowResponse.
 */
#include "QuorvaneAPIAcceptor/APIs/CoBrowseWindowAPI.h"

namespace QuorvaneAPIAcceptor {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::bodyArgument;
using QuorvaneRuntime::operation;

// Authenticated and argument-free, so its builder passes the descriptor alone.
constexpr auto coBrowseWindowEndCoBrowseOperation =
    operation("POST", "/api/co-browse-window/end-co-browse", Authentication::required);
// The only descriptor in this file with Authentication::notRequired.
constexpr auto coBrowseWindowRegisterOperation = operation(
    "POST", "/api/co-browse-window/register", Authentication::notRequired, bodyArgument("registerCoBrowseWindow"));
// Mirrors the agent update-participant descriptor: same body argument name and model type,
// different path.
constexpr auto coBrowseWindowUpdateParticipantOperation =
    operation("POST", "/api/co-browse-window/update-participant", Authentication::required,
              bodyArgument("coBrowseUpdateParticipant"));

}  // namespace

std::shared_ptr<RequestTask> CoBrowseWindowAPI::coBrowseWindowEndCoBrowse(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(coBrowseWindowEndCoBrowseWithRequestBuilder(), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CoBrowseWindowAPI::coBrowseWindowEndCoBrowseWithRequestBuilder() const {
    return Operations::prepare<Empty>(coBrowseWindowEndCoBrowseOperation);
}

// Completes with a RegisterCoBrowseWindowResponse rather than Empty; the type is set by the
// prepare call in the builder below.
std::shared_ptr<RequestTask> CoBrowseWindowAPI::coBrowseWindowRegister(
    const std::optional<RegisterCoBrowseWindow>& registerCoBrowseWindow,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<RegisterCoBrowseWindowResponse> completion) const {
    return Operations::run(coBrowseWindowRegisterWithRequestBuilder(registerCoBrowseWindow),
                           std::move(apiResponseQueue), std::move(completion));
}

// Return type, prepare's template argument and the runner's Completion type all name
// RegisterCoBrowseWindowResponse.
RequestBuilderResult<RegisterCoBrowseWindowResponse> CoBrowseWindowAPI::coBrowseWindowRegisterWithRequestBuilder(
    const std::optional<RegisterCoBrowseWindow>& registerCoBrowseWindow) const {
    return Operations::prepare<RegisterCoBrowseWindowResponse>(coBrowseWindowRegisterOperation, registerCoBrowseWindow);
}

// An empty participant optional is forwarded unchanged through the builder to prepare.
std::shared_ptr<RequestTask> CoBrowseWindowAPI::coBrowseWindowUpdateParticipant(
    const std::optional<CoBrowseUpdateParticipant>& coBrowseUpdateParticipant,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(coBrowseWindowUpdateParticipantWithRequestBuilder(coBrowseUpdateParticipant),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> CoBrowseWindowAPI::coBrowseWindowUpdateParticipantWithRequestBuilder(
    const std::optional<CoBrowseUpdateParticipant>& coBrowseUpdateParticipant) const {
    return Operations::prepare<Empty>(coBrowseWindowUpdateParticipantOperation, coBrowseUpdateParticipant);
}

}  // namespace QuorvaneAPIAcceptor
