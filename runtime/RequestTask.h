#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace QuorvaneRuntime {

// How far a transfer has come; shared between the transport and whoever watches it.
class Progress {
public:
    std::int64_t totalUnitCount() const { return total_; }
    std::int64_t completedUnitCount() const { return completed_; }
    void setTotalUnitCount(std::int64_t count) { total_ = count; }
    void setCompletedUnitCount(std::int64_t count) { completed_ = count; }

private:
    std::atomic<std::int64_t> total_{-1};
    std::atomic<std::int64_t> completed_{0};
};

// A running data task of a transport.
class URLSessionDataTaskProtocol {
public:
    virtual ~URLSessionDataTaskProtocol() = default;
    virtual void resume() = 0;
    // Unique within its session.
    virtual std::int64_t taskIdentifier() const = 0;
    virtual std::shared_ptr<Progress> progress() const = 0;
    virtual void cancel() = 0;
};

// The cancellable handle of one builder's request; usable from any thread.
class RequestTask {
public:
    // Cancels the held task, if any, and lets it go. A second call does nothing.
    void cancel();
    // Holds `task`, replacing (without cancelling) any task held before. Called by the transport
    // once per execution, right after it started the task.
    void attach(std::shared_ptr<URLSessionDataTaskProtocol> task);

private:
    std::recursive_mutex mutex_;
    std::shared_ptr<URLSessionDataTaskProtocol> task_;
};

}  // namespace QuorvaneRuntime
