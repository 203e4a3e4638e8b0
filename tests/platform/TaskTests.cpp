/*
 * Checks the two ways the dispatch layer runs work off the calling thread: Task::detached and a
 * named TaskPool. Each test hands over work that reports back through promises, latches or
 * atomics. The test then waits with the test_support::hangGuard bound, so a deadlock fails the
 * test instead of hanging it. The pool tests cover several behaviours: threads started on demand
 * up to the pool's count, shutdown that drains queued work and joins its threads, dropping with a
 * log line after shutdown, shutdown from inside a pool task, and telling pool threads apart. A
 * thread_local marker counts how many worker threads have ended.
 */
#include "loopback/HangGuard.h"
#include "platform/dispatch/Task.h"
#include "platform/dispatch/TaskPool.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <memory>

#include "platform/foundation/Log.h"

using namespace std::chrono_literals;
using QuorvanePlatform::Task;

TEST(Task, RunsDetachedWorkOnAPoolThread) {
    // The promise is held through a shared_ptr so the detached work owns a reference to it even if
    // the test has already returned after a failed ASSERT.
    auto onPool = std::make_shared<std::promise<bool>>();
    Task::detached([onPool] { onPool->set_value(Task::isTaskThread()); });
    auto result = onPool->get_future();
    ASSERT_EQ(result.wait_for(test_support::hangGuard), std::future_status::ready);
    EXPECT_TRUE(result.get());
    // The test's own thread is not a task thread, so isTaskThread answers per thread.
    EXPECT_FALSE(Task::isTaskThread());
}

TEST(Task, SeveralTasksMayBlockAtOnce) {
    // Each task blocks until all have started: this only completes if they run in parallel.
    constexpr int count = 4;
    // arrive_and_wait blocks each task until all four have arrived, so with fewer than four tasks
    // running at once the first latch never opens and `finished` never reaches zero.
    auto allStarted = std::make_shared<std::latch>(count);
    auto finished = std::make_shared<std::latch>(count);
    for (int i = 0; i < count; ++i) {
        Task::detached([allStarted, finished] {
            allStarted->arrive_and_wait();
            finished->count_down();
        });
    }
    // std::latch has no timed wait, so another thread waits on it and the future's wait_for
    // applies the hangGuard bound.
    auto waiter = std::async(std::launch::async, [finished] { finished->wait(); });
    EXPECT_EQ(waiter.wait_for(test_support::hangGuard), std::future_status::ready);
}

namespace {

// Set when the thread that made it ends: a thread joined has run its thread_local destructors.
struct ThreadEndMarker {
    // Only threads that set this pointer are counted; on every other thread it stays null and the
    // destructor does nothing.
    std::shared_ptr<std::atomic<int>> ended;
    ~ThreadEndMarker() {
        if (ended) ended->fetch_add(1);
    }
};
// thread_local gives each thread its own marker, which is destroyed when that thread exits.
thread_local ThreadEndMarker threadEndMarker;

}  // namespace

TEST(TaskPool, ShutdownLetsSubmittedWorkFinishAndJoinsTheThreads) {
    constexpr unsigned threadCount = 3;
    QuorvanePlatform::TaskPool pool("test.pool", threadCount);
    auto ended = std::make_shared<std::atomic<int>>(0);
    auto allStarted = std::make_shared<std::latch>(threadCount);
    auto release = std::make_shared<std::promise<void>>();
    // A shared_future lets all three tasks wait on one release signal, which a plain future cannot
    // do.
    std::shared_future<void> released = release->get_future().share();
    std::atomic<int> finished{0};
    // Every thread blocks in a running task; two more wait in the queue behind them.
    for (unsigned i = 0; i < threadCount; ++i) {
        // Each task tags its thread's marker, reports that it started and blocks until released,
        // so all three threads are busy when shutdown begins.
        pool.submit([&, ended, allStarted, released] {
            threadEndMarker.ended = ended;
            allStarted->count_down();
            released.wait();
            finished.fetch_add(1);
        });
    }
    // These two can only run once a blocked task returns and frees a thread.
    for (int i = 0; i < 2; ++i) pool.submit([&] { finished.fetch_add(1); });
    // This wait makes sure every thread is inside a task before shutdown is called.
    allStarted->wait();

    // shutdown runs on another thread because it blocks until the workers finish, and they finish
    // only after the release on the next line.
    auto shutdown = std::async(std::launch::async, [&] { pool.shutdown(); });
    release->set_value();
    ASSERT_EQ(shutdown.wait_for(test_support::hangGuard), std::future_status::ready);
    // 3 blocked tasks plus 2 queued ones makes 5, which shows work queued before shutdown still
    // ran.
    EXPECT_EQ(finished.load(), static_cast<int>(threadCount) + 2);
    // The count reaches 3 only once each worker thread has exited, so shutdown returned after
    // joining them.
    EXPECT_EQ(ended->load(), static_cast<int>(threadCount));
}

TEST(TaskPool, StartsAThreadOnlyForWorkThatFindsNoneWaitingAndNeverMoreThanItsCount) {
    constexpr unsigned threadCount = 3;
    QuorvanePlatform::TaskPool pool("test.pool", threadCount);
    EXPECT_EQ(pool.startedThreads(), 0u) << "an idle pool holds no thread";

    // Five tasks that block until released: three threads take three, two wait in the queue.
    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    auto allStarted = std::make_shared<std::latch>(threadCount);
    auto finished = std::make_shared<std::latch>(5);
    for (int i = 0; i < 5; ++i) {
        // `first` is fixed at capture for i = 0, 1, 2. Only those three count down the latch,
        // whose count is exactly three; the two queued tasks start only after the release.
        pool.submit([allStarted, finished, released, first = i < static_cast<int>(threadCount)] {
            if (first) allStarted->count_down();
            released.wait();
            finished->count_down();
        });
    }
    // This is checked straight after the submits and before any release, so submit itself starts
    // the threads: three of them, although five tasks were handed over.
    EXPECT_EQ(pool.startedThreads(), threadCount);
    allStarted->wait();
    release->set_value();
    auto waiter = std::async(std::launch::async, [finished] { finished->wait(); });
    ASSERT_EQ(waiter.wait_for(test_support::hangGuard), std::future_status::ready);
    // After all five finished, the two queued tasks had reused the existing threads.
    EXPECT_EQ(pool.startedThreads(), threadCount);
}

TEST(TaskPool, WorkSubmittedAfterShutdownIsDroppedWithOneLine) {
    // The sink keeps up to 100 formatted lines, which holds what the pool logs for dropped work.
    auto lines = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(100);
    QuorvanePlatform::Log::setDestination(lines);
    QuorvanePlatform::TaskPool pool("test.pool", 2);
    // The pool is shut down before any submit.
    pool.shutdown();
    auto captured = std::make_shared<int>(0);
    pool.submit([captured] { ++*captured; });
    pool.submit([captured] { ++*captured; });
    // The default destination is restored before the assertions, so a failing ASSERT cannot leave
    // logging pointed at this sink.
    QuorvanePlatform::Log::restoreDefaultDestination();

    // Nothing holds the dropped work any more, and nothing ran it.
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_EQ(*captured, 0);
    auto logged = lines->last_formatted();
    // Two submits after shutdown give two lines, one for each dropped task.
    ASSERT_EQ(logged.size(), 2u);
    for (const auto& line : logged) {
        EXPECT_NE(line.find("Task dropped: the task pool has shut down."), std::string::npos) << line;
    }
    pool.shutdown();  // a second call finds nothing left to do
}

TEST(TaskPool, ShutdownFromItsOwnTaskStopsTakingWorkWithoutJoiningItself) {
    // A unique_ptr lets the task reach the pool through the captured reference and lets the test
    // destroy the pool at a point it chooses.
    auto pool = std::make_unique<QuorvanePlatform::TaskPool>("test.pool", 2);
    auto done = std::make_shared<std::promise<bool>>();
    pool->submit([&pool, done] {
        // This shutdown runs on one of the pool's own threads; the task reaching the next line
        // shows shutdown did not wait on that thread.
        pool->shutdown();
        done->set_value(pool->isPoolThread());
    });
    auto result = done->get_future();
    ASSERT_EQ(result.wait_for(test_support::hangGuard), std::future_status::ready);
    EXPECT_TRUE(result.get());
    // Destroying the pool from the test thread joins the threads that are left.
    pool.reset();  // joins what is left from outside
}

TEST(TaskPool, TellsItsOwnThreadsApart) {
    QuorvanePlatform::TaskPool pool("test.pool", 1);
    QuorvanePlatform::TaskPool other("test.other", 1);
    auto seen = std::make_shared<std::promise<std::pair<bool, bool>>>();
    pool.submit([&, seen] { seen->set_value({pool.isPoolThread(), other.isPoolThread()}); });
    // This wait has no bound: with one thread per pool, the task runs on `pool`'s thread.
    auto [own, foreign] = seen->get_future().get();
    EXPECT_TRUE(own);
    EXPECT_FALSE(foreign);
    // The test thread belongs to neither pool.
    EXPECT_FALSE(pool.isPoolThread());
}
