/*
 * Checks that HubConnection refuses a TLS server with an untrusted certificate, both on the https
 * negotiate path and on the direct wss path. UntrustedTlsServer runs an asio accept loop on its
 * own thread and counts server handshakes that completed. FailureWaiter stores the latest delegate
 * outcome and lets the test block until one arrives. For each path the test starts a connection,
 * expects the outcome text to mention a certificate, and finally expects zero completed
 * handshakes.
 */
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>

#include "loopback/HangGuard.h"
#include "loopback/TestCertificateAuthority.h"
#include "platform/dispatch/DispatchQueue.h"
#include "signalr/HubConnection.h"

namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

// A TLS server on 127.0.0.1 whose certificate comes from an authority nobody trusts. It only
// shakes hands, and counts the handshakes that succeeded.
class UntrustedTlsServer {
public:
    // Binding port 0 lets the system pick a free port, which port() reads back.
    UntrustedTlsServer()
        : tls_(asio::ssl::context::tls_server), acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}) {
        // The authority's certificate and key are loaded into the OpenSSL context before the first
        // accept is queued.
        SSL_CTX_use_certificate(tls_.native_handle(), authority_.serverCertificate());
        SSL_CTX_use_PrivateKey(tls_.native_handle(), authority_.serverKey());
        // Queuing the accept before the thread starts gives run pending work, so it does not
        // return at once.
        accept();
        thread_ = std::thread([this] { io_.run(); });
    }
    ~UntrustedTlsServer() {
        // stop makes run return, so join does not wait on a loop that still has an accept pending.
        io_.stop();
        thread_.join();
    }
    std::uint16_t port() const { return acceptor_.local_endpoint().port(); }
    int completedHandshakes() const { return completed_; }

private:
    void accept() {
        acceptor_.async_accept([this](boost::system::error_code error, tcp::socket socket) {
            if (error) return;
            // The handshake handler captures the shared_ptr, which keeps the stream alive until
            // the handshake ends.
            auto stream = std::make_shared<asio::ssl::stream<tcp::socket>>(std::move(socket), tls_);
            stream->async_handshake(asio::ssl::stream_base::server, [this, stream](boost::system::error_code failed) {
                // The test expects this never to run, because the client should abort each
                // handshake.
                if (!failed) ++completed_;
            });
            // Re-arming the accept serves each later connection; an accept error ends the loop.
            accept();
        });
    }

    test_support::TestCertificateAuthority authority_;
    asio::io_context io_;
    asio::ssl::context tls_;
    tcp::acceptor acceptor_;
    // This is atomic because the io thread increments it while the test thread reads it.
    std::atomic<int> completed_{0};
    std::thread thread_;
};

class FailureWaiter : public QuorvaneSignalR::HubConnectionDelegate {
public:
    void connectionDidOpen(QuorvaneSignalR::HubConnection&) override { record("opened"); }
    void connectionDidFailToOpen(QuorvaneSignalR::HubConnection&, const QuorvaneSignalR::HubError& error) override {
        record(error.description());
    }
    void connectionDidClose(QuorvaneSignalR::HubConnection&, const std::optional<QuorvaneSignalR::HubError>&) override {
        record("closed");
    }
    std::optional<std::string> wait() {
        std::unique_lock lock(mutex_);
        // The wait lasts at most hangGuard; an empty result means no delegate callback arrived.
        changed_.wait_for(lock, test_support::hangGuard, [this] { return outcome_.has_value(); });
        return outcome_;
    }

private:
    void record(std::string outcome) {
        std::lock_guard lock(mutex_);
        outcome_ = std::move(outcome);
        changed_.notify_all();
    }
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::string> outcome_;
};

// Certificate checks stay on for both roads into the hub: negotiate over https (libcurl) and
// the WebSocket over wss (Beast), also when the address is a bare IP.
TEST(TlsVerification, UntrustedCertificatesAreRefused) {
    UntrustedTlsServer server;
    // With true the client goes straight to the wss upgrade; with false it first calls https
    // negotiate.
    for (bool skipNegotiation : {false, true}) {
        SCOPED_TRACE(skipNegotiation ? "wss upgrade" : "https negotiate");
        auto waiter = std::make_shared<FailureWaiter>();
        QuorvaneSignalR::HubConnectionOptions options;
        options.url = "wss://127.0.0.1:" + std::to_string(server.port()) + "/hubs/customer";
        options.accessTokenProvider = [] { return std::string("token"); };
        options.callbackQueue = QuorvanePlatform::DispatchQueue::makeSerial("test.tls");
        options.delegate = waiter;
        options.skipNegotiation = skipNegotiation;
        options.minimumLogLevel = QuorvaneSignalR::LogLevel::none;
        auto connection = QuorvaneSignalR::HubConnection::make(options);
        ASSERT_TRUE(connection.has_value());
        (*connection)->start();
        auto outcome = waiter->wait();
        ASSERT_TRUE(outcome.has_value());
        EXPECT_NE(outcome->find("certificate"), std::string::npos) << *outcome;
    }
    // Zero completed handshakes shows that each client aborted during the handshake instead of
    // failing afterwards.
    EXPECT_EQ(server.completedHandshakes(), 0);
}

}  // namespace
