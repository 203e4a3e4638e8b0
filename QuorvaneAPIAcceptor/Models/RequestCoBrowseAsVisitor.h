/*
 * Carries a visitor's optional name and e-mail for a co-browse request. Either may be absent, and
 * equality treats an absent string and an empty string as different values.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// A visitor's request for a co-browse.
struct RequestCoBrowseAsVisitor {
    std::optional<std::string> name;
    std::optional<std::string> email;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("name", &RequestCoBrowseAsVisitor::name),
                          QuorvaneRuntime::field("email", &RequestCoBrowseAsVisitor::email)};
    }

    bool operator==(const RequestCoBrowseAsVisitor&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
