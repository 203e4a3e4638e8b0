/*
 * Serves raw TCP on a loopback port the system picks, on one background thread that handles
 * connections one after another. Each accepted connection has one request read and recorded, then
 * the script's reply is sent and the socket closed, or the socket is kept in silentConnections_.
 * The destructor writes to the wake pipe to end the loop, joins the thread, then closes held
 * sockets.
 */
#include "tests/support/RawTCPServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace test_support {

namespace {

// A client that stalls longer than this ends the read with whatever bytes arrived.
constexpr int readTimeoutMilliseconds = 10'000;

std::string lowerCased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::size_t contentLength(const std::string& head) {
    auto lower = lowerCased(head);
    auto at = lower.find("\r\ncontent-length:");
    if (at == std::string::npos) return 0;
    // 17 is the length of the searched text; stoul skips the space after the colon.
    return std::stoul(lower.substr(at + 17));
}

// Reads the request head and as many body bytes as its Content-Length names.
std::string readRequest(int connection) {
    std::string data;
    char buffer[16 * 1024];
    std::size_t wanted = std::string::npos;
    while (data.size() < wanted) {
        pollfd descriptor{connection, POLLIN, 0};
        if (poll(&descriptor, 1, readTimeoutMilliseconds) <= 0) break;
        auto count = recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0) break;
        data.append(buffer, static_cast<std::size_t>(count));
        if (wanted == std::string::npos) {
            auto end = data.find("\r\n\r\n");
            // Keeping the head through its last header's CRLF lets the search match that header
            // too. With the blank line at 40 and Content-Length 5, wanted is 40 + 4 + 5 = 49
            // bytes.
            if (end != std::string::npos) wanted = end + 4 + contentLength(data.substr(0, end + 2));
        }
    }
    return data;
}

}  // namespace

RawTCPServer::RawTCPServer(Script script) : script_(std::move(script)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0 || pipe(wakePipe_) != 0) throw std::runtime_error("raw server: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Port 0 from the zeroed address lets the system pick a free port, which getsockname reads
    // back.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 16) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("raw server: cannot listen");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { run(); });
}

RawTCPServer::~RawTCPServer() {
    char wake = 1;
    (void)!write(wakePipe_[1], &wake, 1);
    thread_.join();
    for (int connection : silentConnections_) close(connection);
    close(listener_);
    close(wakePipe_[0]);
    close(wakePipe_[1]);
}

void RawTCPServer::run() {
    while (true) {
        pollfd descriptors[2] = {{listener_, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
        if (poll(descriptors, 2, -1) < 0) continue;
        // The wake pipe is checked first, so shutdown wins over a waiting connection.
        if (descriptors[1].revents) return;
        if (descriptors[0].revents & POLLIN) {
            int connection = accept(listener_, nullptr, nullptr);
            if (connection >= 0) serve(connection);
        }
    }
}

void RawTCPServer::serve(int connection) {
    auto request = readRequest(connection);
    {
        std::lock_guard lock(mutex_);
        rawRequests_.push_back(request);
    }
    auto reply = script_(request);
    if (!reply) {
        // Held until the destructor; only the server thread touches this list before that join.
        silentConnections_.push_back(connection);
        return;
    }
    std::size_t sent = 0;
    while (sent < reply->size()) {
        // MSG_NOSIGNAL turns a vanished peer into an error instead of SIGPIPE.
        auto count = send(connection, reply->data() + sent, reply->size() - sent, MSG_NOSIGNAL);
        if (count <= 0) break;
        sent += static_cast<std::size_t>(count);
    }
    shutdown(connection, SHUT_WR);
    close(connection);
}

std::vector<std::string> RawTCPServer::rawRequests() const {
    std::lock_guard lock(mutex_);
    return rawRequests_;
}

}  // namespace test_support
