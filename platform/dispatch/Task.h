#pragma once

#include <functional>

namespace QuorvanePlatform {

// Work that belongs to no queue, run on a small process-wide pool of threads. This is the only
// place where blocking waits (on a network reply, say) are allowed. Tasks start in submission
// order; with every pool thread blocked, later tasks wait for one to come free.
class Task {
public:
    static void detached(std::function<void()> work);
    // True while the calling thread is one of the pool's threads.
    static bool isTaskThread();
    // For a host that ends the SDK's threads before it exits, and for tests: lets the tasks
    // already submitted run to their end and joins the pool's threads. Tasks submitted later are
    // dropped unrun, each said in one warning line. There is no way back: call it last.
    static void shutdown();
};

}  // namespace QuorvanePlatform
