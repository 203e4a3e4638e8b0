#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace QuorvanePlatform {

// A fixed set of threads that run submitted work in submission order, as many at once as there
// are threads. Task::detached runs on one process-wide pool; a test may make its own.
class TaskPool {
public:
    // Its threads carry the name threadName(threadLabel).
    TaskPool(std::string threadLabel, unsigned threadCount);
    // Shuts down (see shutdown()).
    ~TaskPool();
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;

    // Runs `work` on one of the threads. After shutdown() the work is dropped unrun, which one
    // warning line says.
    void submit(std::function<void()> work);

    // Stops taking work, lets the work already submitted run to its end and joins the threads.
    // Called from one of this pool's own threads it cannot join: it only stops taking work, and
    // the threads end once the work already submitted has run. Safe to call more than once.
    void shutdown();

    // True while the calling thread is one of this pool's threads.
    bool isPoolThread() const;

private:
    // What the threads touch: shared with them, so a thread that outlives its pool object
    // (see shutdown()) still has it.
    struct State {
        std::mutex mutex;
        std::condition_variable available;
        std::deque<std::function<void()>> pending;
        bool stopping = false;
    };
    static void runWorker(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
    std::mutex threadsMutex_;  // held while joining, so that a second caller waits for the first
    std::vector<std::thread> threads_;
};

}  // namespace QuorvanePlatform
