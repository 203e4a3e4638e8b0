/*
 * Sends a visitor's request to join a co-browse. The builder form binds the optional join body to
 * a constant operation through the engine's prepare step. The completion form calls the builder
 * form, then passes its result, the response queue and the completion to the engine's run step.
 */
#include "QuorvaneAPIAcceptor/APIs/VisitorAPI.h"

namespace QuorvaneAPIAcceptor {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::bodyArgument;
using QuorvaneRuntime::operation;

// POST with no authentication required, so it can be sent before any sign-in; the single argument
// given to prepare becomes the request body under the argument name "joinCoBrowseAsVisitor".
constexpr auto visitorJoinCoBrowseOperation = operation(
    "POST", "/api/visitors/join-co-browse", Authentication::notRequired, bodyArgument("joinCoBrowseAsVisitor"));

}  // namespace

std::shared_ptr<RequestTask> VisitorAPI::visitorJoinCoBrowse(
    const std::optional<JoinCoBrowseAsVisitor>& joinCoBrowseAsVisitor,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    // Calls the virtual builder form, so an override of it changes what is sent here; a failed
    // preparation reaches run as an error result in place of a builder.
    return Operations::run(visitorJoinCoBrowseWithRequestBuilder(joinCoBrowseAsVisitor), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> VisitorAPI::visitorJoinCoBrowseWithRequestBuilder(
    const std::optional<JoinCoBrowseAsVisitor>& joinCoBrowseAsVisitor) const {
    // The optional body is passed through as it is; how an empty optional is encoded is left to
    // prepare.
    return Operations::prepare<Empty>(visitorJoinCoBrowseOperation, joinCoBrowseAsVisitor);
}

}  // namespace QuorvaneAPIAcceptor
