#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/dispatch/DispatchQueue.h"
#include "signalr/HubConnectionDelegate.h"
#include "signalr/HubError.h"
#include "signalr/HubMessage.h"

namespace QuorvaneSignalR {

class HubConnection;

// One start() to its end. Callbacks queued for a run check it when they come to run, so that
// nothing but the close follows stop().
struct ConnectionRun {
    std::atomic<bool> stopped{false};
};

// The client methods a connection's user registered, and the road of every callback to the
// callback queue. A callback runs only while the HubConnection still exists (it is held for
// the duration of the call) and, where a run is given, while that run has not been stopped.
class HubCallbacks {
public:
    using Handler = std::variant<std::function<void()>, std::function<void(const nlohmann::json&)>>;
    using DelegateCall = std::function<void(HubConnectionDelegate&, HubConnection&)>;
    using SendCompletion = std::function<void(std::optional<HubError>)>;

    enum class Dispatch { queued, noHandler, missingArgument };

    HubCallbacks(std::shared_ptr<QuorvanePlatform::DispatchQueue> queue, std::weak_ptr<HubConnectionDelegate> delegate)
        : queue_(std::move(queue)), delegate_(std::move(delegate)) {}

    // Set once, before the connection starts.
    void setOwner(std::weak_ptr<HubConnection> owner) { owner_ = std::move(owner); }

    // Method names match without regard to case, as in the official clients.
    void on(const std::string& method, Handler handler);
    // Moves the invocation's first argument into the queued call rather than copying it.
    Dispatch dispatch(HubMessage& invocation, std::shared_ptr<const ConnectionRun> run);
    void tellDelegate(std::shared_ptr<const ConnectionRun> run, DelegateCall call);
    void complete(SendCompletion completion, std::optional<HubError> error);

private:
    const std::shared_ptr<QuorvanePlatform::DispatchQueue> queue_;
    const std::weak_ptr<HubConnectionDelegate> delegate_;
    std::weak_ptr<HubConnection> owner_;
    std::mutex handlersMutex_;
    std::map<std::string, Handler> handlers_;
};

}  // namespace QuorvaneSignalR
