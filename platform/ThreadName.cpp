/*
 * Fits a label into the thread-name limit, keeping its end, and sets or reads the calling thread's
 * name through pthreads.
 */
#include "platform/ThreadName.h"

#include <pthread.h>

namespace QuorvanePlatform {
namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string threadName(std::string_view label) {
    if (label.size() <= threadNameLimit) return std::string(label);
    auto tail = label.substr(label.size() - threadNameLimit);
    // When the cut falls just after a dot, the tail already starts with a whole dot-separated
    // part.
    if (label[label.size() - threadNameLimit - 1] == '.') return std::string(tail);
    auto dot = tail.find('.');
    // Otherwise the partial part before the tail's first dot is dropped, unless that dot is the
    // tail's last byte.
    if (dot != std::string_view::npos && dot + 1 < tail.size()) return std::string(tail.substr(dot + 1));
    while (!tail.empty() && isContinuationByte(tail.front())) tail.remove_prefix(1);
    return std::string(tail);
}

void nameCurrentThread(std::string_view label) {
    pthread_setname_np(pthread_self(), threadName(label).c_str());
}

std::string currentThreadName() {
    // One more byte for the terminating zero; on failure the result is empty.
    char name[threadNameLimit + 1] = {};
    if (pthread_getname_np(pthread_self(), name, sizeof name) != 0) return {};
    return name;
}

}  // namespace QuorvanePlatform
