/*
 * Declares the visitor endpoint group: one join operation, offered as a sending form and as a form
 * that only builds the request.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAcceptor/APIs/Operations.h"
#include "QuorvaneAPIAcceptor/Models/JoinCoBrowseAsVisitor.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAcceptor {

// A visitor joining a co-browse, under "/api/visitors".
class VisitorAPI {
public:
    virtual ~VisitorAPI() = default;

    // Takes the join body as an optional, so a caller may pass none; returns the running request's
    // task.
    virtual std::shared_ptr<RequestTask> visitorJoinCoBrowse(
        const std::optional<JoinCoBrowseAsVisitor>& joinCoBrowseAsVisitor,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    // Virtual like the sending form, which calls it, so an override here affects both.
    virtual RequestBuilderResult<Empty> visitorJoinCoBrowseWithRequestBuilder(
        const std::optional<JoinCoBrowseAsVisitor>& joinCoBrowseAsVisitor) const;
};

}  // namespace QuorvaneAPIAcceptor
