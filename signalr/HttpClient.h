#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <expected>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneSignalR {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::string> headers;  // "Name: value"
    std::string body;
    std::chrono::milliseconds timeout{120'000};
    // A reply body longer than this fails the request with `tooLarge`.
    std::size_t maximumReplyBytes = 16 * 1024 * 1024;
};

struct HttpError {
    enum class Kind { canceled, timedOut, tooLarge, failed };
    Kind kind;
    std::string message;
};

struct HttpResponse {
    long statusCode = 0;
    std::string body;
};

// A blocking HTTP client over one libcurl easy handle driven by a multi handle, reused so that
// consecutive requests share the connection; `cancel` wakes a waiting request at once.
// `perform` from one thread at a time. TLS peers are verified against the system's
// trust store; redirects are not followed, so the bearer header never reaches another host.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The error text names the failure, never the URL or a header. A header line holding a CR, an
    // LF or a NUL fails the request before anything is sent.
    std::expected<HttpResponse, HttpError> perform(const HttpRequest& request);
    // From any thread: the request in flight returns at once with an error, and so does every
    // later one.
    void cancel();

private:
    struct Handle;
    std::atomic<bool> canceled_{false};
    std::unique_ptr<Handle> handle_;
};

}  // namespace QuorvaneSignalR
