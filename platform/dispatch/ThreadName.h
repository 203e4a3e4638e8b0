#pragma once

#include <string>
#include <string_view>

namespace QuorvanePlatform {

// The system keeps at most this many bytes of a thread's name.
inline constexpr std::size_t threadNameLimit = 15;

// A label shortened to what the system keeps: leading dot-separated parts go first
// ("org.example.mobile.QuorvaneSDK.operationsQueue" names its thread "operationsQueue"); a part
// that alone is too long keeps its first bytes ("ScreenshotScheduler" gives "ScreenshotSched"),
// never cutting a UTF-8 character.
std::string threadName(std::string_view label);

// Names the calling thread, as process lists, debuggers and profilers show it.
void nameCurrentThread(std::string_view label);

// The calling thread's name; empty where the system cannot tell.
std::string currentThreadName();

}  // namespace QuorvanePlatform
