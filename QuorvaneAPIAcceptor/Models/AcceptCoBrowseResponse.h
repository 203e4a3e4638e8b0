/*
 * Decodes the service's reply to an acceptance, whose one flag is read through the field list.
 */
#pragma once

#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The service's answer to an acceptance.
struct AcceptCoBrowseResponse {
    // Value-initialised to false, so a default-constructed reply has the flag off.
    bool needsCoBrowseWindow{};

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("needsCoBrowseWindow", &AcceptCoBrowseResponse::needsCoBrowseWindow)};
    }

    bool operator==(const AcceptCoBrowseResponse&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
