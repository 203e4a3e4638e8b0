/*
 * Checks the notification center as its callers see it. A post reaches only the observers added
 * under the posted name, in the order they were added. removeObserver accepts repeated, empty and
 * unknown tokens. A block may remove or add observers during a post, and an observer added that
 * way first hears the next post. Removal waits for a block still running on another thread, and
 * defaultCenter returns one instance for the whole process.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/foundation/NotificationCenter.h"

using QuorvanePlatform::Notification;
using QuorvanePlatform::NotificationCenter;
using namespace std::chrono_literals;

TEST(NotificationCenterTest, PostReachesTheObserversOfThatNameInTheOrderTheyWereAdded) {
    NotificationCenter center;
    std::vector<std::string> calls;
    // The observer of "b" sits between the two "a" observers, which shows that order is kept per
    // name and that other names are skipped.
    center.addObserver("a", [&](const Notification& n) { calls.push_back("first " + n.name); });
    center.addObserver("b", [&](const Notification& n) { calls.push_back("other " + n.name); });
    center.addObserver("a", [&](const Notification& n) { calls.push_back("second " + n.name); });

    center.post("a");

    EXPECT_EQ(calls, (std::vector<std::string>{"first a", "second a"}));
}

TEST(NotificationCenterTest, ARemovedObserverIsNotCalledAndUnknownTokensRemoveNothing) {
    NotificationCenter center;
    int kept = 0;
    int removed = 0;
    center.addObserver("a", [&](const Notification&) { ++kept; });
    auto token = center.addObserver("a", [&](const Notification&) { ++removed; });

    center.removeObserver(token);
    // A second removal of the same token, a default token and a value never handed out must each
    // do nothing, leaving the kept observer in place.
    center.removeObserver(token);
    center.removeObserver({});
    center.removeObserver({999});
    center.post("a");

    EXPECT_EQ(kept, 1);
    EXPECT_EQ(removed, 0);
}

TEST(NotificationCenterTest, ABlockMayRemoveObserversAndAddNewOnesDuringAPost) {
    NotificationCenter center;
    int selfRemoving = 0;
    int removedByOther = 0;
    int added = 0;
    // Declared before the blocks, so each lambda captures them by reference and reads the tokens
    // assigned after addObserver returns.
    NotificationCenter::ObserverToken self;
    NotificationCenter::ObserverToken later;
    self = center.addObserver("a", [&](const Notification&) {
        ++selfRemoving;
        center.removeObserver(self);
        // The later observer has not run in this post yet, so removing it here must stop this post
        // from reaching it; removedByOther staying 0 checks that.
        center.removeObserver(later);
        center.addObserver("a", [&](const Notification&) { ++added; });
    });
    later = center.addObserver("a", [&](const Notification&) { ++removedByOther; });

    center.post("a");
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(removedByOther, 0);
    EXPECT_EQ(added, 0);  // observers added during a post hear the next one

    center.post("a");
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(added, 1);
}

// What an observer's block holds may be released as soon as removeObserver returns.
TEST(NotificationCenterTest, RemoveWaitsForABlockRunningOnAnotherThread) {
    NotificationCenter center;
    std::promise<void> entered;
    std::promise<void> release;
    std::atomic<bool> blockDone = false;
    // The shared future moves into the capture, so the block waits on it while the promise stays
    // with the test to be fulfilled.
    auto token = center.addObserver("a", [&, releaseFuture = release.get_future().share()](const Notification&) {
        entered.set_value();
        releaseFuture.wait();
        blockDone = true;
    });
    std::thread poster([&] { center.post("a"); });
    // Waiting here makes sure the block is already running on the poster thread before removal
    // starts.
    entered.get_future().wait();

    auto removal = std::async(std::launch::async, [&] { center.removeObserver(token); });
    // Still not done after 20 ms shows that removeObserver is waiting for the running block rather
    // than returning at once.
    EXPECT_EQ(removal.wait_for(20ms), std::future_status::timeout);
    release.set_value();
    removal.wait();
    // blockDone is already true when removal returns, so the block finished before removeObserver
    // came back.
    EXPECT_TRUE(blockDone);
    poster.join();
}

TEST(NotificationCenterTest, TheDefaultCenterIsOneForTheProcess) {
    EXPECT_EQ(&NotificationCenter::defaultCenter(), &NotificationCenter::defaultCenter());
    int calls = 0;
    auto token = NotificationCenter::defaultCenter().addObserver(
        QuorvanePlatform::UIApplicationWillEnterForegroundNotification, [&](const Notification&) { ++calls; });
    NotificationCenter::defaultCenter().post(QuorvanePlatform::UIApplicationWillEnterForegroundNotification);
    // Removed so the process-wide center keeps no observer that captures this test's local calls.
    NotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_EQ(calls, 1);
}
