#include "tests/support/LoopbackHTTPServer.h"

#include <chrono>
#include <stdexcept>

#include "tests/support/TestCertificateAuthority.h"

namespace test_support {

LoopbackHTTPServer::LoopbackHTTPServer() : server_(std::make_unique<httplib::Server>()) {
    configureForLoopback();
}

// The TLS server takes its certificate and key from the test authority, and secure_ switches
// baseURL to https.
LoopbackHTTPServer::LoopbackHTTPServer(const TestCertificateAuthority& authority)
    : server_(std::make_unique<httplib::SSLServer>(authority.serverCertificate(),
                                                   authority.serverKey())),
      secure_(true) {
    configureForLoopback();
}

void LoopbackHTTPServer::configureForLoopback() {
    // Stopping then never waits for a kept-alive connection; a client that sends its next
    // request right away still reuses the connection.
    server_->set_keep_alive_timeout(0);
    // Replies go out at once, not held back until the client acknowledges their first part.
    server_->set_tcp_nodelay(true);
}

LoopbackHTTPServer::~LoopbackHTTPServer() { stop(); }

void LoopbackHTTPServer::start() {
    // Returning Unhandled lets routing go on, so the count also includes requests with no matching
    // route.
    server_->set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        std::lock_guard lock(mutex_);
        ++arrivals_;
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Binding here gives the port before any thread starts; zero or less means nothing was bound.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("loopback server could not bind");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // listen_after_bind runs on the new thread, so spin, yielding, until the server reports it
    // runs, giving up after 10 seconds.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_->is_running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("loopback server did not start");
        }
        std::this_thread::yield();
    }
}

void LoopbackHTTPServer::handle(const std::string& method, const std::string& pattern,
                                httplib::Server::Handler handler) {
    // Each request is recorded before the test's handler sees it.
    auto recorded = [this, handler = std::move(handler)](const httplib::Request& request,
                                                         httplib::Response& response) {
        record(request);
        handler(request, response);
    };
    if (method == "GET") {
        server_->Get(pattern, recorded);
    } else if (method == "POST") {
        server_->Post(pattern, recorded);
    } else if (method == "PUT") {
        server_->Put(pattern, recorded);
    } else if (method == "PATCH") {
        server_->Patch(pattern, recorded);
    } else if (method == "DELETE") {
        server_->Delete(pattern, recorded);
    } else if (method == "OPTIONS") {
        server_->Options(pattern, recorded);
    } else {
        throw std::invalid_argument("no handler registration for " + method);
    }
}

void LoopbackHTTPServer::stop() {
    // Nothing to do when start never ran or an earlier stop already joined, so the destructor may
    // follow an explicit stop.
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
}

std::string LoopbackHTTPServer::baseURL() const {
    return (secure_ ? "https://localhost:" : "http://127.0.0.1:") + std::to_string(port_);
}

void LoopbackHTTPServer::record(const httplib::Request& request) {
    std::lock_guard lock(mutex_);
    // Copied under mutex_ because handlers run on server threads while the test may call
    // requests().
    requests_.push_back(
        {request.method, request.path, request.target, request.headers, request.body, request.files,
                         request.params});
}

std::vector<RecordedRequest> LoopbackHTTPServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::size_t LoopbackHTTPServer::requestCount() const {
    std::lock_guard lock(mutex_);
    return arrivals_;
}

}  // namespace test_support
