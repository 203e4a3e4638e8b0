#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace QuorvanePlatform {

// The application is about to stop being the active one (a system panel over it, or the way to
// the background).
inline constexpr const char* UIApplicationWillResignActiveNotification = "UIApplicationWillResignActiveNotification";
// The application is about to come back from the background.
inline constexpr const char* UIApplicationWillEnterForegroundNotification =
    "UIApplicationWillEnterForegroundNotification";

struct Notification {
    std::string name;
};

// Delivers named notifications to the observers of that name. A post calls each observer
// synchronously on the posting thread, in the order the observers were added. Safe to use from
// any thread; observers may add or remove observers, and post, from inside their block.
class NotificationCenter {
public:
    using Block = std::function<void(const Notification&)>;

    // Identifies one added observer; an empty token removes nothing.
    struct ObserverToken {
        std::uint64_t id = 0;
        friend bool operator==(const ObserverToken&, const ObserverToken&) = default;
    };

    // The process-wide centre.
    static NotificationCenter& defaultCenter();

    ObserverToken addObserver(std::string name, Block block);
    // Once this returns, the observer's block is neither called again nor still running on
    // another thread (a block that removes itself may of course finish its own run).
    void removeObserver(const ObserverToken& token);
    void post(const std::string& name);

private:
    struct Observer {
        std::uint64_t id;
        std::string name;
        Block block;
        // Held while the block runs; recursive so that a block may remove its own observer.
        std::recursive_mutex running;
        bool removed = false;
    };

    std::mutex mutex_;
    std::uint64_t lastId_ = 0;
    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace QuorvanePlatform
