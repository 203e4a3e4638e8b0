/*
 * Sends a bug recording to "/api/bug-recordings" as an authenticated POST. The submit method calls
 * its WithRequestBuilder twin, which gives Operations::prepare the descriptor and the optional
 * SubmitBugRecording, then hands that result, the response queue and the completion to
 * Operations::run.
 */
#include "QuorvaneAPIAcceptor/APIs/BugRecordingsAPI.h"

namespace QuorvaneAPIAcceptor {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::bodyArgument;
using QuorvaneRuntime::operation;

// Unlike the hub operations, its single argument is a body argument and the call requires
// authentication.
constexpr auto bugRecordingsSubmitBugRecordingOperation =
    operation("POST", "/api/bug-recordings", Authentication::required, bodyArgument("submitBugRecording"));

}  // namespace

std::shared_ptr<RequestTask> BugRecordingsAPI::bugRecordingsSubmitBugRecording(
    const std::optional<SubmitBugRecording>& submitBugRecording,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(bugRecordingsSubmitBugRecordingWithRequestBuilder(submitBugRecording),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> BugRecordingsAPI::bugRecordingsSubmitBugRecordingWithRequestBuilder(
    const std::optional<SubmitBugRecording>& submitBugRecording) const {
    return Operations::prepare<Empty>(bugRecordingsSubmitBugRecordingOperation, submitBugRecording);
}

}  // namespace QuorvaneAPIAcceptor
