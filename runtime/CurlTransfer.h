#pragma once

#include <curl/curl.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/HTTPHeaderFields.h"
#include "runtime/RequestTask.h"
#include "runtime/URLAuthenticationChallenge.h"
#include "runtime/URLError.h"
#include "runtime/URLRequest.h"

namespace QuorvaneRuntime {

// Easy handles kept by one worker for its transfers: a finished transfer's handle is reset
// and handed to the next one, which saves setting up a handle and its buffers per request.
// Keeps as many idle handles as transfers ran at once (up to a bound). One thread only.
class CurlHandlePool {
public:
    CurlHandlePool() = default;
    ~CurlHandlePool();
    CurlHandlePool(const CurlHandlePool&) = delete;
    CurlHandlePool& operator=(const CurlHandlePool&) = delete;

    // An idle handle in its initial state, or a new one; null when libcurl has no memory.
    CURL* take();
    void give(CURL* handle);

private:
    static constexpr std::size_t maximumIdle = 16;
    std::vector<CURL*> idle_;
};

// The header lists a worker's transfers hand to libcurl. A client sends the same few sets of
// header fields over and over: the lists made for the last few sets are kept and shared with
// every transfer that sends the same fields, instead of being built again for each request.
// One thread only.
class CurlHeaderLists {
public:
    using List = std::shared_ptr<curl_slist>;
    List listFor(const URLRequest& request);

    // The list for `request`'s fields, made afresh.
    static List make(const URLRequest& request);

private:
    using Fields = decltype(URLRequest::allHTTPHeaderFields);
    static constexpr std::size_t maximumKept = 4;
    // Most recently used first.
    std::vector<std::pair<Fields, List>> kept_;
};

// One hop of a data task on one libcurl easy handle: exactly the request's method, headers and
// body go on the wire; libcurl adds no header of its own that would change what the request
// says. It follows no redirect and answers no challenge by itself unless given a credential.
class CurlTransfer {
public:
    struct Options {
        std::optional<std::string> certificateAuthoritiesPEM;
        // Set when this hop answers a challenge.
        std::optional<URLCredential> credential;
        URLProtectionSpace::AuthenticationMethod authenticationMethod =
            URLProtectionSpace::AuthenticationMethod::httpBasic;
    };

    // The request is shared, not copied: a body may be large. The handle comes from `pool`
    // and goes back to it when the transfer ends; without a pool it is the transfer's own.
    // The header list comes from `headerLists` when given.
    CurlTransfer(std::shared_ptr<const URLRequest> request, Options options, std::shared_ptr<Progress> progress,
                 void* owner, CurlHandlePool* pool = nullptr, CurlHeaderLists* headerLists = nullptr);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* handle() const { return easy_; }
    void* owner() const { return owner_; }
    const URLRequest& request() const { return *request_; }

    // When the transfer last sent or received anything (initially its creation).
    std::chrono::steady_clock::time_point lastActivity() const { return lastActivity_; }

    // After libcurl reported the transfer done with CURLE_OK:
    bool receivedHTTPStatusLine() const { return statusCode_ != 0; }
    std::int64_t statusCode() const { return statusCode_; }
    // The final reply's header fields; a repeated field's values joined with ", " under the
    // spelling it first came in.
    Headers takeHeaderFields() { return std::move(headerFields_); }
    // Every "WWW-Authenticate" field of the final reply, one entry per field line.
    const std::vector<std::string>& authenticateFields() const { return authenticateFields_; }
    std::vector<std::uint8_t> takeBody() { return std::move(body_); }
    // The absolute target of a redirect reply, resolved against the request's URL.
    std::optional<std::string> redirectURL() const;

    static URLError errorFor(CURLcode code, const char* detail);
    URLError error(CURLcode code) const { return errorFor(code, errorBuffer_); }

private:
    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    static size_t onBody(char* data, size_t size, size_t count, void* self);
    static int onProgress(void* self, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
                          curl_off_t uploaded);

    void configureMethodAndBody();
    void configureHeaders(CurlHeaderLists* headerLists);
    void configureCredential();
    void headerLine(std::string_view line);
    void reserveAnnouncedBody();

    // An announced length is trusted this far; a longer reply grows as it comes.
    static constexpr curl_off_t maximumReservedBody = 64 * 1024 * 1024;

    std::shared_ptr<const URLRequest> request_;
    Options options_;
    std::shared_ptr<Progress> progress_;
    void* owner_;
    CurlHandlePool* pool_;
    CURL* easy_ = nullptr;
    CurlHeaderLists::List headerList_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};

    std::chrono::steady_clock::time_point lastActivity_;
    curl_off_t lastDownloaded_ = 0;
    curl_off_t lastUploaded_ = 0;
    std::int64_t statusCode_ = 0;
    Headers headerFields_;
    std::vector<std::string> authenticateFields_;
    std::vector<std::uint8_t> body_;
};

}  // namespace QuorvaneRuntime
