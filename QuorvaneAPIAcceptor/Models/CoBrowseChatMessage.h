/*
 * Carries one chat message of a co-browse as a REST body. The sender's ids, type and name are
 * required, while the text and the three file members are optional, so a message may carry text, a
 * file, both or neither.
 */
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
    // Free text, not an enum, so no value is rejected here.
    std::string participantType;
    std::optional<std::string> message;
    std::string name;
    // Value-initialised to 0; it is a 64-bit integer with no unit fixed in the code.
    std::int64_t timestamp{};
    // fileName, fileId and fileType are separate optionals; the code does not require them to be
    // set together.
    std::optional<std::string> fileName;
    std::optional<std::string> fileId;
    std::optional<std::string> fileType;

    static constexpr auto fields() {
        // Every wire key matches its member name, and the order follows the declarations.
        return std::tuple{QuorvaneRuntime::field("coBrowseId", &CoBrowseChatMessage::coBrowseId),
                          QuorvaneRuntime::field("participantId", &CoBrowseChatMessage::participantId),
                          QuorvaneRuntime::field("participantType", &CoBrowseChatMessage::participantType),
                          QuorvaneRuntime::field("message", &CoBrowseChatMessage::message),
                          QuorvaneRuntime::field("name", &CoBrowseChatMessage::name),
                          QuorvaneRuntime::field("timestamp", &CoBrowseChatMessage::timestamp),
                          QuorvaneRuntime::field("fileName", &CoBrowseChatMessage::fileName),
                          QuorvaneRuntime::field("fileId", &CoBrowseChatMessage::fileId),
                          QuorvaneRuntime::field("fileType", &CoBrowseChatMessage::fileType)};
    }

    // Compares all nine members.
    bool operator==(const CoBrowseChatMessage&) const = default;
};

}  // namespace QuorvaneAPIAcceptor
