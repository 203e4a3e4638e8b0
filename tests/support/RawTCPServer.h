#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

// A TCP server on 127.0.0.1 that reads one HTTP request per connection exactly as it came
// over the wire and answers with whatever bytes the test scripts: a reply that is not HTTP,
// or no reply at all (the connection is then held open until the server stops).
class RawTCPServer {
public:
    // Given the raw request, gives the raw bytes to send back before closing, or nothing to
    // stay silent.
    using Script = std::function<std::optional<std::string>(const std::string& rawRequest)>;

    explicit RawTCPServer(Script script);
    ~RawTCPServer();
    RawTCPServer(const RawTCPServer&) = delete;
    RawTCPServer& operator=(const RawTCPServer&) = delete;

    int port() const { return port_; }
    std::string baseURL() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // Every request received so far, byte for byte.
    std::vector<std::string> rawRequests() const;

private:
    void run();
    void serve(int connection);

    Script script_;
    int listener_ = -1;
    int wakePipe_[2] = {-1, -1};
    int port_ = 0;
    std::thread thread_;
    std::vector<int> silentConnections_;
    mutable std::mutex mutex_;
    std::vector<std::string> rawRequests_;
};

}  // namespace test_support
