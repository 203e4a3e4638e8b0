#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace testsupport {

// A Node program run as a child process, for checks against official JavaScript peers.
class NodeProcess {
public:
    // True when `node` runs and `packageDir`/node_modules holds `package` (by default the
    // official SignalR client).
    static bool available(const std::string& packageDir, const std::string& package = "@microsoft/signalr");

    // Runs `node <script> <arguments...>` with `packageDir` as working directory.
    NodeProcess(const std::string& packageDir, const std::string& script, const std::vector<std::string>& arguments);
    // Kills the program if it still runs.
    ~NodeProcess();
    NodeProcess(const NodeProcess&) = delete;
    NodeProcess& operator=(const NodeProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // The exit code, or nothing if the program has not ended within `timeout`.
    std::optional<int> wait(std::chrono::milliseconds timeout);

private:
    pid_t pid_ = -1;
    std::thread reaper_;
    std::mutex mutex_;
    std::condition_variable ended_;
    std::optional<int> exitCode_;
};

}  // namespace testsupport
