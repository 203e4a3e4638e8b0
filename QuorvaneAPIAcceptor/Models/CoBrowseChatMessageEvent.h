/*
 * Holds the hub form of a chat message, where every member is coded under its own short name. Four
 * members are required and five are optional.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// A chat message as a hub payload, with short keys.
struct CoBrowseChatMessageEvent {
    // i, n and pt are required strings, and t is a required integer that defaults to 0.
    std::string i;
    std::int64_t t{};
    std::string n;
    std::optional<std::string> m;
    // An optional bool, so it has three states: absent, false and true.
    std::optional<bool> f;
    // fi, fn and ft are independent optionals, and m is optional too.
    std::optional<std::string> fi;
    std::optional<std::string> fn;
    std::string pt;
    std::optional<std::string> ft;

    static constexpr auto fields() {
        // Each key is the member's name itself, so renaming a member here changes what is written
        // on the wire.
        return std::tuple{QuorvaneRuntime::field("i", &CoBrowseChatMessageEvent::i),
                          QuorvaneRuntime::field("t", &CoBrowseChatMessageEvent::t),
                          QuorvaneRuntime::field("n", &CoBrowseChatMessageEvent::n),
                          QuorvaneRuntime::field("m", &CoBrowseChatMessageEvent::m),
                          QuorvaneRuntime::field("f", &CoBrowseChatMessageEvent::f),
                          QuorvaneRuntime::field("fi", &CoBrowseChatMessageEvent::fi),
                          QuorvaneRuntime::field("fn", &CoBrowseChatMessageEvent::fn),
                          QuorvaneRuntime::field("pt", &CoBrowseChatMessageEvent::pt),
                          QuorvaneRuntime::field("ft", &CoBrowseChatMessageEvent::ft)};
    }

    // Compares all nine members in declaration order.
    bool operator==(const CoBrowseChatMessageEvent&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
