/*
 * Turns decoding and encoding errors into one line of text. `codingPathText` writes each key with
 * a dot before it, except at the start, and each list position in brackets, so ["meeting",
 * "participants", 2] gives `meeting.participants[2]`. Each `description` puts its kind label and
 * that path text before the debug description.
 */
#include "runtime/CodingError.h"

namespace QuorvaneRuntime {

std::string codingPathText(const CodingPath& path) {
    std::string text;
    for (const auto& element : path) {
        if (const auto* key = std::get_if<std::string>(&element)) {
            if (!text.empty()) text += '.';
            text += *key;
        } else {
            // A position gets no dot, so a path that begins with one reads like `[0].name`.
            text += '[' + std::to_string(std::get<std::size_t>(element)) + ']';
        }
    }
    return text;
}

std::string_view toString(DecodingError::Kind kind) {
    switch (kind) {
    case DecodingError::Kind::keyNotFound: return "keyNotFound";
    case DecodingError::Kind::valueNotFound: return "valueNotFound";
    case DecodingError::Kind::typeMismatch: return "typeMismatch";
    case DecodingError::Kind::dataCorrupted: return "dataCorrupted";
    }
    // Only a value outside the four named kinds reaches this line.
    return "unknown";
}

std::string DecodingError::description() const {
    std::string text = "DecodingError.";
    text += toString(kind);
    text += " at \"" + codingPathText(codingPath) + "\": " + debugDescription;
    return text;
}

std::string EncodingError::description() const {
    return "EncodingError.invalidValue at \"" + codingPathText(codingPath) + "\": " + debugDescription;
}

}  // namespace QuorvaneRuntime
