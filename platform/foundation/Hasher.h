#pragma once

#include <cstddef>

namespace QuorvanePlatform {

// Order-sensitive combination of hash values.
struct Hasher {
    std::size_t state = 0x9e3779b97f4a7c15ULL;
    void combine(std::size_t value) { state ^= value + 0x9e3779b97f4a7c15ULL + (state << 6) + (state >> 2); }
};

}  // namespace QuorvanePlatform
