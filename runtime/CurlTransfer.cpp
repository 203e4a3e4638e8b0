/*
 * Runs one HTTP request on a libcurl easy handle. The constructor takes a handle from the pool, or
 * makes one, and sets the fixed protocol, TLS and callback options. It then sets the method and
 * body, the header list and the credential, in that order. While libcurl runs the transfer it
 * calls `onHeader`, `onBody` and `onProgress` with the transfer as user data; these record
 * activity, start over at each status line and collect fields and body. Afterwards the caller
 * reads status, fields, body and redirect target, or maps a failing `CURLcode` through `errorFor`.
 */
#include "runtime/CurlTransfer.h"

#include <algorithm>
#include <charconv>

namespace QuorvaneRuntime {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Header lines are short and mostly untrimmed: a plain scan from both ends.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// `substr` clamps to the text's length, so a text shorter than the prefix compares unequal rather
// than failing.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Adds a reply field; a repeated one (whatever its letter case) is joined to the first.
void addField(Headers& fields, std::string_view name, std::string_view value) {
    // The scan compares names ignoring ASCII case, so `content-type: b` after `Content-Type: a`
    // leaves one field `Content-Type` holding "a, b".
    for (auto& [existing, joined] : fields) {
        if (equalsIgnoringASCIICase(existing, name)) {
            joined.append(", ").append(value);
            return;
        }
    }
    fields.emplace(name, value);
}

}  // namespace

// Finds a kept list whose whole field set equals the request's and moves it to the front. For kept
// A, B, C, D, a hit on C gives C, A, B, D. On a miss it builds a new list, drops the back entry
// once four are held, and puts the new list first. Callers hold their own shared reference, so an
// evicted list stays alive while a transfer still uses it.
CurlHeaderLists::List CurlHeaderLists::listFor(const URLRequest& request) {
    const auto& fields = request.allHTTPHeaderFields;
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
        if (it->first != fields) continue;
        std::rotate(kept_.begin(), it, it + 1);
        return kept_.front().second;
    }
    auto list = make(request);
    if (kept_.size() >= maximumKept) kept_.pop_back();
    kept_.emplace(kept_.begin(), fields, list);
    return list;
}

// Builds the list line by line; the returned pointer owns it and frees it with
// `curl_slist_free_all`.
CurlHeaderLists::List CurlHeaderLists::make(const URLRequest& request) {
    curl_slist* head = nullptr;
    bool failed = false;
    auto append = [&](const std::string& line) {
        if (failed) return;
        // A null return means the append failed while the existing list stays intact under `head`;
        // later appends are then skipped and everything is freed below.
        curl_slist* next = curl_slist_append(head, line.c_str());
        if (!next) {
            failed = true;
            return;
        }
        head = next;
    };
    for (const auto& [name, value] : request.allHTTPHeaderFields) {
        // "Name;" is libcurl's spelling of a field with an empty value; "Name:" would drop it.
        append(value.empty() ? name + ";" : name + ": " + value);
    }
    // Without these, libcurl would add fields of its own that the request does not carry.
    for (const char* name : {"Expect", "Accept", "Content-Type"}) {
        if (!request.value(name)) append(std::string(name) + ":");
    }
    if (failed) {
        curl_slist_free_all(head);
        // Allocation failure is reported the way a failed `new` would be, with no partial list
        // handed out.
        throw std::bad_alloc();
    }
    return List(head, &curl_slist_free_all);
}

CurlHandlePool::~CurlHandlePool() {
    // Only idle handles are freed here; a handle held by a live transfer is that transfer's to
    // return.
    for (CURL* handle : idle_) curl_easy_cleanup(handle);
}

CURL* CurlHandlePool::take() {
    if (idle_.empty()) return curl_easy_init();
    // Last in, first out: the handle given back most recently is reused first.
    CURL* handle = idle_.back();
    idle_.pop_back();
    return handle;
}

void CurlHandlePool::give(CURL* handle) {
    // Past 16 idle handles a returned one is destroyed instead of kept.
    if (idle_.size() >= maximumIdle) {
        curl_easy_cleanup(handle);
        return;
    }
    // Back to the options of a new handle; its connections stay with the multi handle.
    curl_easy_reset(handle);
    idle_.push_back(handle);
}

CurlTransfer::CurlTransfer(std::shared_ptr<const URLRequest> request, Options options,
                           std::shared_ptr<Progress> progress, void* owner, CurlHandlePool* pool,
                           CurlHeaderLists* headerLists)
    : request_(std::move(request)),
      options_(std::move(options)),
      progress_(std::move(progress)),
      owner_(owner),
      pool_(pool),
      easy_(pool ? pool->take() : curl_easy_init()),
      lastActivity_(std::chrono::steady_clock::now()) {
    // Without a handle nothing below could be configured, so construction fails.
    if (!easy_) throw std::bad_alloc();
    // Lets code that holds only the easy handle get back to this transfer.
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_URL, request_->url.c_str());
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // libcurl writes its detail message into this member; `error()` passes it on to `errorFor`.
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
    // Only plain and secure HTTP, never another scheme, and no redirect taken behind our back.
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    if (options_.certificateAuthoritiesPEM) {
        // With `CURL_BLOB_COPY`, libcurl keeps its own copy, so the local `blob` may go out of
        // scope after the call.
        curl_blob blob{options_.certificateAuthoritiesPEM->data(), options_.certificateAuthoritiesPEM->size(),
                       CURL_BLOB_COPY};
        curl_easy_setopt(easy_, CURLOPT_CAINFO_BLOB, &blob);
    }
    // A reply without a status line is delivered as what it is, not HTTP, instead of failing.
    curl_easy_setopt(easy_, CURLOPT_HTTP09_ALLOWED, 1L);
    // The interval's count is passed as milliseconds and limits only the connect phase. A zero or
    // negative count becomes 1 ms, because a zero would leave libcurl's default in place.
    auto timeout = static_cast<long>(request_->timeoutInterval.count());
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, timeout > 0 ? timeout : 1L);

    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::onProgress);
    curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);
    // The progress callback is called only when this is 0.
    curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);

    // Method and body come first, then the header list, then the credential.
    configureMethodAndBody();
    configureHeaders(headerLists);
    configureCredential();
}

CurlTransfer::~CurlTransfer() {
    // The handle lets go of the header list before the list may be freed.
    if (pool_) {
        pool_->give(easy_);
    } else {
        curl_easy_cleanup(easy_);
    }
}

// GET and HEAD use libcurl's own switches. Any other method is sent under its own name through
// `CUSTOMREQUEST`. POST, or any method that carries a body, gets the body with an explicit size,
// so bytes after a zero byte are still sent. An absent or empty body points at a static empty
// array with size 0, so libcurl sends an empty body. For example, PUT with a body gets both
// settings, and DELETE without a body gets only the name.
void CurlTransfer::configureMethodAndBody() {
    const std::string& method = request_->httpMethod;
    if (method == "GET") {
        curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
        return;
    }
    if (method == "HEAD") {
        curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
        return;
    }
    if (method != "POST") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, method.c_str());
    if (method == "POST" || request_->httpBody) {
        static const char empty[] = "";
        const auto* data = request_->httpBody && !request_->httpBody->empty()
                               ? reinterpret_cast<const char*>(request_->httpBody->data())
                               : empty;
        auto size = static_cast<curl_off_t>(request_->httpBody ? request_->httpBody->size() : 0);
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, size);
        // libcurl does not copy `POSTFIELDS`; the bytes stay valid because `request_` holds the
        // request for the whole transfer.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, data);
    }
}

void CurlTransfer::configureHeaders(CurlHeaderLists* headerLists) {
    // Stored in a member so the list lives as long as the handle points at it.
    headerList_ = headerLists ? headerLists->listFor(*request_) : CurlHeaderLists::make(*request_);
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_.get());
}

void CurlTransfer::configureCredential() {
    if (!options_.credential) return;
    // Any method other than digest falls back to basic.
    bool digest = options_.authenticationMethod == URLProtectionSpace::AuthenticationMethod::httpDigest;
    curl_easy_setopt(easy_, CURLOPT_HTTPAUTH, digest ? CURLAUTH_DIGEST : CURLAUTH_BASIC);
    curl_easy_setopt(easy_, CURLOPT_USERNAME, options_.credential->user.c_str());
    curl_easy_setopt(easy_, CURLOPT_PASSWORD, options_.credential->password.c_str());
}

// libcurl passes one header line per call, line end included. Returning the full byte count
// accepts it; any other count would abort the transfer.
size_t CurlTransfer::onHeader(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    transfer->lastActivity_ = std::chrono::steady_clock::now();
    transfer->headerLine(std::string_view(data, size * count));
    return size * count;
}

// A status line such as "HTTP/1.1 401 Unauthorized" drops everything gathered so far and parses
// the three characters after the first space, giving 401. If those characters are not all digits,
// the code stays 0 and `receivedHTTPStatusLine()` is false. The blank line that ends the header
// block has no colon and is skipped.
void CurlTransfer::headerLine(std::string_view line) {
    if (startsWith(line, "HTTP/")) {
        // A new reply begins (after an interim 100, or a challenge libcurl answered itself):
        // only the last one counts.
        headerFields_ = {};
        authenticateFields_.clear();
        body_.clear();
        statusCode_ = 0;
        auto space = line.find(' ');
        if (space != std::string_view::npos) {
            auto code = trimmed(line.substr(space + 1)).substr(0, 3);
            std::int64_t value = 0;
            auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
            if (error == std::errc() && end == code.data() + code.size()) statusCode_ = value;
        }
        return;
    }
    auto colon = line.find(':');
    if (colon == std::string_view::npos) return;
    auto name = trimmed(line.substr(0, colon));
    auto value = trimmed(line.substr(colon + 1));
    if (name.empty()) return;
    addField(headerFields_, name, value);
    // Each challenge line is also kept whole, because a challenge's own parameters are
    // comma-separated and the joined value could not be split back into challenges.
    if (equalsIgnoringASCIICase(name, "WWW-Authenticate")) authenticateFields_.emplace_back(value);
}

size_t CurlTransfer::onBody(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    transfer->lastActivity_ = std::chrono::steady_clock::now();
    auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
    // Zero capacity marks the first chunk of the transfer. `clear()` at a new status line keeps
    // capacity, so a later reply on the same transfer does not reserve again.
    if (transfer->body_.capacity() == 0) transfer->reserveAnnouncedBody();
    transfer->body_.insert(transfer->body_.end(), bytes, bytes + size * count);
    return size * count;
}

// Room for the whole reply at once when its length is announced: growing by doubling would
// copy a large reply several times over into fresh pages.
void CurlTransfer::reserveAnnouncedBody() {
    curl_off_t length = -1;
    if (curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK) return;
    // An unknown length comes back as -1 and an empty one as 0; neither reserves. An announced 100
    // MiB reserves only the 64 MiB cap.
    if (length <= 0) return;
    body_.reserve(static_cast<std::size_t>(std::min<curl_off_t>(length, maximumReservedBody)));
}

int CurlTransfer::onProgress(void* self, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t,
                             curl_off_t uploaded) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    // libcurl also calls this when nothing moved; only a change in the counters counts as
    // activity.
    if (downloaded != transfer->lastDownloaded_ || uploaded != transfer->lastUploaded_) {
        transfer->lastDownloaded_ = downloaded;
        transfer->lastUploaded_ = uploaded;
        transfer->lastActivity_ = std::chrono::steady_clock::now();
    }
    if (transfer->progress_) {
        // A total of 0 or less means the length is unknown and is reported as -1.
        transfer->progress_->setTotalUnitCount(downloadTotal > 0 ? downloadTotal : -1);
        transfer->progress_->setCompletedUnitCount(downloaded);
    }
    // Returning 0 lets the transfer go on.
    return 0;
}

std::optional<std::string> CurlTransfer::redirectURL() const {
    char* url = nullptr;
    // With redirects not followed, libcurl still reports the target of a redirect reply; null
    // means there is none. The text is copied because the pointer belongs to the handle.
    if (curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &url) != CURLE_OK || !url) { return std::nullopt; }
    return std::string(url);
}

// Codes without a case here map to `unknown`. The description is libcurl's text for the code,
// followed by ": " and the detail when the buffer is not empty.
URLError CurlTransfer::errorFor(CURLcode code, const char* detail) {
    using Code = URLError::Code;
    Code mapped = Code::unknown;
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT: mapped = Code::timedOut; break;
    case CURLE_UNSUPPORTED_PROTOCOL: mapped = Code::unsupportedURL; break;
    case CURLE_URL_MALFORMAT: mapped = Code::badURL; break;
    case CURLE_COULDNT_RESOLVE_HOST: mapped = Code::cannotFindHost; break;
    case CURLE_COULDNT_CONNECT: mapped = Code::cannotConnectToHost; break;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE: mapped = Code::networkConnectionLost; break;
    case CURLE_WEIRD_SERVER_REPLY: mapped = Code::badServerResponse; break;
    case CURLE_PEER_FAILED_VERIFICATION: mapped = Code::serverCertificateUntrusted; break;
    case CURLE_SSL_CONNECT_ERROR: mapped = Code::secureConnectionFailed; break;
    default: break;
    }
    std::string description = curl_easy_strerror(code);
    if (detail && *detail) description.append(": ").append(detail);
    return URLError{mapped, std::move(description)};
}

}  // namespace QuorvaneRuntime
