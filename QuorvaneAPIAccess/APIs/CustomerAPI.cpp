/*
 * Implements the customer operations with the same prepare-then-run pattern as the other APIs.
 * Each operation has a compile-time description, a WithRequestBuilder method that prepares it and
 * a public method that runs the prepared request on the given queue with the completion.
 */
#include "QuorvaneAPIAccess/APIs/CustomerAPI.h"

namespace QuorvaneAPIAccess {

namespace {

using QuorvaneRuntime::Authentication;
using QuorvaneRuntime::bodyArgument;
using QuorvaneRuntime::operation;

// Login and connect-failed declare no arguments, so prepare receives only the description.
constexpr auto customerLoginCustomerOperation = operation("POST", "/api/customers/login", Authentication::required);
constexpr auto customerOnConnectFailedOperation =
    operation("POST", "/api/customers/connect-failed", Authentication::required);
// Registration is the only operation in this file marked Authentication::notRequired, and its
// single argument is the body.
constexpr auto customerRegisterCustomerOperation =
    operation("POST", "/api/customers/register", Authentication::notRequired, bodyArgument("registerCustomer"));

}  // namespace

std::shared_ptr<RequestTask> CustomerAPI::customerLoginCustomer(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<LoginCustomerResponse> completion) const {
    // Builds through the twin and then runs, moving the queue and completion into Operations::run.
    return Operations::run(customerLoginCustomerWithRequestBuilder(), std::move(apiResponseQueue),
                           std::move(completion));
}

// No values follow the description, because the operation declares no arguments.
RequestBuilderResult<LoginCustomerResponse> CustomerAPI::customerLoginCustomerWithRequestBuilder() const {
    return Operations::prepare<LoginCustomerResponse>(customerLoginCustomerOperation);
}

std::shared_ptr<RequestTask> CustomerAPI::customerOnConnectFailed(
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const {
    return Operations::run(customerOnConnectFailedWithRequestBuilder(), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<Empty> CustomerAPI::customerOnConnectFailedWithRequestBuilder() const {
    // The answer type is Empty, matching the public method's Completion<Empty>.
    return Operations::prepare<Empty>(customerOnConnectFailedOperation);
}

std::shared_ptr<RequestTask> CustomerAPI::customerRegisterCustomer(
    const std::optional<RegisterCustomer>& registerCustomer,
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
    Completion<RegisterCustomerResponse> completion) const {
    return Operations::run(customerRegisterCustomerWithRequestBuilder(registerCustomer), std::move(apiResponseQueue),
                           std::move(completion));
}

RequestBuilderResult<RegisterCustomerResponse> CustomerAPI::customerRegisterCustomerWithRequestBuilder(
    const std::optional<RegisterCustomer>& registerCustomer) const {
    // registerCustomer may be absent and is passed on as an empty optional to fill the body
    // argument.
    return Operations::prepare<RegisterCustomerResponse>(customerRegisterCustomerOperation, registerCustomer);
}

}  // namespace QuorvaneAPIAccess
