/*
 * Orders header names without regard to ASCII letter case, and reads and replaces a request's
 * header fields through that ordering.
 */
#include "runtime/URLRequest.h"

#include <algorithm>

namespace QuorvaneRuntime {

// Only A to Z are folded, so "Content-Type" and "content-type" are equivalent keys; other bytes
// compare as plain char values.
bool CaseInsensitiveLess::operator()(std::string_view left, std::string_view right) const {
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(a) < lower(b);
    });
}

// The transparent comparator lets find take the string_view without building a std::string.
std::optional<std::string> URLRequest::value(std::string_view headerField) const {
    auto found = allHTTPHeaderFields.find(headerField);
    if (found == allHTTPHeaderFields.end()) return std::nullopt;
    return found->second;
}

void URLRequest::setValue(std::string value, std::string_view headerField) {
    auto found = allHTTPHeaderFields.find(headerField);
    // Erasing first lets the new spelling of the name win: after "Accept", setValue("x", "accept")
    // leaves the key "accept", whereas emplace alone would keep the old entry and drop the new
    // value.
    if (found != allHTTPHeaderFields.end()) allHTTPHeaderFields.erase(found);
    allHTTPHeaderFields.emplace(std::string(headerField), std::move(value));
}

}  // namespace QuorvaneRuntime
