/*
 * Starts node programs as child processes with posix_spawnp, which finds node on PATH. The helper
 * run waits for a one-off command, and available uses it to check that node --version exits with
 * 0. For a long-running program, a reaper thread waits for the child and stores its exit code
 * under mutex_, waking wait; the destructor kills a child still running and joins that thread.
 */
#include "tests/support/NodeProcess.h"

#include <filesystem>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace testsupport {

namespace {

// Gives the status of a normal exit, or nothing when spawning fails or a signal ended the command.
std::optional<int> run(const std::vector<std::string>& command, const char* directory) {
    std::vector<char*> argv;
    for (const auto& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (directory != nullptr) posix_spawn_file_actions_addchdir_np(&actions, directory);
    pid_t pid = -1;
    int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return std::nullopt;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

}  // namespace

bool NodeProcess::available(const std::string& packageDir, const std::string& package) {
    namespace fs = std::filesystem;
    if (!fs::exists(fs::path(packageDir) / "node_modules" / package)) return false;
    return run({"node", "--version"}, nullptr) == 0;
}

NodeProcess::NodeProcess(const std::string& packageDir, const std::string& script,
                         const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"node", script};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (const auto& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, packageDir.c_str());
    // On failure pid_ stays -1, so no reaper starts and the destructor does nothing.
    if (posix_spawnp(&pid_, "node", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (pid_ <= 0) return;
    reaper_ = std::thread([this] {
        int status = 0;
        waitpid(pid_, &status, 0);
        std::lock_guard lock(mutex_);
        // A death by signal maps to 128 plus its number, so SIGKILL (9) reads as 137.
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        ended_.notify_all();
    });
}

NodeProcess::~NodeProcess() {
    if (pid_ <= 0) return;
    {
        std::lock_guard lock(mutex_);
        // Checking under the lock keeps the kill off a child whose exit the reaper has already
        // stored.
        if (!exitCode_) kill(pid_, SIGKILL);
    }
    reaper_.join();
}

std::optional<int> NodeProcess::wait(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    ended_.wait_for(lock, timeout, [this] { return exitCode_.has_value(); });
    return exitCode_;
}

}  // namespace testsupport
