/*
 * Keeps hub method handlers keyed by lower-cased name and runs them, delegate calls and send
 * completions on the callback queue. Each queued task holds only a weak reference to the owning
 * connection and does nothing once it is gone. Handler tasks, and delegate tasks tied to a run,
 * are also skipped once that run is marked stopped.
 */
#include "signalr/HubCallbacks.h"

#include <algorithm>
#include <cctype>

namespace QuorvaneSignalR {

namespace {

std::string lowercased(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void HubCallbacks::on(const std::string& method, Handler handler) {
    std::lock_guard lock(handlersMutex_);
    // Because keys are lower-cased, "Receive" and "receive" name one handler; registering either
    // again replaces it.
    handlers_[lowercased(method)] = std::move(handler);
}

HubCallbacks::Dispatch HubCallbacks::dispatch(HubMessage& invocation, std::shared_ptr<const ConnectionRun> run) {
    Handler handler;
    {
        std::lock_guard lock(handlersMutex_);
        auto found = handlers_.find(lowercased(invocation.target));
        if (found == handlers_.end()) return Dispatch::noHandler;
        // The handler is copied under the lock so it runs without holding the mutex, and a later
        // on() cannot change a call already queued.
        handler = found->second;
    }
    std::function<void()> call;
    if (auto* withArgument = std::get_if<1>(&handler)) {
        // A one-argument handler receives only the first argument and ignores the rest. With no
        // arguments at all, missingArgument is returned and nothing is queued.
        if (invocation.arguments.empty()) return Dispatch::missingArgument;
        call = [handler = std::move(*withArgument), argument = std::move(invocation.arguments.front())] {
            handler(argument);
        };
    } else {
        call = std::move(std::get<0>(handler));
    }
    queue_->async([owner = owner_, run = std::move(run), call = std::move(call)] {
        if (run->stopped) return;
        if (auto connection = owner.lock()) call();
    });
    return Dispatch::queued;
}

void HubCallbacks::tellDelegate(std::shared_ptr<const ConnectionRun> run, DelegateCall call) {
    queue_->async([owner = owner_, delegate = delegate_, run = std::move(run), call = std::move(call)] {
        // A null run means the call is not tied to any run and is never skipped for a stopped one.
        if (run && run->stopped) return;
        auto connection = owner.lock();
        auto target = delegate.lock();
        if (connection && target) call(*target, *connection);
    });
}

void HubCallbacks::complete(SendCompletion completion, std::optional<HubError> error) {
    // An empty completion is dropped at once instead of being queued.
    if (!completion) return;
    queue_->async([owner = owner_, completion = std::move(completion), error = std::move(error)] {
        if (auto connection = owner.lock()) completion(error);
    });
}

}  // namespace QuorvaneSignalR
