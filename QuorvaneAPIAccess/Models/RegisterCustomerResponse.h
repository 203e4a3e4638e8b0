/*
 * Models the registration reply: the id, siloId and accessToken strings plus the embedded
 * Customer, each paired by fields() with a JSON key of the same name.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "QuorvaneAPIAccess/Models/Customer.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAccess {

// The reply of customer registration. Holds the access token: never log or describe it.
struct RegisterCustomerResponse {
    std::string id;
    // This is the one member registered through secretField rather than field; keep it there so
    // the coding runtime goes on handling it apart from the plain fields.
    std::string accessToken;
    std::string siloId;
    Customer customer;

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("id", &RegisterCustomerResponse::id),
            QuorvaneRuntime::secretField("accessToken", &RegisterCustomerResponse::accessToken),
            QuorvaneRuntime::field("siloId", &RegisterCustomerResponse::siloId),
            QuorvaneRuntime::field("customer", &RegisterCustomerResponse::customer),
        };
    }
    bool operator==(const RegisterCustomerResponse&) const = default;
};

}  // namespace QuorvaneAPIAccess
