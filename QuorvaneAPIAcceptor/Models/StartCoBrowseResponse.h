/*
 * Returns the started co-browse as a CoBrowseModel, together with a flag about the customer's open
 * sockets.
 */
#pragma once

#include <tuple>

#include "QuorvaneAPIAcceptor/Models/CoBrowseModel.h"
#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The answer to starting a co-browse.
struct StartCoBrowseResponse {
    CoBrowseModel coBrowse;
    // The {} zero-initialises the flag, so a default-built response reads false rather than an
    // indeterminate value.
    bool customerHasOpenSockets{};

    static constexpr auto fields() {
        return std::tuple{
            QuorvaneRuntime::field("coBrowse", &StartCoBrowseResponse::coBrowse),
            QuorvaneRuntime::field("customerHasOpenSockets", &StartCoBrowseResponse::customerHasOpenSockets)};
    }

    bool operator==(const StartCoBrowseResponse&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
