#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace QuorvaneRuntime {

// One entry of a record's field table: the JSON key and the member it is read into.
template <typename Owner, typename Member>
struct Field {
    using OwnerType = Owner;
    using MemberType = Member;

    std::string_view key;
    Member Owner::*member;
    // A secret (an access token, say) is coded like any other field but never shown by a
    // record's textual description.
    bool secret = false;
};

template <typename Owner, typename Member>
constexpr Field<Owner, Member> field(std::string_view key, Member Owner::*member) {
    return Field<Owner, Member>{key, member};
}

template <typename Owner, typename Member>
constexpr Field<Owner, Member> secretField(std::string_view key, Member Owner::*member) {
    return Field<Owner, Member>{key, member, true};
}

// A record is a plain struct with a static `fields()` that lists its fields in declaration
// order as a std::tuple of QuorvaneRuntime::field(key, &Record::member). See runtime/README.md.
template <typename T>
concept Record = std::is_class_v<T> && requires { std::tuple_size<decltype(T::fields())>::value; };

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
inline constexpr bool isOptional = IsOptional<T>::value;

template <Record T>
inline constexpr std::size_t fieldCount = std::tuple_size_v<decltype(T::fields())>;

// Calls `visit(field)` for every entry of the table, in declaration order, while it returns
// true; returns false as soon as one call does.
template <Record T, typename Visitor>
constexpr bool forEachField(Visitor&& visit) {
    return std::apply([&](const auto&... fields) { return (visit(fields) && ...); }, T::fields());
}

// The JSON keys of a record, in declaration order.
template <Record T>
constexpr auto fieldKeys() {
    return std::apply(
        [](const auto&... fields) { return std::array<std::string_view, sizeof...(fields)>{fields.key...}; },
        T::fields());
}

// The name of a type without its namespaces, as the compiler spells it.
template <typename T>
constexpr std::string_view typeName() {
    std::string_view signature = __PRETTY_FUNCTION__;
    auto start = signature.find("T = ");
    if (start == std::string_view::npos) return "Record";
    start += 4;
    auto end = signature.find_first_of(";]", start);
    std::string_view name = signature.substr(start, end - start);
    auto template_start = name.find('<');
    auto scope = name.substr(0, template_start).rfind("::");
    if (scope != std::string_view::npos) name.remove_prefix(scope + 2);
    return name;
}

// The key enumeration of a record: one case per field, in declaration order, whose text is
// the field's JSON key. Keys have no integer form.
template <Record T>
class CodingKeys {
public:
    static constexpr std::optional<CodingKeys> fromString(std::string_view text) {
        constexpr auto keys = fieldKeys<T>();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == text) return CodingKeys(i);
        }
        return std::nullopt;
    }
    static constexpr std::optional<CodingKeys> fromInt(int) { return std::nullopt; }
    static constexpr auto allCases() {
        std::array<CodingKeys, fieldCount<T>> cases{};
        for (std::size_t i = 0; i < cases.size(); ++i) cases[i] = CodingKeys(i);
        return cases;
    }

    constexpr CodingKeys() = default;
    constexpr std::string_view rawValue() const { return fieldKeys<T>()[index_]; }
    constexpr std::string_view stringValue() const { return rawValue(); }
    constexpr std::optional<int> intValue() const { return std::nullopt; }
    std::string description() const {
        return "CodingKeys(stringValue: \"" + std::string(rawValue()) + "\", intValue: nil)";
    }

    constexpr bool operator==(const CodingKeys&) const = default;

private:
    constexpr explicit CodingKeys(std::size_t index) : index_(index) {}
    std::size_t index_ = 0;
};

}  // namespace QuorvaneRuntime

template <QuorvaneRuntime::Record T>
struct std::hash<QuorvaneRuntime::CodingKeys<T>> {
    std::size_t operator()(const QuorvaneRuntime::CodingKeys<T>& key) const noexcept {
        return std::hash<std::string_view>{}(key.rawValue());
    }
};
