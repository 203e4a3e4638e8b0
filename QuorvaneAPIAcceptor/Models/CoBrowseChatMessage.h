#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// One chat message of a co-browse, with an optional attached file, as a REST body.
struct CoBrowseChatMessage {
    std::string coBrowseId;
    std::string participantId;
    std::string participantType;
    std::optional<std::string> message;
    std::string name;
    std::int64_t timestamp{};
    std::optional<std::string> fileName;
    std::optional<std::string> fileId;
    std::optional<std::string> fileType;

    static constexpr auto fields() {
        return std::tuple{
            runtime::field("coBrowseId", &CoBrowseChatMessage::coBrowseId),
            runtime::field("participantId", &CoBrowseChatMessage::participantId),
            runtime::field("participantType", &CoBrowseChatMessage::participantType),
            runtime::field("message", &CoBrowseChatMessage::message),
            runtime::field("name", &CoBrowseChatMessage::name),
            runtime::field("timestamp", &CoBrowseChatMessage::timestamp),
            runtime::field("fileName", &CoBrowseChatMessage::fileName),
            runtime::field("fileId", &CoBrowseChatMessage::fileId),
            runtime::field("fileType", &CoBrowseChatMessage::fileType)
        };
    }

    bool operator==(const CoBrowseChatMessage&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
