#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/BodyBufferPool.h"

namespace QuorvaneRuntime {

// Bytes that never change once made, shared by every copy: a request body travels from the
// parameter it was written into, through the request (and a redirect's copy of it), to the
// buffer libcurl sends, without being copied on the way. A large buffer goes back to the body
// buffer pool once the last copy lets go of it.
class SharedBytes {
public:
    using value_type = std::uint8_t;
    using const_iterator = std::vector<std::uint8_t>::const_iterator;
    using iterator = const_iterator;

    SharedBytes(std::vector<std::uint8_t> bytes) : bytes_(share(std::move(bytes))) {}

    const std::vector<std::uint8_t>& bytes() const { return *bytes_; }
    const std::uint8_t* data() const { return bytes_->data(); }
    std::size_t size() const { return bytes_->size(); }
    bool empty() const { return bytes_->empty(); }
    const_iterator begin() const { return bytes_->begin(); }
    const_iterator end() const { return bytes_->end(); }

    bool operator==(const SharedBytes& other) const { return bytes_ == other.bytes_ || *bytes_ == *other.bytes_; }
    friend bool operator==(const SharedBytes& shared, const std::vector<std::uint8_t>& bytes) {
        return shared.bytes() == bytes;
    }

private:
    using Buffer = std::vector<std::uint8_t>;

    static std::shared_ptr<const Buffer> share(Buffer bytes) {
        if (bytes.capacity() < BodyBufferPool::minimumCapacity) {
            return std::make_shared<const Buffer>(std::move(bytes));
        }
        return std::shared_ptr<const Buffer>(new Buffer(std::move(bytes)), [](const Buffer* buffer) {
            auto* kept = const_cast<Buffer*>(buffer);
            BodyBufferPool::shared().give(std::move(*kept));
            delete kept;
        });
    }

    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
};

}  // namespace QuorvaneRuntime
