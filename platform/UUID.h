#pragma once

#include <string>

namespace platform {

// A random (version 4) UUID in upper-case text, from the system's cryptographic random source.
std::string makeUUIDString();

}  // namespace platform
