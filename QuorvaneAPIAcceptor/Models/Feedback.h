/*
 * Holds a customer's feedback as two optional strings, type and message, listed for the runtime's
 * coding under those keys.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// A customer's feedback on a co-browse.
struct Feedback {
    // A plain string rather than an enum, so any value fits.
    std::optional<std::string> type;
    std::optional<std::string> message;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("type", &Feedback::type),
                          QuorvaneRuntime::field("message", &Feedback::message)};
    }

    bool operator==(const Feedback&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
