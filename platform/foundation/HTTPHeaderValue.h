#pragma once

#include <string_view>

namespace QuorvanePlatform {

// Whether `text` may travel in a request head as a header value (or a whole header line): a CR
// or an LF would end the field early and start a line of the sender's choosing, a NUL would cut
// it short. The one rule of every HTTP client of ours, the hub's and the services'.
inline bool isSafeHTTPHeaderValue(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace QuorvanePlatform
