/*
 * Loads named JSON templates from the SDK bundle, rejects any whose bytes are not UTF-8, and fills
 * their placeholders by literal text replacement. metaEvent fills in the width, height and
 * timestamp, and frameEvent fills in the timestamp and the base64 JPEG. In frameEvent the
 * timestamp is replaced before the large base64 text is inserted, so that search scans only the
 * template.
 */
#include "QuorvaneSDK/Network/ReplayTemplate.h"

#include <charconv>

#include "platform/foundation/Base64.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"

namespace QuorvaneSDK {
namespace {

// Checks only the lead-byte class and the continuation bytes: 0xC3 0xA9 passes as one two-byte
// character, while 0xC3 followed by 'A' fails.
bool isValidUTF8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The tests match 110xxxxx, 1110xxxx and 11110xxx lead bytes; a stray continuation byte
        // (10xxxxxx) gets length 0 and fails.
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        // A sequence cut off at the end of the text also fails.
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

std::optional<std::string> ReplayTemplate::load(std::string_view name) {
    auto bytes = QuorvanePlatform::Bundle::sdk().resource(name, "json");
    if (!bytes) {
        QLOG_ERROR("Session-replay template {}.json is missing", name);
        return std::nullopt;
    }
    std::string text(bytes->begin(), bytes->end());
    if (!isValidUTF8(text)) {
        QLOG_ERROR("Session-replay template {}.json is not UTF-8 text", name);
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> ReplayTemplate::metaEvent(QuorvanePlatform::Size size, std::int64_t timestampMillis) {
    auto text = load(meta);
    if (!text) return std::nullopt;
    replaceAll(*text, "WIDTH_REPLACE", formatPoints(size.width));
    replaceAll(*text, "HEIGHT_REPLACE", formatPoints(size.height));
    replaceAll(*text, timestampPlaceholder, std::to_string(timestampMillis));
    return text;
}

std::optional<std::string> ReplayTemplate::frameEvent(std::string_view templateName,
                                                      std::span<const std::uint8_t> jpegData,
                                                      std::int64_t timestampMillis) {
    auto text = load(templateName);
    if (!text) return std::nullopt;
    replaceAll(*text, timestampPlaceholder, std::to_string(timestampMillis));
    replaceAll(*text, jpegPlaceholder, QuorvanePlatform::base64Encode(jpegData));
    return text;
}

std::string ReplayTemplate::formatPoints(double points) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, points);
    // If std::to_chars fails, the text is empty and becomes ".0".
    std::string text(buffer, error == std::errc{} ? end : buffer);
    // For example, "390" becomes "390.0", while "1e+20", "inf" and "nan" stay as they are.
    if (text.find_first_of(".eEn") == std::string::npos) text += ".0";  // "n": inf and nan
    return text;
}

void ReplayTemplate::replaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    // An empty placeholder would be found again at the same position forever, so it is refused.
    if (placeholder.empty()) return;
    std::string result;
    result.reserve(text.size() + value.size());
    std::size_t from = 0;
    // The search resumes after each replaced occurrence in the original text, so a value that
    // contains the placeholder is never replaced again; for example, "a X b X" with "X" replaced
    // by "1" gives "a 1 b 1".
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, from)) {
        result.append(text, from, at - from);
        result.append(value);
        from = at + placeholder.size();
    }
    // When nothing matched, the text is left untouched.
    if (from == 0) return;
    result.append(text, from);
    text = std::move(result);
}

}  // namespace QuorvaneSDK
