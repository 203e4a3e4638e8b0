#pragma once

// The record engine's text writer: JSON text straight from a value into the bytes that travel,
// byte for byte as encoding the value into an OrderedJSON and writing that document would.
// Records, lists and texts are written directly, so a large text is escaped once, from the
// record into the body, without a copy in a document between; every other value is encoded by
// its coder and its small document written in place.

#include <array>
#include <cstddef>
#include <expected>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/foundation/JsonText.h"
#include "runtime/BodyBufferPool.h"
#include "runtime/Coding.h"

namespace QuorvaneRuntime {

namespace coding {

struct TextWriter {
    Bytes& out;
    int indent;  // below 0: compact
    EncodeContext& context;
    // A text without UTF-8 form inside a value written from its document. The document path
    // reports it only once every value has encoded, so the writer goes on and tells it last.
    bool invalidText = false;
};

// A document keeps the first of two fields with one key; a record that has two is written
// through its document.
template <Record T>
constexpr bool hasDistinctKeys() {
    constexpr auto keys = fieldKeys<T>();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (std::size_t j = i + 1; j < keys.size(); ++j) {
            if (keys[i] == keys[j]) return false;
        }
    }
    return true;
}

template <typename T>
struct IsList : std::false_type {};
template <typename T>
struct IsList<std::vector<T>> : std::true_type {};
template <>
struct IsList<Bytes> : std::false_type {};  // base64 text

template <typename T>
struct IsTextMap : std::false_type {};
template <typename T>
struct IsTextMap<std::map<std::string, T>> : std::true_type {};

template <typename T>
constexpr bool writesDirectly() {
    if constexpr (Record<T>) {
        return hasDistinctKeys<T>();
    } else {
        return std::is_same_v<T, std::string> || IsList<T>::value;
    }
}

inline void writeLineBreak(TextWriter& writer, int level) {
    if (writer.indent >= 0) QuorvanePlatform::detail::appendNewline(writer.out, writer.indent, level);
}

template <typename Member>
bool leavesOut(const Member& member) {
    if constexpr (isOptional<Member>) {
        return !member;
    } else if constexpr (requires { Coder<Member>::leavesFieldOut(member); }) {
        return Coder<Member>::leavesFieldOut(member);
    } else {
        return false;
    }
}

template <typename T>
bool writeText(const T& value, TextWriter& writer, int level);

template <Record T>
bool writeRecord(const T& value, TextWriter& writer, int level) {
    bool first = true;
    bool written = forEachField<T>([&](const auto& field) {
        const auto& member = value.*(field.member);
        using Member = std::remove_cvref_t<decltype(member)>;
        if (leavesOut(member)) return true;
        writer.out.push_back(first ? '{' : ',');
        first = false;
        writeLineBreak(writer, level + 1);
        QuorvanePlatform::appendJsonString(writer.out, field.key);
        QuorvanePlatform::detail::appendText(writer.out, writer.indent >= 0 ? ": " : ":");
        bool ok;
        if constexpr (isOptional<Member>) {
            ok = writeText(*member, writer, level + 1);
        } else {
            ok = writeText(member, writer, level + 1);
        }
        if (!ok)
            writer.context.error.codingPath.insert(writer.context.error.codingPath.begin(), std::string(field.key));
        return ok;
    });
    if (!written) return false;
    if (first) {
        QuorvanePlatform::detail::appendText(writer.out, "{}");
    } else {
        writeLineBreak(writer, level);
        writer.out.push_back('}');
    }
    return true;
}

template <typename T>
bool writeList(const std::vector<T>& value, TextWriter& writer, int level) {
    if (value.empty()) {
        QuorvanePlatform::detail::appendText(writer.out, "[]");
        return true;
    }
    for (std::size_t index = 0; index < value.size(); ++index) {
        writer.out.push_back(index == 0 ? '[' : ',');
        writeLineBreak(writer, level + 1);
        if (!writeText(value[index], writer, level + 1)) {
            writer.context.error.codingPath.insert(writer.context.error.codingPath.begin(), index);
            return false;
        }
    }
    writeLineBreak(writer, level);
    writer.out.push_back(']');
    return true;
}

template <typename T>
bool writeText(const T& value, TextWriter& writer, int level) {
    if constexpr (!writesDirectly<T>()) {
        OrderedJSON document;
        if (!Coder<T>::encode(value, document, writer.context)) return false;
        if (!QuorvanePlatform::appendJson(writer.out, document, writer.indent, level)) writer.invalidText = true;
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!QuorvanePlatform::appendJsonString(writer.out, value)) return failInvalidText(writer.context);
        return true;
    } else if constexpr (Record<T>) {
        return writeRecord(value, writer, level);
    } else {
        return writeList(value, writer, level);
    }
}

// About the length of the value's text, so that the bytes are allocated once.
template <typename T>
std::size_t textSizeHint(const T& value, int indent, int level) {
    const std::size_t lineBreak = indent >= 0 ? 1 + static_cast<std::size_t>(indent) * (level + 1) : 0;
    if constexpr (std::is_same_v<T, std::string>) {
        // A sixteenth more for escapes, so that ordinary text never makes the buffer grow.
        return value.size() + value.size() / 16 + 2;
    } else if constexpr (isOptional<T>) {
        return value ? textSizeHint(*value, indent, level) : 4;
    } else if constexpr (Record<T>) {
        std::size_t size = 2 + lineBreak;
        forEachField<T>([&](const auto& field) {
            size += lineBreak + field.key.size() + 5 + textSizeHint(value.*(field.member), indent, level + 1);
            return true;
        });
        return size;
    } else if constexpr (IsList<T>::value) {
        std::size_t size = 2 + lineBreak;
        for (const auto& element : value) size += lineBreak + 1 + textSizeHint(element, indent, level + 1);
        return size;
    } else if constexpr (IsTextMap<T>::value) {
        std::size_t size = 2 + lineBreak;
        for (const auto& [key, element] : value) {
            size += lineBreak + key.size() + 5 + textSizeHint(element, indent, level + 1);
        }
        return size;
    } else if constexpr (std::is_same_v<T, Bytes>) {
        return (value.size() + 2) / 3 * 4 + 2;
    } else {
        return 24;
    }
}

}  // namespace coding

// JSON text of a value (compact below indent 0), or the error that keeps it from having one.
template <typename T>
std::expected<Bytes, EncodingError> encodeJSONText(const T& value, const EncodingOptions& options, int indent) {
    coding::EncodeContext context{options.dateStrategy, options.dateFormatter.get(), {}};
    // A large text is most likely a request body: it is written into a kept buffer.
    Bytes bytes = BodyBufferPool::shared().take(coding::textSizeHint(value, indent, 0));
    coding::TextWriter writer{bytes, indent, context};
    if (!coding::writeText(value, writer, 0)) return std::unexpected(std::move(context.error));
    if (writer.invalidText) {
        return std::unexpected(EncodingError{{}, "Unable to encode a text that is not valid UTF-8."});
    }
    return bytes;
}

}  // namespace QuorvaneRuntime
