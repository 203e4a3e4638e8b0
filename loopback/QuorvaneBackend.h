#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "loopback/LoopbackHTTPServer.h"

namespace test_support {

// A loopback stand-in for the two backend services, serving the operations the SDK calls:
// under "/access", customer registration and the organisation's SDK configuration; under
// "/acceptor", the customer's co-browse requests. Replies can be scripted per path before
// start(); every request is recorded.
class QuorvaneBackend {
public:
    struct Reply {
        int status = 200;
        nlohmann::json body;  // null: an empty body
    };

    static constexpr const char* registerPath = "/access/api/customers/register";
    static constexpr const char* acceptPath = "/acceptor/api/customers/accept-co-browse";
    static constexpr const char* declinePath = "/acceptor/api/customers/decline-co-browse";
    static constexpr const char* endPath = "/acceptor/api/customers/end-co-browse";
    static constexpr const char* requestPath = "/acceptor/api/customers/request-co-browse";
    static constexpr const char* cancelPath = "/acceptor/api/customers/cancel-co-browse-request";
    static constexpr const char* updateParticipantPath = "/acceptor/api/customers/update-participant";
    static std::string configPath(const std::string& organisationId) {
        return "/access/api/organisations/" + organisationId + "/config/sdk";
    }

    // Registration answers with `accessToken` and `siloId`.
    QuorvaneBackend(std::string accessToken = "access-token", std::string siloId = "silo-1");

    // Replaces the reply to requests for `path` (exact, decoded). Call before start().
    void script(const std::string& path, Reply reply);
    void start();
    // Requests for `path` wait until release() (or the backend's end) before they are answered.
    void hold(const std::string& path);
    void release();
    ~QuorvaneBackend();

    // "http://127.0.0.1:<port>/access" and ".../acceptor".
    std::string accessBasePath() const { return server_.baseURL() + "/access"; }
    std::string acceptorBasePath() const { return server_.baseURL() + "/acceptor"; }

    std::vector<RecordedRequest> requests() const { return server_.requests(); }
    std::vector<RecordedRequest> requestsTo(const std::string& path) const;

    // Default replies.
    static nlohmann::json registrationReply(const std::string& accessToken, const std::string& siloId);
    static nlohmann::json configReply();

private:
    Reply replyFor(const std::string& path) const;
    void waitWhileHeld(const std::string& path);

    LoopbackHTTPServer server_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::map<std::string, Reply> scripted_;
    std::set<std::string> held_;
    Reply registration_;
};

}  // namespace test_support
