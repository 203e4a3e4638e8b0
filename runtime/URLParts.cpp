/*
 * Splits absolute URLs into scheme, host, port, path and query with libcurl's URL handle, and
 * offers two text helpers: one swaps a URL's query and one percent-decodes. parsedHandle is the
 * shared gate, so parse and urlReplacingQuery both refuse any text libcurl will not accept. part
 * copies each component out of libcurl-allocated memory. isLoopback and sameOrigin work only on
 * the fields that parse filled in.
 */
#include "runtime/URLParts.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "runtime/HTTPHeaderFields.h"

namespace QuorvaneRuntime {

namespace {

struct URLHandleDeleter {
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};
using URLHandle = std::unique_ptr<CURLU, URLHandleDeleter>;

URLHandle parsedHandle(std::string_view text) {
    URLHandle handle(curl_url());
    if (!handle) return nullptr;
    std::string owned(text);
    // An embedded NUL would make c_str() end the URL early, so libcurl would parse only a prefix
    // of the text; such text is refused instead.
    if (owned.find('\0') != std::string::npos) return nullptr;
    // Keep the URL as written: no guessing of a scheme, no normalising of the path.
    if (curl_url_set(handle.get(), CURLUPART_URL, owned.c_str(), CURLU_NON_SUPPORT_SCHEME | CURLU_PATH_AS_IS) !=
        CURLUE_OK) {
        return nullptr;
    }
    return handle;
}

// A failed get and a part the URL lacks (such as no query) both come back as nullopt; the libcurl
// string is copied, then released with curl_free.
std::optional<std::string> part(CURLU* handle, CURLUPart which, unsigned flags = 0) {
    char* value = nullptr;
    if (curl_url_get(handle, which, &value, flags) != CURLUE_OK || !value) return std::nullopt;
    std::string result(value);
    curl_free(value);
    return result;
}

// Gives 0 to 15 for a hex digit of either letter case and -1 for any other character, which
// percentDecoded treats as a malformed escape.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<URLParts> URLParts::parse(std::string_view text) {
    auto handle = parsedHandle(text);
    if (!handle) return std::nullopt;
    auto scheme = part(handle.get(), CURLUPART_SCHEME);
    auto host = part(handle.get(), CURLUPART_HOST);
    if (!scheme || !host || host->empty()) return std::nullopt;
    URLParts parts;
    parts.scheme = *scheme;
    // The unsigned char cast keeps tolower defined for bytes above 127.
    for (auto& c : parts.scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    parts.host = *host;
    if (auto port = part(handle.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT)) { parts.port = std::stoll(*port); }
    parts.path = part(handle.get(), CURLUPART_PATH).value_or("/");
    parts.query = part(handle.get(), CURLUPART_QUERY);
    return parts;
}

bool URLParts::isLoopback() const {
    // IPv6 is matched with its brackets because host keeps them as libcurl reports it.
    if (equalsIgnoringASCIICase(host, "localhost") || host == "[::1]") return true;
    return host.starts_with("127.");
}

bool URLParts::sameOrigin(const URLParts& other) const {
    return scheme == other.scheme && equalsIgnoringASCIICase(host, other.host) && port == other.port;
}

std::optional<std::string> urlReplacingQuery(std::string_view url, const std::optional<std::string>& query) {
    if (!parsedHandle(url)) return std::nullopt;
    // Spliced as text: libcurl's reassembly would rewrite the escapes of the rest of the URL.
    auto fragmentStart = std::min(url.find('#'), url.size());
    auto fragment = url.substr(fragmentStart);
    auto beforeFragment = url.substr(0, fragmentStart);
    auto base = beforeFragment.substr(0, std::min(beforeFragment.find('?'), beforeFragment.size()));
    std::string result(base);
    if (query) result.append("?").append(*query);
    result.append(fragment);
    return result;
}

std::optional<std::string> percentDecoded(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            result += text[i];
            continue;
        }
        // Two characters must follow '%': for "ab%4", i is 2 and i+2 is 4, equal to the size, so
        // the text is refused.
        if (i + 2 >= text.size()) return std::nullopt;
        int high = hexValue(text[i + 1]);
        int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // "%2F" gives 2*16+15 = 47.
        result += static_cast<char>(high * 16 + low);
        // Skips the two hex digits; the loop's ++i then moves past the escape.
        i += 2;
    }
    return result;
}

}  // namespace QuorvaneRuntime
