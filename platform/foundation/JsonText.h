#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace QuorvanePlatform {

// Appends JSON text to `out` (a std::string or a byte vector) byte for byte as nlohmann's
// dump(indent) with strict UTF-8 checking would produce it, without building a second document
// or a second string: strings are escaped in one pass that copies runs of plain bytes at once,
// scalars other than strings are written by nlohmann itself. False when a string (or a key) is
// not valid UTF-8; `out` then holds a part.
template <typename Out, typename Json>
bool appendJson(Out& out, const Json& value, int indent = -1, int level = 0);

// `text` as a JSON string, quotes included. False when it is not valid UTF-8.
bool appendJsonString(std::string& out, std::string_view text);
bool appendJsonString(std::vector<std::uint8_t>& out, std::string_view text);
// The text whose characters are the codes of `bytes` (ISO 8859-1) as a JSON string, quotes
// included: what appendJsonString writes for that text in UTF-8, straight from the bytes. Room
// is kept for `roomAfter` more bytes, so that what the caller appends next does not move it.
void appendLatin1JsonString(std::string& out, std::span<const std::uint8_t> bytes, std::size_t roomAfter = 0);

// About the length of the value's JSON text at `indent`, for reserving room before writing it.
template <typename Json>
std::size_t jsonSizeHint(const Json& value, int indent = -1, int level = 0);

namespace detail {

template <typename Out>
void appendText(Out& out, std::string_view text) {
    using Byte = typename Out::value_type;
    const auto* bytes = reinterpret_cast<const Byte*>(text.data());
    out.insert(out.end(), bytes, bytes + text.size());
}

template <typename Out>
void appendNewline(Out& out, int indent, int level) {
    out.push_back('\n');
    out.insert(out.end(), static_cast<std::size_t>(indent) * static_cast<std::size_t>(level), ' ');
}

}  // namespace detail

template <typename Out, typename Json>
bool appendJson(Out& out, const Json& value, int indent, int level) {
    const bool pretty = indent >= 0;
    if (value.is_string()) { return appendJsonString(out, value.template get_ref<const typename Json::string_t&>()); }
    if (value.is_object()) {
        if (value.empty()) {
            detail::appendText(out, "{}");
            return true;
        }
        out.push_back('{');
        bool first = true;
        for (auto it = value.cbegin(); it != value.cend(); ++it) {
            if (!first) out.push_back(',');
            first = false;
            if (pretty) detail::appendNewline(out, indent, level + 1);
            if (!appendJsonString(out, it.key())) return false;
            detail::appendText(out, pretty ? ": " : ":");
            if (!appendJson(out, it.value(), indent, level + 1)) return false;
        }
        if (pretty) detail::appendNewline(out, indent, level);
        out.push_back('}');
        return true;
    }
    if (value.is_array()) {
        if (value.empty()) {
            detail::appendText(out, "[]");
            return true;
        }
        out.push_back('[');
        bool first = true;
        for (const auto& element : value) {
            if (!first) out.push_back(',');
            first = false;
            if (pretty) detail::appendNewline(out, indent, level + 1);
            if (!appendJson(out, element, indent, level + 1)) return false;
        }
        if (pretty) detail::appendNewline(out, indent, level);
        out.push_back(']');
        return true;
    }
    // Numbers, Booleans and null: short, and nlohmann's own forms are the ones to keep. (Binary
    // values, which no JSON text of ours holds, come out as they would at the top level.)
    detail::appendText(out, value.dump(indent, ' ', false, nlohmann::json::error_handler_t::strict));
    return true;
}

template <typename Json>
std::size_t jsonSizeHint(const Json& value, int indent, int level) {
    if (value.is_string()) {
        // A sixteenth more for escapes, so that ordinary text never makes the buffer grow.
        std::size_t size = value.template get_ref<const typename Json::string_t&>().size();
        return size + size / 16 + 2;
    }
    // Per member: its separator, and with indentation its line break and leading spaces.
    std::size_t perMember = 1 + (indent >= 0 ? 1 + static_cast<std::size_t>(indent) * (level + 1) : 0);
    std::size_t size = 2 + perMember;
    if (value.is_object()) {
        for (auto it = value.cbegin(); it != value.cend(); ++it) {
            size += perMember + it.key().size() + 4 + jsonSizeHint(it.value(), indent, level + 1);
        }
    } else if (value.is_array()) {
        for (const auto& element : value) { size += perMember + jsonSizeHint(element, indent, level + 1); }
    } else {
        size = 24;
    }
    return size;
}

}  // namespace QuorvanePlatform
