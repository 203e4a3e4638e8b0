#include "platform/dispatch/ThreadName.h"

#include <pthread.h>

namespace QuorvanePlatform {
namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string threadName(std::string_view label) {
    // Leading dot-separated parts go first, while the rest is too long and a part remains.
    while (label.size() > threadNameLimit) {
        auto dot = label.find('.');
        if (dot == std::string_view::npos || dot + 1 == label.size()) break;
        label.remove_prefix(dot + 1);
    }
    if (label.size() <= threadNameLimit) return std::string(label);
    // One part alone is too long: its start is kept, never cutting a UTF-8 character in two.
    std::size_t end = threadNameLimit;
    while (end > 0 && isContinuationByte(label[end])) --end;
    return std::string(label.substr(0, end));
}

void nameCurrentThread(std::string_view label) { pthread_setname_np(pthread_self(), threadName(label).c_str()); }

std::string currentThreadName() {
    char name[threadNameLimit + 1] = {};
    if (pthread_getname_np(pthread_self(), name, sizeof name) != 0) return {};
    return name;
}

}  // namespace QuorvanePlatform
