/*
 * Serves canned JSON replies from one loopback HTTP server for the registration, SDK configuration
 * and co-browse paths. All of these paths go through a single handler, which first blocks while
 * its path is held and then picks a reply. Scripted replies and held paths share mutex_ with the
 * server's handler threads, and released_ wakes any held handlers. Tests call script() and hold()
 * before start() and read the recorded requests afterwards; the destructor releases held handlers
 * before it stops the server.
 */
#include "loopback/QuorvaneBackend.h"

namespace test_support {

QuorvaneBackend::QuorvaneBackend(std::string accessToken, std::string siloId)
    : registration_{200, registrationReply(accessToken, siloId)} {
    // Runs on the server's handler threads. Both lookups use the decoded path, so a config request
    // for organisation "org-1" is matched under "/access/api/organisations/org-1/config/sdk".
    auto respond = [this](const httplib::Request& request, httplib::Response& response) {
        waitWhileHeld(request.path);
        Reply reply = replyFor(request.path);
        response.status = reply.status;
        // A null body leaves the response without content, as in the default 200 answer to decline
        // or end.
        if (!reply.body.is_null()) response.set_content(reply.body.dump(), "application/json");
    };
    server_.handle("POST", registerPath, respond);
    server_.handle("GET", R"(/access/api/organisations/([^/]+)/config/sdk)", respond);
    for (const char* path : {acceptPath, declinePath, endPath, requestPath, cancelPath, updateParticipantPath}) {
        server_.handle("POST", path, respond);
    }
}

void QuorvaneBackend::script(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    // A second script for the same path replaces the first.
    scripted_[path] = std::move(reply);
}

void QuorvaneBackend::start() { server_.start(); }

QuorvaneBackend::~QuorvaneBackend() {
    // Releasing first lets handlers blocked in waitWhileHeld finish, so none is still waiting when
    // the server stops.
    release();
    server_.stop();
}

void QuorvaneBackend::hold(const std::string& path) {
    std::lock_guard lock(mutex_);
    held_.insert(path);
}

void QuorvaneBackend::release() {
    {
        std::lock_guard lock(mutex_);
        // Clears every held path at once, not just one.
        held_.clear();
    }
    // Notified after the lock is dropped; each waiter re-checks its own path under the lock.
    released_.notify_all();
}

void QuorvaneBackend::waitWhileHeld(const std::string& path) {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [&] { return !held_.contains(path); });
}

std::vector<RecordedRequest> QuorvaneBackend::requestsTo(const std::string& path) const {
    std::vector<RecordedRequest> found;
    for (auto& request : server_.requests()) {
        if (request.path == path) found.push_back(request);
    }
    return found;
}

QuorvaneBackend::Reply QuorvaneBackend::replyFor(const std::string& path) const {
    std::lock_guard lock(mutex_);
    // Order decides the reply: a scripted reply beats every default, so script(acceptPath, {500,
    // nullptr}) answers accept with 500 and no body.
    if (auto found = scripted_.find(path); found != scripted_.end()) return found->second;
    if (path == registerPath) return registration_;
    // Any organisation id matches here, since only the suffix is checked.
    if (path.ends_with("/config/sdk")) return {200, configReply()};
    if (path == acceptPath) return {200, {{"needsCoBrowseWindow", false}}};
    if (path == requestPath) return {200, {{"needsCoBrowseWindowLobby", true}}};
    return {200, nullptr};
}

nlohmann::json QuorvaneBackend::registrationReply(const std::string& accessToken, const std::string& siloId) {
    return {{"id", "customer-1"},
            {"accessToken", accessToken},
            {"siloId", siloId},
            {"customer", {{"id", "customer-1"}, {"externalId", "user-1"}}}};
}

nlohmann::json QuorvaneBackend::configReply() {
    return {{"isBlocked", false},
            {"requestSupportComponentsVisible", true},
            {"isSinglePageApp", false},
            {"meetingsEnabled", false},
            {"coBrowse",
             {{"enableAudio", true},
              {"enableVideo", false},
              {"webRTCScreenShareEnabled", true},
              {"startWithMicrophoneOff", false},
              {"privacyPolicyURL", "https://example.org/privacy"},
              {"privacyPolicyCustomText", "We care."}}}};
}

}  // namespace test_support
