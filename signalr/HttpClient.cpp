/*
 * Runs blocking HTTP requests with libcurl. One easy handle is reset and reconfigured for each
 * request, then driven through a multi handle so the loop can wait in one-second polls and check
 * the cancel flag between rounds. configure sets the method, body, headers, time-out and TLS
 * checks, appendBody caps the reply size, and perform maps libcurl outcomes to HttpError kinds.
 * HeaderList frees the header list on every return path.
 */
#include "signalr/HttpClient.h"

#include <algorithm>
#include <mutex>
#include <string>

#include <curl/curl.h>

#include "platform/foundation/HTTPHeaderValue.h"

namespace QuorvaneSignalR {

namespace {

void initialiseCurlOnce() {
    static std::once_flag once;
    // curl_global_init must run once before any handle is used and is not thread-safe, so
    // call_once guards it across every client.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct ReplyBody {
    std::string& text;
    std::size_t limit;
    bool exceeded = false;
};

size_t appendBody(char* data, size_t size, size_t count, void* target) {
    auto& body = *static_cast<ReplyBody*>(target);
    std::size_t bytes = size * count;
    // The check is written as limit minus size so the sum cannot overflow; size never exceeds
    // limit because every append is checked. For example, with limit 10 and 8 bytes held, 3 new
    // bytes fail because 3 > 2.
    if (bytes > body.limit - body.text.size()) {
        body.exceeded = true;
        // Returning CURL_WRITEFUNC_ERROR aborts the transfer, and exceeded lets perform report
        // tooLarge rather than a plain write failure.
        return CURL_WRITEFUNC_ERROR;
    }
    body.text.append(data, bytes);
    return bytes;
}

struct HeaderList {
    curl_slist* list = nullptr;
    ~HeaderList() { curl_slist_free_all(list); }
};

void configure(CURL* easy, const HttpRequest& request, curl_slist* headers, ReplyBody* body) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    if (request.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // POST always gets a body, even an empty one; other non-GET methods carry a body only when
        // one is given.
        if (request.method == "POST" || !request.body.empty()) {
            // libcurl does not copy POSTFIELDS, so request.body must outlive the transfer; it
            // does, because perform waits for the transfer to finish.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        }
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, body);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
}

}  // namespace

struct HttpClient::Handle {
    CURL* easy = nullptr;
    CURLM* multi = nullptr;
};

HttpClient::HttpClient() : handle_(std::make_unique<Handle>()) {
    initialiseCurlOnce();
    handle_->easy = curl_easy_init();
    handle_->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Either handle may be null if its init failed; perform then reports the client as
    // unavailable.
    if (handle_->easy != nullptr) { curl_easy_cleanup(handle_->easy); }
    if (handle_->multi != nullptr) { curl_multi_cleanup(handle_->multi); }
}

void HttpClient::cancel() {
    canceled_ = true;
    // curl_multi_wakeup breaks a curl_multi_poll wait, so the loop sees canceled_ without waiting
    // out its one-second time-out.
    if (handle_->multi != nullptr) { curl_multi_wakeup(handle_->multi); }
}

std::expected<HttpResponse, HttpError> HttpClient::perform(const HttpRequest& request) {
    CURL* easy = handle_->easy;
    CURLM* multi = handle_->multi;
    if (easy == nullptr || multi == nullptr) {
        return std::unexpected(HttpError{HttpError::Kind::failed, "HTTP client unavailable"});
    }
    if (canceled_) { return std::unexpected(HttpError{HttpError::Kind::canceled, "request canceled"}); }
    // libcurl writes a header line as given: a line break in it would add lines to the head.
    if (!std::ranges::all_of(request.headers, QuorvanePlatform::isSafeHTTPHeaderValue)) {
        return std::unexpected(HttpError{HttpError::Kind::failed, "a request header holds a line break or a NUL"});
    }
    // Resetting clears the previous request's options but keeps the handle's connection cache,
    // which lets consecutive requests reuse a connection.
    curl_easy_reset(easy);
    HttpResponse response;
    HeaderList headers;
    for (const auto& header : request.headers) { headers.list = curl_slist_append(headers.list, header.c_str()); }
    ReplyBody body{response.body, request.maximumReplyBytes};
    configure(easy, request, headers.list, &body);

    curl_multi_add_handle(multi, easy);
    CURLcode result = CURLE_OK;
    bool done = false;
    while (!done) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        int queued = 0;
        // Drains every queued message, but only the DONE message for this easy handle ends the
        // loop.
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy) {
                result = message->data.result;
                done = true;
            }
        }
        if (done) { break; }
        // Checked only after a round that did not finish, so a transfer that completed in the same
        // round is still returned.
        if (canceled_) {
            curl_multi_remove_handle(multi, easy);
            return std::unexpected(HttpError{HttpError::Kind::canceled, "request canceled"});
        }
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // The easy handle must leave the multi handle before the next perform can add it again.
    curl_multi_remove_handle(multi, easy);
    // Checked before the result, because an oversized body also makes libcurl report a write
    // error.
    if (body.exceeded) {
        return std::unexpected(HttpError{HttpError::Kind::tooLarge,
                                         "reply longer than " + std::to_string(request.maximumReplyBytes) + " bytes"});
    }
    if (result != CURLE_OK) {
        auto kind = result == CURLE_OPERATION_TIMEDOUT ? HttpError::Kind::timedOut : HttpError::Kind::failed;
        return std::unexpected(HttpError{kind, curl_easy_strerror(result)});
    }
    // The status is read only when the transfer succeeded; on any error it is never filled in.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
    return response;
}

}  // namespace QuorvaneSignalR
