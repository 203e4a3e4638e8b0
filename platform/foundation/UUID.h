#pragma once

#include <string>

namespace QuorvanePlatform {

// A random (version 4) UUID in upper-case text, from the system's cryptographic random source.
std::string makeUUIDString();

}  // namespace QuorvanePlatform
