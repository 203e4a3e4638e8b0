/*
 * Keeps process-wide capture access state for each media type, plus a torch flag, under one mutex,
 * and the host or tests set all of it. requestAccess answers from a status that is already
 * decided, or answers with the scripted answer and records it as the status. With no scripted
 * answer it queues the completion until answerRequests releases the queue. Each completion is
 * posted to the main queue after the lock is released.
 */
#include "platform/call/CaptureDevice.h"

#include <map>
#include <mutex>
#include <vector>

#include "platform/dispatch/DispatchQueue.h"

namespace QuorvanePlatform {

namespace {

struct MediaAccess {
    AuthorizationStatus status = AuthorizationStatus::notDetermined;
    // An answer of false means an unscripted request is refused at once, while nullopt makes
    // requests wait.
    std::optional<bool> answer = false;
    // Counts only the requests made while the status was undetermined.
    int requestCount = 0;
    std::vector<std::function<void(bool)>> waiting;
};

struct Devices {
    std::mutex mutex;
    std::map<MediaType, MediaAccess> access;
    bool hasTorch = false;
};

Devices& devices() {
    // A function-local static is built once, on first use, in a thread-safe way.
    static Devices shared;
    return shared;
}

void deliver(std::vector<std::function<void(bool)>> completions, bool granted) {
    for (auto& completion : completions) {
        // Empty completions are skipped, and each of the others is posted as its own task.
        if (!completion) continue;
        DispatchQueue::main()->async([completion = std::move(completion), granted] { completion(granted); });
    }
}

AuthorizationStatus decided(bool granted) {
    return granted ? AuthorizationStatus::authorized : AuthorizationStatus::denied;
}

}  // namespace

AuthorizationStatus CaptureDevice::authorizationStatus(MediaType type) {
    std::lock_guard lock(devices().mutex);
    // operator[] inserts a default entry for a type not seen before, so that type reads as
    // notDetermined.
    return devices().access[type].status;
}

void CaptureDevice::requestAccess(MediaType type, std::function<void(bool granted)> completion) {
    bool granted;
    {
        std::lock_guard lock(devices().mutex);
        auto& access = devices().access[type];
        // A decided status answers without asking again and without counting. Restricted and
        // denied both give false.
        if (access.status != AuthorizationStatus::notDetermined) {
            granted = access.status == AuthorizationStatus::authorized;
        } else {
            ++access.requestCount;
            if (!access.answer) {
                // The status stays notDetermined, so later requests also queue and are counted.
                access.waiting.push_back(std::move(completion));
                return;
            }
            granted = *access.answer;
            access.status = decided(granted);
        }
    }
    deliver({std::move(completion)}, granted);
}

bool CaptureDevice::defaultVideoDeviceHasTorch() {
    std::lock_guard lock(devices().mutex);
    return devices().hasTorch;
}

void CaptureDevice::setAuthorizationStatus(MediaType type, AuthorizationStatus status) {
    std::lock_guard lock(devices().mutex);
    devices().access[type].status = status;
}

void CaptureDevice::setDefaultVideoDeviceHasTorch(bool hasTorch) {
    std::lock_guard lock(devices().mutex);
    devices().hasTorch = hasTorch;
}

void CaptureDevice::setRequestAnswer(MediaType type, std::optional<bool> granted) {
    std::lock_guard lock(devices().mutex);
    devices().access[type].answer = granted;
}

void CaptureDevice::answerRequests(MediaType type, bool granted) {
    std::vector<std::function<void(bool)>> waiting;
    {
        std::lock_guard lock(devices().mutex);
        auto& access = devices().access[type];
        // With nothing waiting, the status is left as it is.
        if (access.waiting.empty()) return;
        // Swapping empties the queue under the lock, so any request made after this point is
        // handled afresh.
        waiting.swap(access.waiting);
        access.status = decided(granted);
    }
    deliver(std::move(waiting), granted);
}

int CaptureDevice::requestCount(MediaType type) {
    std::lock_guard lock(devices().mutex);
    return devices().access[type].requestCount;
}

void CaptureDevice::reset() {
    std::lock_guard lock(devices().mutex);
    // Clearing the map restores each type's defaults: notDetermined, answer false, a count of zero
    // and no waiters. Queued completions are dropped without being called.
    devices().access.clear();
    devices().hasTorch = false;
}

}  // namespace QuorvanePlatform
