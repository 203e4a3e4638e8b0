#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// A chat message as a hub payload, with short keys.
struct CoBrowseChatMessageEvent {
    std::string i;
    std::int64_t t{};
    std::string n;
    std::optional<std::string> m;
    std::optional<bool> f;
    std::optional<std::string> fi;
    std::optional<std::string> fn;
    std::string pt;
    std::optional<std::string> ft;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("i", &CoBrowseChatMessageEvent::i),
            runtime::field("t", &CoBrowseChatMessageEvent::t),
            runtime::field("n", &CoBrowseChatMessageEvent::n),
            runtime::field("m", &CoBrowseChatMessageEvent::m),
            runtime::field("f", &CoBrowseChatMessageEvent::f),
            runtime::field("fi", &CoBrowseChatMessageEvent::fi),
            runtime::field("fn", &CoBrowseChatMessageEvent::fn),
            runtime::field("pt", &CoBrowseChatMessageEvent::pt),
            runtime::field("ft", &CoBrowseChatMessageEvent::ft)
        };
    }

    bool operator==(const CoBrowseChatMessageEvent&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
