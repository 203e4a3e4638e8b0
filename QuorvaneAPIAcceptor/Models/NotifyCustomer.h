#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The body with which a customer is notified.
struct NotifyCustomer {
    std::optional<std::string> email;

    static constexpr auto fields() { return std::tuple{QuorvaneRuntime::field("email", &NotifyCustomer::email)}; }

    bool operator==(const NotifyCustomer&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
