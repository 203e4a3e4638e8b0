#include "QuorvaneAPIAcceptor/APIs/BugRecordingsAPI.h"

namespace QuorvaneAPIAcceptor {

namespace {

using runtime::Authentication;
using runtime::bodyArgument;
using runtime::operation;

constexpr auto bugRecordingsSubmitBugRecordingOperation = operation(
    "POST", "/api/bug-recordings", Authentication::required, bodyArgument("submitBugRecording"));

}  // namespace

std::shared_ptr<RequestTask> BugRecordingsAPI::bugRecordingsSubmitBugRecording(
    const std::optional<SubmitBugRecording>& submitBugRecording,
    std::shared_ptr<platform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(bugRecordingsSubmitBugRecordingWithRequestBuilder(submitBugRecording),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> BugRecordingsAPI::bugRecordingsSubmitBugRecordingWithRequestBuilder(
    const std::optional<SubmitBugRecording>& submitBugRecording) const {
    return Operations::prepare<Empty>(bugRecordingsSubmitBugRecordingOperation, submitBugRecording);
}

}  // namespace QuorvaneAPIAcceptor
