/*
 * Stores header fields and provides the ASCII helpers that the challenge reader also uses. Fields
 * live in a vector in the order first added, and both find overloads search it linearly without
 * regard to case. value returns the stored text of the match, and addValue either appends a new
 * field or folds the value into the existing one.
 */
#include "runtime/HTTPHeaderFields.h"

#include <algorithm>

namespace QuorvaneRuntime {

namespace {

// Changes only A–Z, so digits, punctuation and bytes above 127 compare exactly.
char lowerASCII(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool isTokenCharacter(char c) {
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    static constexpr std::string_view punctuation = "!#$%&'*+-.^_`|~";
    return punctuation.find(c) != std::string_view::npos;
}

}  // namespace

// Texts of different length are unequal before any character is compared. "Realm" and "realm" are
// equal.
bool equalsIgnoringASCIICase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowerASCII(x) == lowerASCII(y); });
}

bool isHTTPToken(std::string_view text) {
    // Empty text is not a token.
    return !text.empty() && std::all_of(text.begin(), text.end(), isTokenCharacter);
}

std::vector<HTTPHeaderFields::Field>::iterator HTTPHeaderFields::find(std::string_view name) {
    return std::find_if(fields_.begin(), fields_.end(),
                        [&](const Field& field) { return equalsIgnoringASCIICase(field.first, name); });
}

std::vector<HTTPHeaderFields::Field>::const_iterator HTTPHeaderFields::find(std::string_view name) const {
    return std::find_if(fields_.begin(), fields_.end(),
                        [&](const Field& field) { return equalsIgnoringASCIICase(field.first, name); });
}

std::optional<std::string> HTTPHeaderFields::value(std::string_view name) const {
    auto it = find(name);
    if (it == fields_.end()) return std::nullopt;
    return it->second;
}

void HTTPHeaderFields::addValue(std::string_view name, std::string_view value) {
    auto it = find(name);
    if (it == fields_.end()) {
        fields_.emplace_back(std::string(name), std::string(value));
    } else {
        // The name keeps the spelling it was first given. addValue("Accept","a") followed by
        // addValue("accept","b") leaves the single field "Accept" with the value "a, b".
        it->second.append(", ").append(value);
    }
}

}  // namespace QuorvaneRuntime
