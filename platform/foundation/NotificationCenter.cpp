/*
 * Keeps every observer in one list guarded by mutex_. post copies the observers of a name out
 * under that lock, then calls each block with no list lock held, holding only that observer's
 * running mutex, so blocks may add, remove or post. removeObserver takes the observer out of the
 * list, then locks its running mutex and marks it removed.
 */
#include "platform/foundation/NotificationCenter.h"

#include <algorithm>

namespace QuorvanePlatform {

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

NotificationCenter::ObserverToken NotificationCenter::addObserver(std::string name, Block block) {
    std::lock_guard lock(mutex_);
    // Ids start at 1, because lastId_ starts at 0 and is incremented first, so the empty token's
    // id 0 matches no observer.
    auto observer = std::make_shared<Observer>(++lastId_, std::move(name), std::move(block));
    observers_.push_back(observer);
    return ObserverToken{observer->id};
}

void NotificationCenter::removeObserver(const ObserverToken& token) {
    std::shared_ptr<Observer> observer;
    {
        std::lock_guard lock(mutex_);
        auto found = std::find_if(observers_.begin(), observers_.end(),
                                  [&](const auto& candidate) { return candidate->id == token.id; });
        if (found == observers_.end()) return;
        observer = *found;
        observers_.erase(found);
    }
    // Waits for a post on another thread that is inside the block right now.
    std::lock_guard running(observer->running);
    // A post that copied this observer before it was erased checks this flag under the same mutex,
    // so it skips the block.
    observer->removed = true;
}

void NotificationCenter::post(const std::string& name) {
    std::vector<std::shared_ptr<Observer>> receivers;
    {
        std::lock_guard lock(mutex_);
        for (const auto& observer : observers_) {
            if (observer->name == name) receivers.push_back(observer);
        }
    }
    Notification notification{name};
    // Receivers keep the order observers were added.
    for (const auto& observer : receivers) {
        std::lock_guard running(observer->running);
        if (!observer->removed) observer->block(notification);
    }
}

}  // namespace QuorvanePlatform
