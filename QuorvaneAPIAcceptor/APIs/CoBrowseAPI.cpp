/*
 * Fetches one co-browse record by id with an authenticated GET to "/api/co-browse/{id}" and
 * reports it as a CoBrowseModel. The plain method runs what its WithRequestBuilder twin prepares.
 */
#include "QuorvaneAPIAcceptor/APIs/CoBrowseAPI.h"

namespace QuorvaneAPIAcceptor {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::operation;
using QuorvaneRuntime::pathArgument;

// The path placeholder {id} and pathArgument("id") use the same name.
constexpr auto coBrowseGetCoBrowseOperation =
    operation("GET", "/api/co-browse/{id}", Authentication::required, pathArgument("id"));

}  // namespace

std::shared_ptr<RequestTask> CoBrowseAPI::coBrowseGetCoBrowse(
    const std::string& id, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<CoBrowseModel> completion) const {
    return Operations::run(coBrowseGetCoBrowseWithRequestBuilder(id), std::move(apiResponseQueue),
                           std::move(completion));
}

// Unlike the optional body and query arguments elsewhere, id is a plain std::string, so every call
// supplies one.
RequestBuilderResult<CoBrowseModel> CoBrowseAPI::coBrowseGetCoBrowseWithRequestBuilder(const std::string& id) const {
    return Operations::prepare<CoBrowseModel>(coBrowseGetCoBrowseOperation, id);
}

}  // namespace QuorvaneAPIAcceptor
