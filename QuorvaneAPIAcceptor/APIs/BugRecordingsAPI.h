/*
 * Declares the virtual const method pair for submitting a bug recording: one returns a RequestTask
 * for the request it runs and reports through an Empty completion, the other returns the unsent
 * RequestBuilderResult.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAcceptor/APIs/Operations.h"
#include "QuorvaneAPIAcceptor/Models/SubmitBugRecording.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAcceptor {

// Submitting a bug recording, under "/api/bug-recordings".
class BugRecordingsAPI {
public:
    // Virtual so derived objects can be deleted through this type.
    virtual ~BugRecordingsAPI() = default;

    // Overriding the builder below also changes what this method runs, as its definition calls the
    // builder virtually.
    virtual std::shared_ptr<RequestTask> bugRecordingsSubmitBugRecording(
        const std::optional<SubmitBugRecording>& submitBugRecording,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> bugRecordingsSubmitBugRecordingWithRequestBuilder(
        const std::optional<SubmitBugRecording>& submitBugRecording) const;
};

}  // namespace QuorvaneAPIAcceptor
