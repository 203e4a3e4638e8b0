/*
 * Declares the customer client as three pairs of virtual methods. Each pair has an asynchronous
 * form, which takes a response queue and a typed completion and returns a RequestTask, and a
 * WithRequestBuilder form, which returns the prepared request without running it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QuorvaneAPIAccess/APIs/Operations.h"
#include "QuorvaneAPIAccess/Models/LoginCustomerResponse.h"
#include "QuorvaneAPIAccess/Models/RegisterCustomer.h"
#include "QuorvaneAPIAccess/Models/RegisterCustomerResponse.h"
#include "platform/dispatch/DispatchQueue.h"

namespace QuorvaneAPIAccess {

// Customer registration, login and connection reports, under "/api/customers".
class CustomerAPI {
public:
    virtual ~CustomerAPI() = default;

    // Login takes no input besides the queue and the completion, and its reply type is
    // LoginCustomerResponse.
    virtual std::shared_ptr<RequestTask> customerLoginCustomer(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<LoginCustomerResponse> completion) const;
    virtual RequestBuilderResult<LoginCustomerResponse> customerLoginCustomerWithRequestBuilder() const;

    // The connection-failure report takes no body argument, and its reply type is Empty.
    virtual std::shared_ptr<RequestTask> customerOnConnectFailed(
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue, Completion<Empty> completion) const;
    virtual RequestBuilderResult<Empty> customerOnConnectFailedWithRequestBuilder() const;

    // registerCustomer is an optional, so the signature also accepts a call with no body.
    virtual std::shared_ptr<RequestTask> customerRegisterCustomer(
        const std::optional<RegisterCustomer>& registerCustomer,
        std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
        Completion<RegisterCustomerResponse> completion) const;
    virtual RequestBuilderResult<RegisterCustomerResponse> customerRegisterCustomerWithRequestBuilder(
        const std::optional<RegisterCustomer>& registerCustomer) const;
};

}  // namespace QuorvaneAPIAccess
