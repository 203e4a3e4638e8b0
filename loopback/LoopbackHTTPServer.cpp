#include "loopback/LoopbackHTTPServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "loopback/HangGuard.h"
#include "loopback/TestCertificateAuthority.h"

namespace test_support {

namespace {

// Shuts down (without closing: the server's threads own them) the sockets that the server on
// 127.0.0.1:`port` accepted, so that threads waiting for a further request on a kept-alive
// connection give up at once instead of after the keep-alive time-out.
void shutDownAcceptedConnections(int port) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        int descriptor = -1;
        try {
            descriptor = std::stoi(entry.path().filename().string());
        } catch (const std::exception&) { continue; }
        sockaddr_in local{};
        socklen_t length = sizeof local;
        if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &length) != 0 || local.sin_family != AF_INET ||
            ntohs(local.sin_port) != port) {
            continue;
        }
        sockaddr_in peer{};
        length = sizeof peer;
        // The listening socket has no peer; an accepted one does.
        if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &length) == 0) {
            shutdown(descriptor, SHUT_RDWR);
        }
    }
}

}  // namespace

LoopbackHTTPServer::LoopbackHTTPServer() : server_(std::make_unique<httplib::Server>()) { configureForLoopback(); }

LoopbackHTTPServer::LoopbackHTTPServer(const TestCertificateAuthority& authority)
    : server_(std::make_unique<httplib::SSLServer>(authority.serverCertificate(), authority.serverKey())),
      secure_(true) {
    configureForLoopback();
}

void LoopbackHTTPServer::configureForLoopback() {
    // A loaded machine may take a while between connecting and sending, or between two
    // requests on one connection: wait seconds for them. stop() does not wait that long.
    server_->set_keep_alive_timeout(10);
    server_->set_read_timeout(10);
    server_->set_write_timeout(10);
    // Replies go out at once, not held back until the client acknowledges their first part.
    server_->set_tcp_nodelay(true);
}

LoopbackHTTPServer::~LoopbackHTTPServer() { stop(); }

void LoopbackHTTPServer::start() {
    server_->set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        std::lock_guard lock(mutex_);
        ++arrivals_;
        return httplib::Server::HandlerResponse::Unhandled;
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("loopback server could not bind");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    auto deadline = std::chrono::steady_clock::now() + hangGuard;
    while (!server_->is_running()) {
        if (std::chrono::steady_clock::now() > deadline) { throw std::runtime_error("loopback server did not start"); }
        std::this_thread::yield();
    }
}

void LoopbackHTTPServer::handle(const std::string& method, const std::string& pattern,
                                httplib::Server::Handler handler) {
    auto recorded = [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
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
    if (!thread_.joinable()) return;
    server_->stop();
    shutDownAcceptedConnections(port_);
    thread_.join();
}

std::string LoopbackHTTPServer::baseURL() const {
    return (secure_ ? "https://localhost:" : "http://127.0.0.1:") + std::to_string(port_);
}

void LoopbackHTTPServer::record(const httplib::Request& request) {
    std::lock_guard lock(mutex_);
    requests_.push_back(
        {request.method, request.path, request.target, request.headers, request.body, request.files, request.params});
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
