/*
 * Holds the three required strings that make up a co-browse e-mail request: the co-browse id, the
 * link and the recipient address. Each is coded under its member name and compared in declaration
 * order.
 */
#pragma once

#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The body of a co-browse e-mail.
struct SendCoBrowseEmail {
    std::string coBrowseId;
    std::string url;
    std::string email;

    static constexpr auto fields() {
        return std::tuple{QuorvaneRuntime::field("coBrowseId", &SendCoBrowseEmail::coBrowseId),
                          QuorvaneRuntime::field("url", &SendCoBrowseEmail::url),
                          QuorvaneRuntime::field("email", &SendCoBrowseEmail::email)};
    }

    bool operator==(const SendCoBrowseEmail&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
