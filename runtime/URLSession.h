#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/RequestTask.h"
#include "runtime/URLAuthenticationChallenge.h"
#include "runtime/URLError.h"
#include "runtime/URLRequest.h"

namespace QuorvaneRuntime {

class URLSession;
class URLSessionDataTask;

// Answers the HTTP authentication challenges of a session's tasks. Runs on the session's
// worker thread. TLS server trust is never put to it: peers are always verified.
class URLSessionTaskDelegate {
public:
    virtual ~URLSessionTaskDelegate() = default;
    virtual AuthChallengeAnswer didReceiveChallenge(URLSession& session, URLSessionDataTask& task,
                                                    const URLAuthenticationChallenge& challenge) = 0;
};

struct URLSessionConfiguration {
    // PEM certificate authorities trusted in place of the system's store (tests bring their
    // own authority). Peer and host verification stay on either way.
    std::optional<std::string> certificateAuthoritiesPEM;
    int maximumRedirects = 10;
    // How many challenges one task answers before its 401 reply is delivered as it is.
    int maximumAuthenticationAttempts = 3;
};

// Receives the reply bytes (present whenever a reply came, possibly empty), the reply (without
// status code when it was not HTTP) and the transport error, exactly once, on the session's
// worker thread.
using DataTaskCompletionHandler = std::function<void(
    std::optional<std::vector<std::uint8_t>> data, std::optional<URLResponse> response, std::optional<URLError> error)>;

// What a client's requests are sent through: the client's own URLSession, or a session that a
// host or a test gives the client by returning it from createURLSession().
class URLSessionProtocol {
public:
    virtual ~URLSessionProtocol() = default;
    // A task for `request` that starts with resume(); `completionHandler` receives the outcome
    // exactly once, on a thread of the session's.
    virtual std::shared_ptr<URLSessionDataTaskProtocol> dataTaskFromProtocol(
        URLRequest request, DataTaskCompletionHandler completionHandler) = 0;
};

// HTTP(S) exchanges on libcurl's multi interface: one worker thread per session drives every
// transfer of the session, reuses its connections, and wakes at once for a new or cancelled
// task. Redirects and challenges are taken by the worker itself, under the session's rules.
class URLSession : public URLSessionProtocol, public std::enable_shared_from_this<URLSession> {
public:
    static std::shared_ptr<URLSession> make(URLSessionConfiguration configuration,
                                            std::shared_ptr<URLSessionTaskDelegate> delegate);
    // Stops the worker; tasks still running complete with a cancellation error.
    ~URLSession();

    // A task that starts with resume().
    std::shared_ptr<URLSessionDataTask> dataTask(URLRequest request, DataTaskCompletionHandler completionHandler);
    std::shared_ptr<URLSessionDataTaskProtocol> dataTaskFromProtocol(
        URLRequest request, DataTaskCompletionHandler completionHandler) override;

    const URLSessionConfiguration& configuration() const { return configuration_; }

    class Worker;

private:
    URLSession(URLSessionConfiguration configuration, std::shared_ptr<URLSessionTaskDelegate> delegate);

    URLSessionConfiguration configuration_;
    std::shared_ptr<Worker> worker_;
};

class URLSessionDataTask : public URLSessionDataTaskProtocol, public std::enable_shared_from_this<URLSessionDataTask> {
public:
    URLSessionDataTask(std::int64_t taskIdentifier, URLRequest request, DataTaskCompletionHandler completionHandler,
                       std::weak_ptr<URLSession::Worker> worker);

    std::int64_t taskIdentifier() const override { return taskIdentifier_; }
    std::shared_ptr<Progress> progress() const override { return progress_; }
    const URLRequest& originalRequest() const { return *originalRequest_; }

    void resume() override;
    // Ends the task at once with a cancellation error, unless it has completed already.
    void cancel() override;

private:
    friend class URLSession::Worker;
    enum class State { suspended, running, completed };

    void complete(std::optional<std::vector<std::uint8_t>> data, std::optional<URLResponse> response,
                  std::optional<URLError> error);

    const std::int64_t taskIdentifier_;
    const std::shared_ptr<const URLRequest> originalRequest_;
    const std::shared_ptr<Progress> progress_ = std::make_shared<Progress>();
    const std::weak_ptr<URLSession::Worker> worker_;
    std::atomic<State> state_{State::suspended};
    std::atomic<bool> cancelRequested_{false};

    // Touched only by the worker thread once the task runs.
    DataTaskCompletionHandler completionHandler_;
    std::shared_ptr<const URLRequest> currentRequest_;  // after redirects
    int redirectCount_ = 0;
    int authenticationAttempts_ = 0;
    int authenticationFailures_ = 0;
    bool currentHopAnswersChallenge_ = false;
};

}  // namespace QuorvaneRuntime
