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
    std::string accessToken;
    std::string siloId;
    Customer customer;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("id", &RegisterCustomerResponse::id),
            runtime::secretField("accessToken", &RegisterCustomerResponse::accessToken),
            runtime::field("siloId", &RegisterCustomerResponse::siloId),
            runtime::field("customer", &RegisterCustomerResponse::customer),
        };
    }
    bool operator==(const RegisterCustomerResponse&) const = default;
};

}  // namespace QuorvaneAPIAccess
