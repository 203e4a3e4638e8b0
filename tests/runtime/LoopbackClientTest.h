#pragma once

// A client's operations end to end against a loopback HTTP server on the client's own
// transport: the fixture points the client (its API settings class) at the server and puts the
// settings back after; await() runs one completion form and waits for its result.

#include <gtest/gtest.h>

#include <chrono>
#include <expected>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "loopback/HangGuard.h"
#include "loopback/LoopbackHTTPServer.h"
#include "platform/dispatch/DispatchQueue.h"
#include "runtime/ErrorResponse.h"
#include "runtime/URLRequest.h"

namespace loopback_client {

template <typename T>
struct Outcome {
    std::expected<T, QuorvaneRuntime::ErrorResponse> result;
    bool ranOnTheQueue = false;
};

// Calls `start(queue, completion)` and waits, with a generous bound, for the completion.
template <typename T, typename Start>
Outcome<T> await(const std::shared_ptr<QuorvanePlatform::DispatchQueue>& queue, Start start) {
    auto promise = std::make_shared<std::promise<Outcome<T>>>();
    auto future = promise->get_future();
    start(queue, [promise, queue](const std::expected<T, QuorvaneRuntime::ErrorResponse>& result) {
        promise->set_value(Outcome<T>{result, queue->isCurrent()});
    });
    if (future.wait_for(test_support::hangGuard) != std::future_status::ready) {
        ADD_FAILURE() << "the completion did not run within " << test_support::hangGuard.count() << " s";
        return Outcome<T>{std::unexpected(QuorvaneRuntime::ErrorResponse{}), false};
    }
    return future.get();
}

inline std::string header(const test_support::RecordedRequest& request, const std::string& name) {
    auto found = request.headers.find(name);
    return found == request.headers.end() ? "<none>" : found->second;
}

template <typename ClientAPI>
class LoopbackClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedBasePath_ = ClientAPI::basePath();
        savedHeaders_ = ClientAPI::customHeaders();
    }
    void TearDown() override {
        server.stop();
        ClientAPI::setBasePath(savedBasePath_);
        ClientAPI::setCustomHeaders(savedHeaders_);
    }

    // Starts the server and points the client at `server/<basePathSegment>` with these headers,
    // as the SDK does.
    void startServer(const std::string& basePathSegment, QuorvaneRuntime::Headers headers) {
        server.start();
        ClientAPI::setBasePath(server.baseURL() + basePathSegment);
        ClientAPI::setCustomHeaders(std::move(headers));
    }
    void answer(const std::string& method, const std::string& path, int status, std::string body = "") {
        server.handle(method, path, [status, body](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            if (!body.empty()) response.set_content(body, "application/json");
        });
    }
    test_support::RecordedRequest onlyRequestTo(const std::string& path) {
        std::vector<test_support::RecordedRequest> matching;
        for (const auto& request : server.requests()) {
            if (request.path == path) matching.push_back(request);
        }
        EXPECT_EQ(matching.size(), 1u) << path;
        return matching.empty() ? test_support::RecordedRequest{} : matching.front();
    }

    test_support::LoopbackHTTPServer server;
    const std::shared_ptr<QuorvanePlatform::DispatchQueue> queue =
        QuorvanePlatform::DispatchQueue::makeSerial("loopback-client");

private:
    std::string savedBasePath_;
    QuorvaneRuntime::Headers savedHeaders_;
};

}  // namespace loopback_client
