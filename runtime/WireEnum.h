#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace QuorvaneRuntime {

// One case of an enumeration: its value, its wire text and, for the few enumerations that
// also read integer codes, the codes that name it.
template <typename Enum>
struct EnumCase {
    static constexpr std::size_t maximumCodes = 4;

    Enum value;
    std::string_view text;
    std::array<std::int64_t, maximumCodes> codes{};
    std::size_t codeCount = 0;

    constexpr bool hasCode(std::int64_t code) const {
        for (std::size_t i = 0; i < codeCount; ++i) {
            if (codes[i] == code) return true;
        }
        return false;
    }
};

template <typename Enum>
constexpr EnumCase<Enum> enumCase(Enum value, std::string_view text) {
    return EnumCase<Enum>{value, text};
}

template <typename Enum>
constexpr EnumCase<Enum> enumCase(Enum value, std::string_view text, std::initializer_list<std::int64_t> codes) {
    EnumCase<Enum> result{value, text};
    for (std::int64_t code : codes) {
        if (result.codeCount == EnumCase<Enum>::maximumCodes) throw "too many integer codes";
        result.codes[result.codeCount++] = code;
    }
    return result;
}

// An enumeration takes part in JSON coding when a function `wireCases(Enum)` is declared
// beside it (found by argument-dependent lookup) and returns a std::array of enumCase(...),
// in declaration order:
//
//     enum class Color { red, darkBlue };
//     constexpr auto wireCases(Color) {
//         return std::array{QuorvaneRuntime::enumCase(Color::red, "Red"),
//                           QuorvaneRuntime::enumCase(Color::darkBlue, "DarkBlue")};
//     }
template <typename Enum>
concept WireEnum = std::is_enum_v<Enum> && requires(Enum value) { wireCases(value); };

template <WireEnum Enum>
constexpr auto enumCases() {
    return wireCases(Enum{});
}

// True when at least one case also reads integer codes.
template <WireEnum Enum>
constexpr bool readsIntegerCodes() {
    for (const auto& entry : enumCases<Enum>()) {
        if (entry.codeCount > 0) return true;
    }
    return false;
}

template <WireEnum Enum>
constexpr const EnumCase<Enum>* findCase(Enum value) {
    // A static copy keeps the returned pointer valid.
    static constexpr auto cases = enumCases<Enum>();
    for (const auto& entry : cases) {
        if (entry.value == value) return &entry;
    }
    return nullptr;
}

// The wire text (raw value) of a case; empty for a value outside the table.
template <WireEnum Enum>
constexpr std::string_view toString(Enum value) {
    const auto* entry = findCase(value);
    return entry ? entry->text : std::string_view{};
}

// The case whose wire text equals `text` exactly (case-sensitive, no trimming).
template <WireEnum Enum>
constexpr std::optional<Enum> fromString(std::string_view text) {
    for (const auto& entry : enumCases<Enum>()) {
        if (entry.text == text) return entry.value;
    }
    return std::nullopt;
}

// The case that one of whose integer codes is `code`.
template <WireEnum Enum>
constexpr std::optional<Enum> fromIntegerCode(std::int64_t code) {
    for (const auto& entry : enumCases<Enum>()) {
        if (entry.hasCode(code)) return entry.value;
    }
    return std::nullopt;
}

// Every case, in declaration order.
template <WireEnum Enum>
std::vector<Enum> allCases() {
    std::vector<Enum> result;
    for (const auto& entry : enumCases<Enum>()) result.push_back(entry.value);
    return result;
}

}  // namespace QuorvaneRuntime
