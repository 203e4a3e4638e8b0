/*
 * Describes each customer-hub call as an HTTP POST request and exposes it through CustomerHubAPI
 * in two forms. Each call has a compile-time descriptor giving the method, the path, a
 * no-authentication flag and the names of its query or body values. A WithRequestBuilder method
 * hands that descriptor and the caller's values to Operations::prepare. The matching plain method
 * passes the builder's result straight to Operations::run, along with the response queue and the
 * completion. No state is kept between calls: every method is const, and the descriptors sit in an
 * unnamed namespace, so only this file can see them.
 */
#include "QuorvaneAPIAcceptor/APIs/CustomerHubAPI.h"

namespace QuorvaneAPIAcceptor {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::bodyArgument;
using QuorvaneRuntime::operation;
using QuorvaneRuntime::queryArgument;

// constexpr makes each descriptor a compile-time constant, so no per-call work goes into
// describing the operation; each one is read by exactly one builder method below.
constexpr auto hubsCustomerActivityPostOperation =
    operation("POST", "/hubs/customer/activity", Authentication::notRequired, queryArgument("timestamp"));
// The event, chat message, cursor and probe values are declared with bodyArgument, while the
// scalar values timestamp, url, position, width and height are declared with queryArgument.
constexpr auto hubsCustomerEventPostOperation =
    operation("POST", "/hubs/customer/event", Authentication::notRequired, bodyArgument("customerEvent"));
constexpr auto hubsCustomerNavigationPostOperation =
    operation("POST", "/hubs/customer/navigation", Authentication::notRequired, queryArgument("url"));
// The window position is a string value and is passed on exactly as the caller gives it; nothing
// here parses it.
constexpr auto hubsCustomerSendChangeCoBrowseWindowPositionPostOperation = operation(
    "POST", "/hubs/customer/sendChangeCoBrowseWindowPosition", Authentication::notRequired, queryArgument("position"));
constexpr auto hubsCustomerSendChatMessagePostOperation = operation(
    "POST", "/hubs/customer/sendChatMessage", Authentication::notRequired, bodyArgument("coBrowseChatMessageEvent"));
constexpr auto hubsCustomerSendCursorPostOperation =
    operation("POST", "/hubs/customer/sendCursor", Authentication::notRequired, bodyArgument("coBrowseCursorEvent"));
// The customer-denied, system-denied and toggle screen-share operations declare no arguments, so
// their builders pass only the descriptor to prepare.
constexpr auto hubsCustomerSendCustomerDeniedWebRTCScreenSharePostOperation =
    operation("POST", "/hubs/customer/sendCustomerDeniedWebRTCScreenShare", Authentication::notRequired);
constexpr auto hubsCustomerSendProbePostOperation =
    operation("POST", "/hubs/customer/sendProbe", Authentication::notRequired, bodyArgument("body"));
// This is the only descriptor in the file with two values: width is listed before height, and the
// builder passes them in that same order.
constexpr auto hubsCustomerSendResizeCoBrowseWindowPostOperation =
    operation("POST", "/hubs/customer/sendResizeCoBrowseWindow", Authentication::notRequired, queryArgument("width"),
              queryArgument("height"));
constexpr auto hubsCustomerSendSystemDeniedWebRTCScreenSharePostOperation =
    operation("POST", "/hubs/customer/sendSystemDeniedWebRTCScreenShare", Authentication::notRequired);
constexpr auto hubsCustomerSendToggleWebRTCScreenSharePostOperation =
    operation("POST", "/hubs/customer/sendToggleWebRTCScreenShare", Authentication::notRequired);

}  // namespace

// Builds the activity request through the virtual builder and hands the result to Operations::run;
// because the builder is called virtually, a subclass that overrides it also changes what this
// method runs.
std::shared_ptr<RequestTask> CustomerHubAPI::hubsCustomerActivityPost(
    std::optional<std::int64_t> timestamp, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    // The queue and completion are held by value and not used again, so they are moved into run
    // instead of copied.
    return Operations::run(hubsCustomerActivityPostWithRequestBuilder(timestamp), std::move(apiResponseQueue),
                           std::move(completion));
}

// timestamp is taken by value because an optional int64 is small; an empty optional reaches
// prepare unchanged, and nothing here checks for it.
RequestBuilderResult<Empty> CustomerHubAPI::hubsCustomerActivityPostWithRequestBuilder(
    std::optional<std::int64_t> timestamp) const {
    // The Empty type argument matches the result type that every operation in this class declares.
    return Operations::prepare<Empty>(hubsCustomerActivityPostOperation, timestamp);
}

// Model and string values are taken by const reference, so this method makes no copy of them
// itself.
std::shared_ptr<RequestTask> CustomerHubAPI::hubsCustomerEventPost(
    const std::optional<CustomerEvent>& customerEvent,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCustomerEventPostWithRequestBuilder(customerEvent), std::move(apiResponseQueue),
                           std::move(completion));
}

// Prepares the request with the customer event bound to the body value that the descriptor names
// customerEvent.
RequestBuilderResult<Empty> CustomerHubAPI::hubsCustomerEventPostWithRequestBuilder(
    const std::optional<CustomerEvent>& customerEvent) const {
    return Operations::prepare<Empty>(hubsCustomerEventPostOperation, customerEvent);
}

// url is forwarded as given; this method neither validates nor encodes it.
std::shared_ptr<RequestTask> CustomerHubAPI::hubsCustomerNavigationPost(
    const std::optional<std::string>& url, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(hubsCustomerNavigationPostWithRequestBuilder(url), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CustomerHubAPI::hubsCustomerNavigationPostWithRequestBuilder(
    const std::optional<std::string>& url) const {
    return Operations::prepare<Empty>(hubsCustomerNavigationPostOperation, url);
}

// position follows the same path as url: a const reference in, then straight to the builder.
std::shared_ptr<RequestTask> CustomerHubAPI::hubsCustomerSendChangeCoBrowseWindowPositionPost(
    const std::optional<std::string>& position, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(hubsCustomerSendChangeCoBrowseWindowPositionPostWithRequestBuilder(position),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> CustomerHubAPI::hubsCustomerSendChangeCoBrowseWindowPositionPostWithRequestBuilder(
    const std::optional<std::string>& position) const {
    return Operations::prepare<Empty>(hubsCustomerSendChangeCoBrowseWindowPositionPostOperation, position);
}

// The chat message event is a body value here, while CustomerHubClientAPI declares the same type
// as the query value payload of a HEAD request.
std::shared_ptr<RequestTask> CustomerHubAPI::hubsCustomerSendChatMessagePost(
    const std::optional<CoBrowseChatMessageEvent>& coBrowseChatMessageEvent,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCustomerSendChatMessagePostWithRequestBuilder(coBrowseChatMessageEvent),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> CustomerHubAPI::hubsCustomerSendChatMessagePostWithRequestBuilder(
    const std::optional<CoBrowseChatMessageEvent>& coBrowseChatMessageEvent) const {
    return Operations::prepare<Empty>(hubsCustomerSendChatMessagePostOperation, coBrowseChatMessageEvent);
}

// The cursor event is likewise a body value here but a query value in CustomerHubClientAPI's
// cursor operation.
std::shared_ptr<RequestTask> CustomerHubAPI::hubsCustomerSendCursorPost(
    const std::optional<CoBrowseCursorEvent>& coBrowseCursorEvent,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCustomerSendCursorPostWithRequestBuilder(coBrowseCursorEvent),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> CustomerHubAPI::hubsCustomerSendCursorPostWithRequestBuilder(
    const std::optional<CoBrowseCursorEvent>& coBrowseCursorEvent) const {
    return Operations::prepare<Empty>(hubsCustomerSendCursorPostOperation, coBrowseCursorEvent);
}

// Argument-free operations still take the queue and completion, because those are the only inputs
// run needs besides the prepared request.
std::shared_ptr<RequestTask> CustomerHubAPI::hubsCustomerSendCustomerDeniedWebRTCScreenSharePost(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCustomerSendCustomerDeniedWebRTCScreenSharePostWithRequestBuilder(),
                           std::move(apiResponseQueue), std::move(completion));
}

// With no values to bind, the descriptor alone determines this request.
RequestBuilderResult<Empty> CustomerHubAPI::hubsCustomerSendCustomerDeniedWebRTCScreenSharePostWithRequestBuilder()
    const {
    return Operations::prepare<Empty>(hubsCustomerSendCustomerDeniedWebRTCScreenSharePostOperation);
}

// The probe string is the whole body value, declared under the name body.
std::shared_ptr<RequestTask> CustomerHubAPI::hubsCustomerSendProbePost(
    const std::optional<std::string>& body, std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<Empty> completion) const {
    return Operations::run(hubsCustomerSendProbePostWithRequestBuilder(body), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CustomerHubAPI::hubsCustomerSendProbePostWithRequestBuilder(
    const std::optional<std::string>& body) const {
    return Operations::prepare<Empty>(hubsCustomerSendProbePostOperation, body);
}

// width and height are independent optionals, so either one may be empty without affecting the
// other at this level.
std::shared_ptr<RequestTask> CustomerHubAPI::hubsCustomerSendResizeCoBrowseWindowPost(
    std::optional<std::int64_t> width, std::optional<std::int64_t> height,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCustomerSendResizeCoBrowseWindowPostWithRequestBuilder(width, height),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> CustomerHubAPI::hubsCustomerSendResizeCoBrowseWindowPostWithRequestBuilder(
    std::optional<std::int64_t> width, std::optional<std::int64_t> height) const {
    // Passes width first and height second, matching the order the resize descriptor lists them.
    return Operations::prepare<Empty>(hubsCustomerSendResizeCoBrowseWindowPostOperation, width, height);
}

// Same shape as the customer-denied operation, differing only in the descriptor it uses.
std::shared_ptr<RequestTask> CustomerHubAPI::hubsCustomerSendSystemDeniedWebRTCScreenSharePost(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCustomerSendSystemDeniedWebRTCScreenSharePostWithRequestBuilder(),
                           std::move(apiResponseQueue), std::move(completion));
}

RequestBuilderResult<Empty> CustomerHubAPI::hubsCustomerSendSystemDeniedWebRTCScreenSharePostWithRequestBuilder()
    const {
    return Operations::prepare<Empty>(hubsCustomerSendSystemDeniedWebRTCScreenSharePostOperation);
}

// The toggle request has no values, so the queue and completion are its only inputs.
std::shared_ptr<RequestTask> CustomerHubAPI::hubsCustomerSendToggleWebRTCScreenSharePost(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(hubsCustomerSendToggleWebRTCScreenSharePostWithRequestBuilder(), std::move(apiResponseQueue),
                           std::move(completion));
}

// Passes only the toggle descriptor to prepare.
RequestBuilderResult<Empty> CustomerHubAPI::hubsCustomerSendToggleWebRTCScreenSharePostWithRequestBuilder() const {
    return Operations::prepare<Empty>(hubsCustomerSendToggleWebRTCScreenSharePostOperation);
}

}  // namespace QuorvaneAPIAcceptor
