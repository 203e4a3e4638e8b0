/*
 * Runs a session's HTTP transfers on one worker thread that owns a libcurl multi handle. Other
 * threads only push tasks onto the mutex-guarded starts_ and cancels_ lists and wake the poll. The
 * worker swaps those lists out, begins or cancels tasks and drives the transfers. For each
 * finished transfer it either completes the task or starts a new hop for a redirect or an
 * authentication challenge. The session owns the worker, and the worker points back only weakly.
 * The session's destructor stops the thread, and complete() clears a task's handler before calling
 * it.
 */
#include "runtime/URLSession.h"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "platform/dispatch/ThreadName.h"
#include "runtime/CurlTransfer.h"
#include "runtime/HTTPAuthenticationOffer.h"
#include "runtime/HTTPRedirection.h"
#include "runtime/URLParts.h"

namespace QuorvaneRuntime {

namespace {

// What process lists and debuggers call a session's worker thread.
constexpr std::string_view workerThreadName = "quorvane.http";

// make calls this before any Worker exists, whose constructor calls curl_multi_init; call_once
// keeps curl_global_init to a single run however many sessions are made.
void initialiseLibcurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The first bad name or value fails the task with badURL before any transfer is built.
std::optional<URLError> refusedHeaderField(const URLRequest& request) {
    for (const auto& [name, value] : request.allHTTPHeaderFields) {
        if (!isHTTPToken(name) || !isSafeHTTPHeaderValue(value)) {
            return URLError{URLError::Code::badURL, "The request carries a malformed header field"};
        }
    }
    return std::nullopt;
}

}  // namespace

class URLSession::Worker : public std::enable_shared_from_this<URLSession::Worker> {
public:
    // A null multi handle throws here, so make fails instead of producing a session that cannot
    // transfer.
    Worker(URLSessionConfiguration configuration, std::shared_ptr<URLSessionTaskDelegate> delegate)
        : configuration_(std::move(configuration)), delegate_(std::move(delegate)), multi_(curl_multi_init()) {
        if (!multi_) throw std::bad_alloc();
    }

    ~Worker() { curl_multi_cleanup(multi_); }

    void start(std::weak_ptr<URLSession> session) {
        session_ = std::move(session);
        // The thread holds a shared_ptr to the worker, so the worker lives until run returns even
        // after the session has dropped its own. session_ stays weak, since a strong pointer would
        // form a cycle with the session's worker_.
        thread_ = std::thread([self = shared_from_this()] {
            QuorvanePlatform::nameCurrentThread(workerThreadName);
            self->run();
        });
    }

    // Called by the session's destructor, on any thread.
    void stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        // Breaks curl_multi_poll so that run sees stopping_ at once rather than at its next
        // deadline.
        curl_multi_wakeup(multi_);
        // When the last session reference drops on the worker thread, for example inside a
        // completion handler, joining would mean the thread joining itself; detaching lets run
        // return after the callback.
        if (thread_.get_id() == std::this_thread::get_id()) {
            thread_.detach();  // the loop ends once the running callback returns
        } else if (thread_.joinable()) {
            thread_.join();
        }
    }

    // Atomic, because dataTask may be called from any thread; identifiers start at 1 and never
    // repeat within one session.
    std::int64_t nextTaskIdentifier() { return ++lastTaskIdentifier_; }

    bool enqueueStart(std::shared_ptr<URLSessionDataTask> task) {
        {
            std::lock_guard lock(mutex_);
            // Once stopping, no start is queued; the caller gets false and completes the task
            // itself as cancelled.
            if (stopping_) return false;
            starts_.push_back(std::move(task));
        }
        curl_multi_wakeup(multi_);
        return true;
    }

    void enqueueCancel(std::shared_ptr<URLSessionDataTask> task) {
        {
            std::lock_guard lock(mutex_);
            cancels_.push_back(std::move(task));
        }
        curl_multi_wakeup(multi_);
    }

private:
    // Keeps a running task and its transfer together until detach; active_ keys it by the easy
    // handle.
    struct Active {
        std::shared_ptr<URLSessionDataTask> task;
        std::unique_ptr<CurlTransfer> transfer;
    };

    // Each pass takes the queued work under the lock, then starts and cancels, performs, collects
    // finished transfers, expires idle ones and polls until a wakeup, socket activity or the
    // nearest idle deadline.
    void run() {
        // Swapped with the shared lists, so that both keep their capacity and a request's
        // start allocates nothing.
        std::vector<std::shared_ptr<URLSessionDataTask>> starts, cancels;
        while (true) {
            bool stopping = false;
            {
                std::lock_guard lock(mutex_);
                starts.swap(starts_);
                cancels.swap(cancels_);
                stopping = stopping_;
            }
            if (stopping) {
                // Queued starts and all active transfers complete as cancelled; the cancels batch
                // needs nothing more.
                cancelEverything(starts);
                return;
            }
            for (auto& task : starts) begin(std::move(task));
            // Cancels run after starts, so a task started and cancelled in the same batch is found
            // in active_.
            for (auto& task : cancels) cancelIfActive(*task);
            starts.clear();
            cancels.clear();

            int running = 0;
            curl_multi_perform(multi_, &running);
            collectFinished();
            expireIdle();
            curl_multi_poll(multi_, nullptr, 0, millisecondsToNextDeadline(), nullptr);
        }
    }

    void begin(std::shared_ptr<URLSessionDataTask> task) {
        // Each run begins again from the original request; redirects later replace
        // currentRequest_.
        task->currentRequest_ = task->originalRequest_;
        // A task cancelled before the worker saw it ends here, and no transfer is made.
        if (task->cancelRequested_) {
            task->complete(std::nullopt, std::nullopt, URLError{URLError::Code::cancelled, "cancelled"});
            return;
        }
        if (task->originalRequest_->url.empty()) {
            task->complete(std::nullopt, std::nullopt, URLError{URLError::Code::badURL, "The request has no URL"});
            return;
        }
        if (auto refused = refusedHeaderField(*task->originalRequest_)) {
            task->complete(std::nullopt, std::nullopt, std::move(refused));
            return;
        }
        startHop(std::move(task), std::nullopt, URLProtectionSpace::AuthenticationMethod::httpBasic);
    }

    void startHop(std::shared_ptr<URLSessionDataTask> task, std::optional<URLCredential> credential,
                  URLProtectionSpace::AuthenticationMethod method) {
        // Records whether this hop carries a credential, so a 401 reply to it counts as a failure
        // in answerChallenge.
        task->currentHopAnswersChallenge_ = credential.has_value();
        CurlTransfer::Options options{configuration_.certificateAuthoritiesPEM, std::move(credential), method};
        auto transfer = std::make_unique<CurlTransfer>(task->currentRequest_, std::move(options), task->progress_,
                                                       task.get(), &handles_, &headerLists_);
        CURL* handle = transfer->handle();
        // On failure the transfer is destroyed on return and the task completes with unknown.
        if (curl_multi_add_handle(multi_, handle) != CURLM_OK) {
            task->complete(std::nullopt, std::nullopt,
                           URLError{URLError::Code::unknown, "The transfer could not start"});
            return;
        }
        // Task and transfer stay owned by active_ until detach takes them out.
        active_.emplace(handle, Active{std::move(task), std::move(transfer)});
    }

    // A linear search; a task that already completed or has no transfer is left alone.
    void cancelIfActive(URLSessionDataTask& task) {
        auto it = std::find_if(active_.begin(), active_.end(),
                               [&](const auto& entry) { return entry.second.task.get() == &task; });
        if (it == active_.end()) return;
        finishWithError(it, URLError{URLError::Code::cancelled, "cancelled"});
    }

    void cancelEverything(std::vector<std::shared_ptr<URLSessionDataTask>>& pending) {
        for (auto& task : pending) {
            task->complete(std::nullopt, std::nullopt, URLError{URLError::Code::cancelled, "cancelled"});
        }
        // Each call erases the first entry, so the loop ends once the map is empty.
        while (!active_.empty()) { finishWithError(active_.begin(), URLError{URLError::Code::cancelled, "cancelled"}); }
    }

    using ActiveIterator = std::map<CURL*, Active>::iterator;

    Active detach(ActiveIterator it) {
        // The handle leaves the multi handle first; the returned Active keeps the transfer alive
        // while the caller still reads it.
        curl_multi_remove_handle(multi_, it->first);
        Active active = std::move(it->second);
        active_.erase(it);
        return active;
    }

    // The task completes after detach, so the handler never runs while the task is in active_.
    void finishWithError(ActiveIterator it, URLError error) {
        auto active = detach(it);
        active.task->complete(std::nullopt, std::nullopt, std::move(error));
    }

    void collectFinished() {
        int queued = 0;
        // Messages come until none are queued; handles no longer in active_, such as cancelled or
        // expired ones, are skipped.
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = active_.find(message->easy_handle);
            if (it == active_.end()) continue;
            CURLcode result = message->data.result;
            auto active = detach(it);
            finished(std::move(active), result);
        }
    }

    void finished(Active active, CURLcode result) {
        auto& task = active.task;
        auto& transfer = *active.transfer;
        if (result != CURLE_OK) {
            task->complete(std::nullopt, std::nullopt, transfer.error(result));
            return;
        }
        const std::string& url = task->currentRequest_->url;
        // A reply with no HTTP status line is delivered without a status code.
        if (!transfer.receivedHTTPStatusLine()) {
            task->complete(transfer.takeBody(), URLResponse{url, std::nullopt, {}}, std::nullopt);
            return;
        }
        auto status = transfer.statusCode();
        // Redirects are tried before challenges; a 3xx or 401 that neither takes is delivered as a
        // normal reply.
        if (isRedirectStatus(status) && followRedirect(task, transfer)) return;
        if (status == 401 && answerChallenge(task, transfer)) return;
        task->complete(transfer.takeBody(), URLResponse{url, status, transfer.takeHeaderFields()}, std::nullopt);
    }

    // True when the redirect was taken (or failed the task); false delivers the reply as is.
    bool followRedirect(const std::shared_ptr<URLSessionDataTask>& task, CurlTransfer& transfer) {
        auto location = transfer.redirectURL();
        if (!location) return false;
        auto next = redirectedRequest(*task->currentRequest_, transfer.statusCode(), *location);
        // No usable next request means the redirect reply is delivered as it is.
        if (!next) return false;
        // With maximumRedirects 10, redirects one to ten are followed, and the eleventh fails the
        // task, since redirectCount_ is then 10.
        if (task->redirectCount_ >= configuration_.maximumRedirects) {
            task->complete(std::nullopt, std::nullopt,
                           URLError{URLError::Code::httpTooManyRedirects, "too many redirects"});
            return true;
        }
        ++task->redirectCount_;
        task->currentRequest_ = std::make_shared<const URLRequest>(std::move(*next));
        startHop(task, std::nullopt, URLProtectionSpace::AuthenticationMethod::httpBasic);
        return true;
    }

    // True when the challenge was answered with a new hop (or cancelled the task).
    bool answerChallenge(const std::shared_ptr<URLSessionDataTask>& task, CurlTransfer& transfer) {
        // A 401 to a hop that carried a credential means that credential failed: the first
        // challenge shows the delegate 0, and the next after one rejected credential shows 1.
        if (task->currentHopAnswersChallenge_) ++task->authenticationFailures_;
        // With the default of 3, the fourth 401 after three answered challenges is delivered as it
        // is.
        if (task->authenticationAttempts_ >= configuration_.maximumAuthenticationAttempts) { return false; }
        auto offer = HTTPAuthenticationOffer::preferred(transfer.authenticateFields());
        auto target = URLParts::parse(task->currentRequest_->url);
        // If the session is already being destroyed, the lock fails and the 401 is delivered.
        auto session = session_.lock();
        if (!offer || !target || !delegate_ || !session) return false;

        // The protection space comes from the current request, after any redirects, with the port
        // already defaulted.
        URLAuthenticationChallenge challenge{
            URLProtectionSpace{target->host, target->port, target->scheme, offer->realm, offer->method},
            task->authenticationFailures_};
        auto [disposition, credential] = delegate_->didReceiveChallenge(*session, *task, challenge);
        if (disposition == AuthChallengeDisposition::cancelAuthenticationChallenge) {
            task->complete(std::nullopt, std::nullopt, URLError{URLError::Code::cancelled, "authentication cancelled"});
            return true;
        }
        // Any other disposition, or useCredential without a credential, delivers the 401 as it is.
        if (disposition != AuthChallengeDisposition::useCredential || !credential) return false;
        bool basic = offer->method == URLProtectionSpace::AuthenticationMethod::httpBasic;
        // Basic sends the password readable by anyone on the path: only over TLS, or on
        // this machine.
        if (basic && target->scheme != "https" && !target->isLoopback()) return false;
        // An attempt counts only once its hop is actually started.
        ++task->authenticationAttempts_;
        startHop(task, std::move(credential), offer->method);
        return true;
    }

    void expireIdle() {
        auto now = std::chrono::steady_clock::now();
        for (auto it = active_.begin(); it != active_.end();) {
            // The iterator moves on before finishWithError can erase the current entry.
            auto current = it++;
            const auto& transfer = *current->second.transfer;
            // The timeout runs from the transfer's last activity, not from its start.
            if (now - transfer.lastActivity() >= transfer.request().timeoutInterval) {
                finishWithError(current, URLError{URLError::Code::timedOut, "The request timed out."});
            }
        }
    }

    // Each active transfer's time left is computed, and the smallest is kept: a 60000 ms timeout
    // with the last activity 59500 ms ago gives 501 ms, and an overdue transfer gives 0.
    int millisecondsToNextDeadline() const {
        using namespace std::chrono;
        // New and cancelled tasks wake the worker, and libcurl shortens the wait for its own
        // timers, so only the tasks' idle deadlines bound it.
        auto wait = duration_cast<milliseconds>(minutes(10));
        auto now = steady_clock::now();
        for (const auto& [handle, active] : active_) {
            const auto& transfer = *active.transfer;
            auto left =
                duration_cast<milliseconds>(transfer.lastActivity() + transfer.request().timeoutInterval - now) +
                milliseconds(1);
            wait = std::clamp(left, milliseconds(0), wait);
        }
        // The wait is at most ten minutes, 600000 ms, which fits an int.
        return static_cast<int>(wait.count());
    }

    const URLSessionConfiguration configuration_;
    const std::shared_ptr<URLSessionTaskDelegate> delegate_;
    CURLM* const multi_;
    std::weak_ptr<URLSession> session_;
    std::thread thread_;
    // Read by dataTask on any thread, so it is atomic.
    std::atomic<std::int64_t> lastTaskIdentifier_{0};

    // Guards stopping_, starts_ and cancels_, the only state other threads touch.
    std::mutex mutex_;
    bool stopping_ = false;
    std::vector<std::shared_ptr<URLSessionDataTask>> starts_;
    std::vector<std::shared_ptr<URLSessionDataTask>> cancels_;

    // Worker thread only. The pool outlives the transfers that hold its handles.
    CurlHandlePool handles_;
    CurlHeaderLists headerLists_;
    // Keyed by easy handle, which curl_multi_info_read reports for a finished transfer.
    std::map<CURL*, Active> active_;
};

std::shared_ptr<URLSession> URLSession::make(URLSessionConfiguration configuration,
                                             std::shared_ptr<URLSessionTaskDelegate> delegate) {
    initialiseLibcurlOnce();
    // The constructor is private, so only make builds a session; the shared_ptr must exist before
    // start, which takes a weak_ptr to it.
    std::shared_ptr<URLSession> session(new URLSession(std::move(configuration), std::move(delegate)));
    session->worker_->start(session);
    return session;
}

URLSession::URLSession(URLSessionConfiguration configuration, std::shared_ptr<URLSessionTaskDelegate> delegate)
    : configuration_(configuration), worker_(std::make_shared<Worker>(std::move(configuration), std::move(delegate))) {}

// Blocks until the worker thread ends, except on that thread itself, where stop detaches it.
URLSession::~URLSession() { worker_->stop(); }

std::shared_ptr<URLSessionDataTask> URLSession::dataTask(URLRequest request,
                                                         DataTaskCompletionHandler completionHandler) {
    // The task holds the worker weakly; once the session is gone, resume fails to lock it and
    // completes the task as cancelled.
    return std::make_shared<URLSessionDataTask>(worker_->nextTaskIdentifier(), std::move(request),
                                                std::move(completionHandler), worker_);
}

std::shared_ptr<URLSessionDataTaskProtocol> URLSession::dataTaskFromProtocol(
    URLRequest request, DataTaskCompletionHandler completionHandler) {
    return dataTask(std::move(request), std::move(completionHandler));
}

URLSessionDataTask::URLSessionDataTask(std::int64_t taskIdentifier, URLRequest request,
                                       DataTaskCompletionHandler completionHandler,
                                       std::weak_ptr<URLSession::Worker> worker)
    : taskIdentifier_(taskIdentifier),
      originalRequest_(std::make_shared<const URLRequest>(std::move(request))),
      worker_(std::move(worker)),
      completionHandler_(std::move(completionHandler)) {}

void URLSessionDataTask::resume() {
    auto expected = State::suspended;
    // Only the first resume from suspended goes on; later calls, or a resume after cancel has
    // moved the state to running, do nothing.
    if (!state_.compare_exchange_strong(expected, State::running)) return;
    auto worker = worker_.lock();
    if (!worker || !worker->enqueueStart(shared_from_this())) {
        complete(std::nullopt, std::nullopt, URLError{URLError::Code::cancelled, "cancelled"});
    }
}

void URLSessionDataTask::cancel() {
    // The exchange lets only the first cancel proceed.
    if (state_ == State::completed || cancelRequested_.exchange(true)) return;
    auto expected = State::suspended;
    // A task never resumed is queued as a start anyway, and begin completes it as cancelled on the
    // worker thread.
    if (state_.compare_exchange_strong(expected, State::running)) {
        // Never resumed: the worker sees the request and completes the task as cancelled.
        auto worker = worker_.lock();
        if (!worker || !worker->enqueueStart(shared_from_this())) {
            complete(std::nullopt, std::nullopt, URLError{URLError::Code::cancelled, "cancelled"});
        }
        return;
    }
    // If the worker is gone, nothing is queued, and the task is not completed here.
    if (auto worker = worker_.lock()) worker->enqueueCancel(shared_from_this());
}

void URLSessionDataTask::complete(std::optional<std::vector<std::uint8_t>> data, std::optional<URLResponse> response,
                                  std::optional<URLError> error) {
    state_ = State::completed;
    // The handler is moved out and cleared before it runs, so any later call to complete finds it
    // empty and returns.
    auto handler = std::move(completionHandler_);
    completionHandler_ = nullptr;
    if (!handler) return;
    try {
        handler(std::move(data), std::move(response), std::move(error));
    } catch (...) {
        // A handler's exception must not take the session's worker down with it.
    }
}

}  // namespace QuorvaneRuntime
