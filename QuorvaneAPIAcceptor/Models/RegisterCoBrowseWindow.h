/*
 * Holds the one required id sent when a co-browse window registers, with its key table and a
 * member-wise equality.
 */
#pragma once

#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The registration of a co-browse window.
struct RegisterCoBrowseWindow {
    std::string coBrowseId;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("coBrowseId", &RegisterCoBrowseWindow::coBrowseId)};
    }

    bool operator==(const RegisterCoBrowseWindow&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
