/*
 * Wraps the Customer record returned for a visitor's request under the key "customer", so its
 * coding and equality follow Customer's own fields and operator==.
 */
#pragma once

#include <tuple>

#include "QuorvaneAPIAcceptor/Models/Customer.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The service's answer to a visitor's request.
struct RequestCoBrowseAsVisitorResponse {
    Customer customer;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("customer", &RequestCoBrowseAsVisitorResponse::customer)};
    }

    bool operator==(const RequestCoBrowseAsVisitorResponse&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
