#pragma once

#include <httplib.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

class TestCertificateAuthority;

// What a loopback server received, recorded before its handler ran.
struct RecordedRequest {
    std::string method;
    std::string path;    // decoded path, as the server routes it
    std::string target;  // the request target as sent: path and query, still encoded
    httplib::Headers headers;
    std::string body;  // empty for multipart bodies, which the server parses into `files`
    httplib::MultipartFormDataMap files;
    httplib::Params params;  // the query, decoded

    bool hasHeader(const std::string& name) const { return headers.count(name) > 0; }
};

// A cpp-httplib server on 127.0.0.1 and a free port, plain or with TLS. Register handlers
// with handle() (recorded) or on server() (not recorded) before start(); the destructor stops
// it. Every request that arrives is counted, whether a handler takes it or not.
class LoopbackHTTPServer {
public:
    LoopbackHTTPServer();
    // TLS with a certificate that `authority` issued for localhost and 127.0.0.1.
    explicit LoopbackHTTPServer(const TestCertificateAuthority& authority);
    ~LoopbackHTTPServer();
    LoopbackHTTPServer(const LoopbackHTTPServer&) = delete;
    LoopbackHTTPServer& operator=(const LoopbackHTTPServer&) = delete;

    httplib::Server& server() { return *server_; }
    // Registers a handler for a method ("GET", "POST", ...) and a path pattern that records
    // each request, body included, before it runs.
    void handle(const std::string& method, const std::string& pattern, httplib::Server::Handler handler);
    void start();
    void stop();

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" or "https://localhost:<port>".
    std::string baseURL() const;

    std::vector<RecordedRequest> requests() const;
    std::size_t requestCount() const;

private:
    void record(const httplib::Request& request);
    void configureForLoopback();
    std::size_t arrivals_ = 0;

    std::unique_ptr<httplib::Server> server_;
    bool secure_ = false;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<RecordedRequest> requests_;
};

}  // namespace test_support
