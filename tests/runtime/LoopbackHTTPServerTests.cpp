// The loopback server that the network tests run against must wait for a slow client, or a
// loaded machine turns those tests red, and must still stop at once.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <string>

#include <gtest/gtest.h>

#include "loopback/HangGuard.h"
#include "loopback/LoopbackHTTPServer.h"

using namespace std::chrono_literals;

namespace {

// A plain TCP client, so that the test decides when each byte goes out.
class RawClient {
public:
    explicit RawClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient() { ::close(socket_); }

    bool connected() const { return connected_; }
    // Whether the server closed the connection within `within`.
    bool closedByServer(std::chrono::milliseconds within) const {
        pollfd descriptor{socket_, POLLIN, 0};
        return ::poll(&descriptor, 1, static_cast<int>(within.count())) > 0;
    }
    // Sends a GET and reads until the reply's body "ok" has arrived.
    std::string get(const std::string& path) {
        std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        if (::send(socket_, request.data(), request.size(), MSG_NOSIGNAL) < 0) return "send failed";
        std::string reply;
        char buffer[1024];
        while (reply.find("\r\n\r\nok") == std::string::npos) {
            auto count = ::recv(socket_, buffer, sizeof buffer, 0);
            if (count <= 0) return reply.empty() ? "closed" : reply;
            reply.append(buffer, static_cast<std::size_t>(count));
        }
        return reply;
    }

private:
    int socket_;
    bool connected_ = false;
};

void servePing(test_support::LoopbackHTTPServer& server) {
    server.handle("GET", "/ping", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("ok", "text/plain");
    });
    server.start();
}

}  // namespace

TEST(LoopbackHTTPServer, WaitsForASlowRequestAndKeepsTheConnectionAlive) {
    test_support::LoopbackHTTPServer server;
    servePing(server);

    RawClient client(server.port());
    ASSERT_TRUE(client.connected());
    // A client slowed down by a loaded machine: the connection must still be open.
    EXPECT_FALSE(client.closedByServer(300ms));
    EXPECT_EQ(client.get("/ping").substr(0, 15), "HTTP/1.1 200 OK");
    EXPECT_EQ(client.get("/ping").substr(0, 15), "HTTP/1.1 200 OK") << "the connection is kept alive";
}

TEST(LoopbackHTTPServer, StopsWithoutWaitingForAnIdleConnection) {
    test_support::LoopbackHTTPServer server;
    // Far longer than the wait below, so that only a stop that does not wait for it ends in time.
    server.server().set_keep_alive_timeout(
        std::chrono::duration_cast<std::chrono::seconds>(10 * test_support::hangGuard).count());
    servePing(server);
    RawClient client(server.port());
    ASSERT_TRUE(client.connected());
    ASSERT_EQ(client.get("/ping").substr(0, 15), "HTTP/1.1 200 OK");

    auto stopped = std::async(std::launch::async, [&] { server.stop(); });
    EXPECT_EQ(stopped.wait_for(test_support::hangGuard), std::future_status::ready);
    stopped.wait();
    EXPECT_TRUE(client.closedByServer(test_support::hangGuard));
}
