#include "runtime/BodyBufferPool.h"

#include <algorithm>
#include <utility>

namespace QuorvaneRuntime {

BodyBufferPool& BodyBufferPool::shared() {
    // Never destroyed: bodies may still be released by threads running at exit.
    static auto* pool = new BodyBufferPool();
    return *pool;
}

std::vector<std::uint8_t> BodyBufferPool::take(std::size_t capacity) {
    std::vector<std::uint8_t> buffer;
    if (capacity >= minimumCapacity && capacity <= maximumCapacity) {
        std::lock_guard lock(mutex_);
        // The smallest kept buffer that is large enough, so a large one stays for a large body.
        auto best = idle_.end();
        for (auto it = idle_.begin(); it != idle_.end(); ++it) {
            if (it->capacity() < capacity) continue;
            if (best == idle_.end() || it->capacity() < best->capacity()) best = it;
        }
        if (best != idle_.end()) {
            buffer = std::move(*best);
            idle_.erase(best);
        }
    }
    buffer.reserve(capacity);
    return buffer;
}

void BodyBufferPool::give(std::vector<std::uint8_t>&& buffer) {
    const std::size_t capacity = buffer.capacity();
    if (capacity < minimumCapacity || capacity > maximumCapacity) return;
    buffer.clear();
    std::vector<std::uint8_t> dropped;
    std::lock_guard lock(mutex_);
    if (idle_.size() >= maximumIdle) {
        // The smallest kept buffer makes way when this one is larger.
        auto smallest = std::ranges::min_element(idle_, {}, &std::vector<std::uint8_t>::capacity);
        if (smallest->capacity() >= capacity) return;
        dropped = std::exchange(*smallest, std::move(buffer));
        return;
    }
    idle_.push_back(std::move(buffer));
}

std::size_t BodyBufferPool::idleCount() const {
    std::lock_guard lock(mutex_);
    return idle_.size();
}

}  // namespace QuorvaneRuntime
