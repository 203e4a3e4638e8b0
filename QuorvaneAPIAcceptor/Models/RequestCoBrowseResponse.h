#pragma once

#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The service's answer to a customer's co-browse request.
struct RequestCoBrowseResponse {
    bool needsCoBrowseWindowLobby{};

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("needsCoBrowseWindowLobby", &RequestCoBrowseResponse::needsCoBrowseWindowLobby)};
    }

    bool operator==(const RequestCoBrowseResponse&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
