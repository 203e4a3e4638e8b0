#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace QuorvaneRuntime {

// Large request and reply bodies written one after another: a buffer of a few hundred KB is
// above the allocator's mapping threshold, so a new one per request would be mapped afresh and
// pay a page fault for every page it touches. The pool keeps a few such buffers once their
// bodies are done with and hands them to the next bodies, so a steady stream of requests
// writes into pages it already has. Smaller buffers are left to the allocator. Thread-safe.
class BodyBufferPool {
public:
    // Buffers below this capacity are not worth keeping.
    static constexpr std::size_t minimumCapacity = 64 * 1024;
    // Nor are the few very large ones: their pages go back to the system. What the pool keeps
    // idle stays within 4 MB of the host's memory.
    static constexpr std::size_t maximumCapacity = 2 * 1024 * 1024;
    static constexpr std::size_t maximumIdle = 2;

    // The process's pool.
    static BodyBufferPool& shared();

    // An empty buffer with room for at least `capacity` bytes: a kept one when one is large
    // enough, otherwise a new one.
    std::vector<std::uint8_t> take(std::size_t capacity);
    // Keeps `buffer`'s memory for a later take() when it is worth keeping.
    void give(std::vector<std::uint8_t>&& buffer);

    std::size_t idleCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::vector<std::uint8_t>> idle_;
};

}  // namespace QuorvaneRuntime
