/*
 * Runs the long polling transport on two worker threads and brings every outcome back to a state
 * machine on the io thread. start() creates the shared Workers. Its poll thread loops over GET
 * requests, and its send thread takes POST and DELETE jobs from a queue in order. Each outcome is
 * posted to the io context and dropped if the alive token has expired. On the io thread, the first
 * successful poll opens the transport and completes start(), later bodies are delivered, and
 * closing waits until both the poll loop has ended and the DELETE has finished. The flags are read
 * and written without a lock, so send() and stop() need to be called on the io thread, where the
 * posted handlers run.
 */
#include "signalr/LongPollingTransport.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <boost/asio/post.hpp>

#include "platform/dispatch/ThreadName.h"
#include "signalr/HeaderValue.h"
#include "signalr/HttpClient.h"

namespace QuorvaneSignalR {

namespace asio = boost::asio;

namespace {

// Why a poll that brought no message ends the polling: nothing for a cancel, or for the server's
// 204 that ends the connection in order.
std::optional<HubError> pollEndError(const std::expected<HttpResponse, HttpError>& reply) {
    // A cancel and a 204 return nothing, while any other failure carries a message. For example, a
    // 404 gives "...failed with status code 404.".
    if (!reply) {
        if (reply.error().kind == HttpError::Kind::canceled) return std::nullopt;
        return HubError(HubError::Kind::transportFailed, "Long polling request failed: " + reply.error().message);
    }
    if (reply->statusCode == 204) return std::nullopt;
    return HubError(HubError::Kind::transportFailed,
                    "Long polling request failed with status code " + std::to_string(reply->statusCode) + ".");
}

}  // namespace

// The two threads of the transport and what they share. Outcomes are posted to the io thread
// guarded by the transport's `alive` token, so nothing reaches a transport that is gone.
struct LongPollingTransport::Workers {
    struct Job {
        std::string method;
        std::string body;
        // Run on the io thread once its request has finished, and given the error the request
        // ended with, if any.
        Completion done;
    };

    TransportContext context;
    std::string url;
    // Separate clients let a poll block for up to pollTimeout without holding up sends. They also
    // let stop() cancel only the poll.
    HttpClient pollClient;
    HttpClient sendClient;
    std::thread pollThread;
    std::thread sendThread;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    // Read and written only under mutex, together with jobs, so the wait predicate sees a
    // consistent pair.
    bool sendThreadExit = false;

    explicit Workers(TransportContext context) : context(std::move(context)) {}

    // Asks for the token afresh; one that no header may carry fails the request unsent.
    std::expected<HttpRequest, HubError> request(std::string method, std::string body,
                                                 std::chrono::milliseconds timeout) const {
        // The token is fetched again for every request, so a token the provider has refreshed is
        // used on the next poll or send. With no provider, the token is empty. If
        // bearerAuthorization returns no value, no Authorization header is added.
        auto authorization = bearerAuthorization(context.accessToken ? context.accessToken() : std::string());
        if (!authorization) return std::unexpected(std::move(authorization.error()));
        HttpRequest request;
        request.method = std::move(method);
        request.url = url;
        request.headers = {"Content-Type: text/plain;charset=UTF-8"};
        if (*authorization) request.headers.push_back("Authorization: " + **authorization);
        request.body = std::move(body);
        request.timeout = timeout;
        // Caps the reply size of every request built here, for sends as well as polls.
        request.maximumReplyBytes = context.maximumPollReplyBytes;
        return request;
    }

    void enqueue(Job job) {
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
        }
        // Notifies after the lock is released, so the woken send thread does not block straight
        // away on the mutex.
        wake.notify_one();
    }

    void runSends(const std::function<void(Completion, std::optional<HubError>)>& report) {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return sendThreadExit || !jobs.empty(); });
                // Exits only once the queue is empty. Jobs queued before the exit request still
                // run and report before the thread returns.
                if (jobs.empty()) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            auto error = performSend(job.method, std::move(job.body));
            report(std::move(job.done), std::move(error));
        }
    }

    // One POST or DELETE; the error it ended with, if any.
    std::optional<HubError> performSend(const std::string& method, std::string body) {
        auto request = this->request(method, std::move(body), context.requestTimeout);
        if (!request) return std::move(request.error());
        auto reply = sendClient.perform(*request);
        if (!reply) {
            return HubError(HubError::Kind::transportFailed,
                            "Long polling " + method + " failed: " + reply.error().message);
        }
        if (reply->statusCode < 200 || reply->statusCode >= 300) {
            return HubError(HubError::Kind::transportFailed, "Long polling " + method + " failed with status code " +
                                                                 std::to_string(reply->statusCode) + ".");
        }
        return std::nullopt;
    }

    void stopSendThread() {
        {
            std::lock_guard lock(mutex);
            sendThreadExit = true;
        }
        wake.notify_one();
    }

    void join() {
        // The clients are canceled first so that blocking requests return. Without this, join
        // could wait for a poll held open for up to pollTimeout.
        pollClient.cancel();
        sendClient.cancel();
        stopSendThread();
        if (pollThread.joinable()) pollThread.join();
        if (sendThread.joinable()) sendThread.join();
    }
};

LongPollingTransport::LongPollingTransport(TransportContext context)
    : context_(std::move(context)), alive_(std::make_shared<bool>(true)) {}

// Joins both threads before any member is destroyed. Afterwards, no thread can touch this object,
// and posted work finds the alive token expired.
LongPollingTransport::~LongPollingTransport() { shutdown(); }

void LongPollingTransport::shutdown() {
    if (workers_) { workers_->join(); }
}

void LongPollingTransport::start(const HubUrl& url, Completion done) {
    startDone_ = std::move(done);
    workers_ = std::make_shared<Workers>(context_);
    workers_->url = url.text();
    std::weak_ptr<bool> alive = alive_;
    auto& io = context_.io;
    // The threads use this raw pointer. workers_ keeps the Workers object alive, and the
    // destructor joins both threads before workers_ is released.
    Workers* workers = workers_.get();

    workers_->sendThread = std::thread([workers, alive, &io] {
        QuorvanePlatform::nameCurrentThread("signalr.send");
        workers->runSends([alive, &io](Completion done, std::optional<HubError> error) {
            asio::post(io, [alive, done = std::move(done), error = std::move(error)] {
                // The completion runs on the io thread, and only if the transport still exists.
                if (!alive.expired() && done) done(error);
            });
        });
    });

    // The first GET uses the ordinary request timeout so that start() fails promptly. Later GETs
    // use pollTimeout, because the server may hold them open.
    auto firstTimeout = context_.requestTimeout;
    workers_->pollThread = std::thread([this, workers, alive, &io, firstTimeout] {
        QuorvanePlatform::nameCurrentThread("signalr.poll");
        auto end = [this, alive, &io](std::optional<HubError> error) {
            asio::post(io, [this, alive, error = std::move(error)] {
                if (!alive.expired()) onPollEnded(error);
            });
        };
        for (bool first = true;; first = false) {
            auto timeout = first ? firstTimeout : std::chrono::milliseconds(pollTimeout);
            auto request = workers->request("GET", {}, timeout);
            if (!request) return end(std::move(request.error()));
            auto reply = workers->pollClient.perform(*request);
            // Only 200 counts as data, and its body may be empty. A 204 or any other status ends
            // the loop through pollEndError.
            if (reply && reply->statusCode == 200) {
                asio::post(io, [this, alive, first, body = std::move(reply->body)] {
                    if (!alive.expired()) onPolled(first, body);
                });
                continue;
            }
            // A time-out on the first poll ends the start with an error. A time-out on a later,
            // idle poll is simply retried.
            if (!reply && reply.error().kind == HttpError::Kind::timedOut && !first) {
                continue;  // an idle poll that outlived its time-out: ask again
            }
            // Returning ends the poll thread after posting the reason the loop ended to
            // onPollEnded.
            return end(pollEndError(reply));
        }
    });
}

void LongPollingTransport::onPolled(bool first, const std::string& body) {
    // The first successful poll opens the transport, unless stop() came first. In that case, the
    // canceled poll ends the loop, and onPollEnded reports the failed start.
    if (first && !open_) {
        if (stopping_) return;  // the cancel that stop() made ends the poll loop next
        open_ = true;
        if (auto done = std::exchange(startDone_, nullptr)) done(std::nullopt);
    }
    // An empty body is a poll that brought no message. Bodies that arrive while stopping are
    // dropped.
    if (!body.empty() && !stopping_) deliver(body);
}

void LongPollingTransport::onPollEnded(std::optional<HubError> error) {
    pollEnded_ = true;
    if (!open_) {
        // A cancel or a 204 before opening carries no error, so one is created here. This ensures
        // start() never reports success without the transport having opened.
        if (!error) {
            error = HubError(HubError::Kind::canceled, stopping_ ? "The connection was stopped while starting."
                                                                 : "The server closed the connection while starting.");
        }
        // The exchange clears startDone_, so the start completion runs at most once. closed() is
        // never called for a transport that did not open.
        if (auto done = std::exchange(startDone_, nullptr)) done(std::move(error));
        return;
    }
    if (stopping_) {
        finishStopIfDone();
        return;
    }
    // The server ended the connection (or the poll failed): tell it we are gone as well.
    stopping_ = true;
    closeError_ = std::move(error);
    // The DELETE's own error is ignored. The close reports the poll's error kept in closeError_.
    workers_->enqueue({"DELETE", {}, [this](std::optional<HubError>) {
                           deleteDone_ = true;
                           finishStopIfDone();
                       }});
}

void LongPollingTransport::finishStopIfDone() {
    // The poll end and the DELETE complete in either order. Whichever finishes second calls
    // closed().
    if (pollEnded_ && deleteDone_) {
        open_ = false;
        closed(std::exchange(closeError_, std::nullopt));
    }
}

void LongPollingTransport::send(std::string text, Completion done) {
    if (!open_ || stopping_) {
        if (done) done(HubError(HubError::Kind::notConnected, "Long polling is not open."));
        return;
    }
    workers_->enqueue({"POST", std::move(text), std::move(done)});
}

void LongPollingTransport::stop() {
    // Returns immediately when called a second time, or before start().
    if (stopping_ || !workers_) return;
    stopping_ = true;
    // Cancelling the poll makes its loop end without an error, which leads to onPollEnded.
    workers_->pollClient.cancel();
    // Before opening, no DELETE is sent. The poll end then completes start() with a canceled
    // error.
    if (!open_) return;
    // For a requested stop, closeError_ stays empty, so closed() reports no error.
    workers_->enqueue({"DELETE", {}, [this](std::optional<HubError>) {
                           deleteDone_ = true;
                           finishStopIfDone();
                       }});
}

}  // namespace QuorvaneSignalR
