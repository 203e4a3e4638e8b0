/*
 * Declares the virtual const pair for reading a co-browse record: the first returns a RequestTask
 * and reports a CoBrowseModel through its completion, the second returns the matching unsent
 * RequestBuilderResult.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAcceptor/APIs/Operations.h"
#include "QuorvaneAPIAcceptor/Models/CoBrowseModel.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAcceptor {

// Reading a co-browse record, under "/api/co-browse".
class CoBrowseAPI {
public:
    // Virtual so a derived API object can be deleted through a CoBrowseAPI pointer.
    virtual ~CoBrowseAPI() = default;

    virtual std::shared_ptr<RequestTask> coBrowseGetCoBrowse(
        const std::string& id, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<CoBrowseModel> completion) const;
    virtual RequestBuilderResult<CoBrowseModel> coBrowseGetCoBrowseWithRequestBuilder(const std::string& id) const;
};

}  // namespace QuorvaneAPIAcceptor
