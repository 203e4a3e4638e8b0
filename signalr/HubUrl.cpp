/*
 * Parses an absolute address into scheme, host, port, path and query strings using a libcurl URL
 * handle. It builds derived addresses by editing a fresh handle and sending the result back
 * through parse, so the fields of each derived address match its text. If that second parse fails,
 * the derivation returns the address unchanged. When the address names no port, the port is filled
 * in from the scheme. IPv6 brackets are removed from the stored host and added back only in
 * redacted().
 */
#include "signalr/HubUrl.h"

#include <memory>
#include <optional>

#include <curl/curl.h>

namespace QuorvaneSignalR {

namespace {

// Frees the handle on every early return from parse, as well as on the normal path.
struct UrlHandleDeleter {
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlHandleDeleter>;

// Returns nothing when curl reports an error or the part is absent. Otherwise it copies curl's
// allocation into a std::string and frees the original, so callers never hold curl memory.
std::optional<std::string> part(CURLU* handle, CURLUPart which, unsigned flags = 0) {
    char* value = nullptr;
    if (curl_url_get(handle, which, &value, flags) != CURLUE_OK || value == nullptr) { return std::nullopt; }
    std::string text(value);
    curl_free(value);
    return text;
}

HubError invalid(std::string_view why) {
    return HubError(HubError::Kind::invalidUrl, "Invalid hub address: " + std::string(why));
}

}  // namespace

std::expected<HubUrl, HubError> HubUrl::parse(std::string_view text) {
    UrlHandle handle(curl_url());
    if (!handle) { return std::unexpected(invalid("out of memory")); }
    std::string input(text);
    // CURLU_NON_SUPPORT_SCHEME makes curl accept schemes it does not itself support, such as ws
    // and wss. The scheme is then checked explicitly below.
    if (curl_url_set(handle.get(), CURLUPART_URL, input.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::unexpected(invalid("not an absolute URL"));
    }
    HubUrl url;
    url.scheme_ = part(handle.get(), CURLUPART_SCHEME).value_or("");
    // Only these four schemes pass, so isSecure() and the default port below have exactly one
    // secure and one plain case to tell apart.
    if (url.scheme_ != "http" && url.scheme_ != "https" && url.scheme_ != "ws" && url.scheme_ != "wss") {
        return std::unexpected(invalid("unsupported scheme"));
    }
    auto host = part(handle.get(), CURLUPART_HOST);
    if (!host || host->empty()) { return std::unexpected(invalid("no host")); }
    url.host_ = *host;
    // Turns "[::1]" into "::1". The size check keeps "[]" from becoming an empty host.
    if (url.host_.size() > 2 && url.host_.front() == '[' && url.host_.back() == ']') {
        url.host_ = url.host_.substr(1, url.host_.size() - 2);
    }
    url.port_ = part(handle.get(), CURLUPART_PORT).value_or(url.isSecure() ? "443" : "80");
    url.path_ = part(handle.get(), CURLUPART_PATH).value_or("/");
    url.query_ = part(handle.get(), CURLUPART_QUERY).value_or("");
    // Keeps curl's normalized form of the whole address, which later derivations edit. The
    // caller's input is used only if curl cannot produce it.
    url.text_ = part(handle.get(), CURLUPART_URL).value_or(input);
    return url;
}

// For example, path "/hub" with query "id=1" gives "/hub?id=1", and with an empty query gives
// "/hub".
std::string HubUrl::target() const { return query_.empty() ? path_ : path_ + "?" + query_; }

std::string HubUrl::redacted() const {
    bool defaultPort = (isSecure() && port_ == "443") || (!isSecure() && port_ == "80");
    bool literalV6 = host_.find(':') != std::string::npos;
    std::string host = literalV6 ? "[" + host_ + "]" : host_;
    return scheme_ + "://" + host + (defaultPort ? "" : ":" + port_) + path_;
}

HubUrl HubUrl::withScheme(std::string_view scheme) const {
    std::string text = std::string(scheme) + text_.substr(scheme_.size());
    return parse(text).value_or(*this);
}

HubUrl HubUrl::httpForm() const {
    if (scheme_ == "ws") return withScheme("http");
    if (scheme_ == "wss") return withScheme("https");
    return *this;
}

HubUrl HubUrl::webSocketForm() const {
    if (scheme_ == "http") return withScheme("ws");
    if (scheme_ == "https") return withScheme("wss");
    return *this;
}

HubUrl HubUrl::appendingPathSegment(std::string_view segment) const {
    UrlHandle handle(curl_url());
    curl_url_set(handle.get(), CURLUPART_URL, text_.c_str(), CURLU_NON_SUPPORT_SCHEME);
    std::string path = path_;
    // Adds exactly one slash between path and segment: "/hub" and "/hub/" both become
    // "/hub/negotiate".
    if (path.empty() || path.back() != '/') { path.push_back('/'); }
    path.append(segment);
    curl_url_set(handle.get(), CURLUPART_PATH, path.c_str(), 0);
    return parse(part(handle.get(), CURLUPART_URL).value_or(text_)).value_or(*this);
}

HubUrl HubUrl::appendingQuery(std::string_view key, std::string_view value) const {
    UrlHandle handle(curl_url());
    curl_url_set(handle.get(), CURLUPART_URL, text_.c_str(), CURLU_NON_SUPPORT_SCHEME);
    std::string pair = std::string(key) + "=" + std::string(value);
    // CURLU_APPENDQUERY joins the pair to any existing query with '&' instead of replacing the
    // query, and CURLU_URLENCODE percent-encodes it.
    curl_url_set(handle.get(), CURLUPART_QUERY, pair.c_str(), CURLU_APPENDQUERY | CURLU_URLENCODE);
    return parse(part(handle.get(), CURLUPART_URL).value_or(text_)).value_or(*this);
}

}  // namespace QuorvaneSignalR
