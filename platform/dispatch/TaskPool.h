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

// Up to a fixed number of threads that run submitted work in submission order, as many at once
// as there are threads. A thread starts only when work finds none of the started ones waiting,
// so a pool that never has much to do at once holds few threads (each one a stack, and
// usually a malloc arena of its own). Task::detached runs on one process-wide pool; a test may
// make its own.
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

    // How many threads have started so far.
    unsigned startedThreads() const;

private:
    // What the threads touch: shared with them, so a thread that outlives its pool object
    // (see shutdown()) still has it.
    struct State {
        State(std::string threadLabel, unsigned threadLimit)
            : threadLabel(std::move(threadLabel)), threadLimit(threadLimit) {}
        const std::string threadLabel;
        const unsigned threadLimit;
        std::mutex mutex;
        std::condition_variable available;
        std::deque<std::function<void()>> pending;
        unsigned waiting = 0;              // started threads waiting for work
        std::vector<std::thread> threads;  // started and not yet joined; none added once stopping
        bool stopping = false;
    };
    bool startThread();
    static void runWorker(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
    std::mutex joiningMutex_;  // held while joining, so that a second caller waits for the first
};

}  // namespace QuorvanePlatform
