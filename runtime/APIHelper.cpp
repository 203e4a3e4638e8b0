/*
 * Renders parameter values as text for headers, path segments and query items. textForm visits the
 * stored variant with TextForm, and lists recurse through presentElementTexts, which drops absent
 * elements. Lists have two spellings: joined gives "a,b" for headers, paths and non-exploded
 * queries, while TextForm gives "[a, b]" for nested lists and convertAnyToString.
 */
#include "runtime/APIHelper.h"

#include <algorithm>
#include <charconv>

namespace QuorvaneRuntime {
namespace {

std::string textForm(const ParameterValue& value);

// Absent elements are skipped, so a list of 1, absent, 3 gives the texts 1 and 3.
std::vector<std::string> presentElementTexts(const ParameterValue::List& list) {
    std::vector<std::string> texts;
    for (const auto& element : list) {
        if (element) texts.push_back(textForm(*element));
    }
    return texts;
}

// Comma without spaces: the texts 1 and 3 give "1,3", and no texts give an empty string.
std::string joined(const std::vector<std::string>& texts) {
    std::string result;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) result += ',';
        result += texts[i];
    }
    return result;
}

struct TextForm {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // such as "0.1".
    std::string operator()(double number) const {
        char buffer[32];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
        return std::string(buffer, result.ptr);
    }
    std::string operator()(const SharedBytes& bytes) const { return std::to_string(bytes.size()) + " bytes"; }
    std::string operator()(const FileURL& file) const { return "file://" + file.path.string(); }
    // Elements 1 and 2 give "[1, 2]".
    std::string operator()(const ParameterValue::List& list) const {
        auto texts = presentElementTexts(list);
        std::string result = "[";
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (i > 0) result += ", ";
            result += texts[i];
        }
        return result + "]";
    }
};

std::string textForm(const ParameterValue& value) { return std::visit(TextForm{}, value.storage()); }

// No items gives none. The sort is stable and compares names only, so the items of an exploded
// list keep their list order.
std::optional<std::vector<URLQueryItem>> sortedOrNone(std::vector<URLQueryItem> items) {
    if (items.empty()) return std::nullopt;
    std::stable_sort(items.begin(), items.end(),
                     [](const URLQueryItem& a, const URLQueryItem& b) { return a.name < b.name; });
    return items;
}

// For tags = [a, b], exploding gives tags=a and tags=b, and not exploding gives tags=a,b. A list
// with no present elements gives no item when exploded and one empty text otherwise.
void appendItems(std::vector<URLQueryItem>& items, const std::string& name, const ParameterValue& value,
                 bool isExplode) {
    const auto* list = value.get<ParameterValue::List>();
    if (!list) {
        items.push_back({name, textForm(value)});
        return;
    }
    auto texts = presentElementTexts(*list);
    if (!isExplode) {
        items.push_back({name, joined(texts)});
        return;
    }
    for (auto& text : texts) items.push_back({name, std::move(text)});
}

}  // namespace

// None results whether the source was empty or held only absent values.
std::optional<Parameters> APIHelper::rejectNil(const OptionalParameters& source) {
    Parameters result;
    for (const auto& [key, value] : source) {
        if (value) result.emplace(key, *value);
    }
    if (result.empty()) return std::nullopt;
    return result;
}

// No present entry gives an empty map rather than none; a list with only absent elements still
// yields its key with an empty text.
Headers APIHelper::rejectNilHeaders(const OptionalParameters& source) {
    Headers result;
    for (const auto& [key, value] : source) {
        if (!value) continue;
        if (const auto* list = value->get<ParameterValue::List>()) {
            result[key] = joined(presentElementTexts(*list));
        } else {
            result[key] = textForm(*value);
        }
    }
    return result;
}

// An empty map stays an empty map and does not become none.
std::optional<Parameters> APIHelper::convertBoolToString(const std::optional<Parameters>& source) {
    if (!source) return std::nullopt;
    Parameters result;
    for (const auto& [key, value] : *source) {
        if (const auto* flag = value.get<bool>()) {
            result.emplace(key, std::string(*flag ? "true" : "false"));
        } else {
            result.emplace(key, value);
        }
    }
    return result;
}

// A list yields the bracketed form here, not the comma join.
std::optional<std::string> APIHelper::convertAnyToString(const std::optional<ParameterValue>& value) {
    if (!value) return std::nullopt;
    return textForm(*value);
}

// Scalars, flags included, are returned unconverted.
ParameterValue APIHelper::mapValueToPathItem(const ParameterValue& source) {
    if (const auto* list = source.get<ParameterValue::List>()) return joined(presentElementTexts(*list));
    return source;
}

std::optional<std::vector<URLQueryItem>> APIHelper::mapValuesToQueryItems(
    const std::map<std::string, QueryParameter>& source) {
    std::vector<URLQueryItem> items;
    for (const auto& [name, parameter] : source) {
        if (parameter.wrappedValue) appendItems(items, name, *parameter.wrappedValue, parameter.isExplode);
    }
    return sortedOrNone(std::move(items));
}

std::optional<std::vector<URLQueryItem>> APIHelper::mapValuesToQueryItems(const OptionalParameters& source) {
    std::vector<URLQueryItem> items;
    for (const auto& [name, value] : source) {
        // These entries carry no flag, so every list is exploded.
        if (value) appendItems(items, name, *value, true);
    }
    return sortedOrNone(std::move(items));
}

}  // namespace QuorvaneRuntime
