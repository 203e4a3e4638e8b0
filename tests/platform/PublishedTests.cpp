/*
 * Exercises Published<T>, which holds a value, calls subscribers with each new value and returns a
 * Cancellable for each subscription. A new subscriber is called at once with the stored value.
 * Each set delivers to subscribers in subscription order before the value is stored. A set made
 * inside a delivery runs its own delivery in full and stores its value, and the outer set then
 * resumes and stores last. Other cases cover cancelling, dropping and subscribing inside
 * callbacks, cancelling after the Published is gone, and subscribing and cancelling from many
 * threads while values are set.
 */
#include "platform/foundation/Published.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using QuorvanePlatform::Cancellable;
using QuorvanePlatform::Published;
using ::testing::ElementsAre;

namespace {

// What a subscriber saw: the delivered value and the stored value at that moment.
struct Seen {
    int delivered;
    // What value() returned inside the callback, which shows whether the delivered value was
    // stored yet.
    int stored;
    bool operator==(const Seen&) const = default;
};

}  // namespace

TEST(Published, NewSubscriberGetsTheCurrentValueThenEveryNewValueBeforeItIsStored) {
    Published<int> value(1);
    std::vector<Seen> seen;
    auto subscription = value.subscribe([&](const int& v) { seen.push_back({v, value.value()}); });
    value.set(2);
    value.set(3);
    // Seen{2, 1}: during set(2), value() still returns 1, so storing comes after delivery.
    EXPECT_THAT(seen, ElementsAre(Seen{1, 1}, Seen{2, 1}, Seen{3, 2}));
    EXPECT_EQ(value.value(), 3);
}

TEST(Published, SubscribersAreCalledInSubscriptionOrder) {
    Published<int> value(0);
    std::vector<std::string> calls;
    auto first = value.subscribe([&](const int& v) { calls.push_back("first " + std::to_string(v)); });
    auto second = value.subscribe([&](const int& v) { calls.push_back("second " + std::to_string(v)); });
    // Cleared to drop the two deliveries of 0 made on subscribe, leaving only those of set(7).
    calls.clear();
    value.set(7);
    EXPECT_THAT(calls, ElementsAre("first 7", "second 7"));
}

TEST(Published, CancelledOrDroppedSubscriptionsReceiveNothingMore) {
    Published<int> value(0);
    std::vector<int> cancelledSaw, droppedSaw;
    auto cancelled = value.subscribe([&](const int& v) { cancelledSaw.push_back(v); });
    {
        // dropped is destroyed at the brace, which must end it as cancel() would; both handles saw
        // only the 0 delivered on subscribe.
        auto dropped = value.subscribe([&](const int& v) { droppedSaw.push_back(v); });
    }
    cancelled.cancel();
    // A second cancel on a handle that is already cancelled must do nothing.
    cancelled.cancel();
    value.set(1);
    EXPECT_THAT(cancelledSaw, ElementsAre(0));
    EXPECT_THAT(droppedSaw, ElementsAre(0));
}

TEST(Published, SubscriptionMadeDuringADeliveryGetsTheStoredValueNotTheDeliveredOne) {
    Published<int> value(1);
    std::vector<int> lateSaw;
    Cancellable late;
    auto early = value.subscribe([&](const int& v) {
        if (v == 2 && !late.isActive()) late = value.subscribe([&](const int& w) { lateSaw.push_back(w); });
    });
    value.set(2);
    // Subscribed while 2 was being delivered, before it was stored, so the late subscriber's first
    // call got 1 and it then hears 3 in the normal way.
    EXPECT_THAT(lateSaw, ElementsAre(1));
    value.set(3);
    EXPECT_THAT(lateSaw, ElementsAre(1, 3));
}

TEST(Published, CancellingInsideCallbacksIsSafe) {
    Published<int> value(0);
    std::vector<std::string> calls;
    Cancellable self, victim, bystander;
    self = value.subscribe([&](const int& v) {
        calls.push_back("self " + std::to_string(v));
        if (v == 1) self.cancel();  // frees the handle's closure while it runs
    });
    bystander = value.subscribe([&](const int& v) {
        calls.push_back("bystander " + std::to_string(v));
        if (v == 1) victim.cancel();  // a subscriber not yet reached in this delivery
    });
    victim = value.subscribe([&](const int& v) { calls.push_back("victim " + std::to_string(v)); });
    calls.clear();
    value.set(1);
    value.set(2);
    // self hears 1 and then cancels itself; victim is cancelled by bystander before its turn, so
    // it hears neither 1 nor 2.
    EXPECT_THAT(calls, ElementsAre("self 1", "bystander 1", "bystander 2"));
}

TEST(Published, SubscriptionsMayOutliveThePublishedValue) {
    Cancellable subscription;
    {
        Published<int> value(0);
        subscription = value.subscribe([](const int&) {});
    }
    // The handle outlives the Published that made it, and cancel must still complete without
    // error.
    subscription.cancel();
}

// The state machine of a hub session: a monitor that reconnects on "disconnected" sets
// "connecting" from inside the delivery of "disconnected" and subscribes again.
TEST(Published, NestedSetDeliversBothValuesAndTheOuterValueIsStoredLast) {
    enum class State { connected, disconnected, connecting };
    Published<State> state(State::connected);
    std::vector<std::pair<State, State>> monitorSaw;  // delivered, stored
    std::vector<State> resubscribedSaw;
    std::vector<State> storedAfterNestedSet;
    Cancellable monitor, resubscribed;
    monitor = state.subscribe([&](const State& s) {
        monitorSaw.emplace_back(s, state.value());
        if (s == State::disconnected) {
            // The nested set finishes its own delivery to monitor and later before it returns, and
            // value() reads connected throughout that delivery.
            state.set(State::connecting);
            // Once the nested set returns, connecting is stored, and the outer set later stores
            // disconnected over it.
            storedAfterNestedSet.push_back(state.value());
            // Subscribed after the nested set, so its first call gets the stored connecting, and
            // the outer delivery of disconnected, already under way, never reaches it.
            resubscribed = state.subscribe([&](const State& t) { resubscribedSaw.push_back(t); });
        }
    });
    std::vector<std::pair<State, State>> laterSaw;
    auto later = state.subscribe([&](const State& s) { laterSaw.emplace_back(s, state.value()); });
    // Cleared to drop the deliveries of connected made on subscribe.
    monitorSaw.clear();
    laterSaw.clear();

    state.set(State::disconnected);

    EXPECT_THAT(monitorSaw, ElementsAre(std::pair{State::disconnected, State::connected},
                                        std::pair{State::connecting, State::connected}));
    EXPECT_THAT(storedAfterNestedSet, ElementsAre(State::connecting));
    // The inner delivery reached the later subscriber first; the outer one follows.
    EXPECT_THAT(laterSaw, ElementsAre(std::pair{State::connecting, State::connected},
                                      std::pair{State::disconnected, State::connecting}));
    EXPECT_THAT(resubscribedSaw, ElementsAre(State::connecting));
    // The outer value is stored last, so the final state is disconnected even though connecting
    // was set afterwards.
    EXPECT_EQ(state.value(), State::disconnected);
}

TEST(Published, SubscribeAndCancelFromManyThreadsWhileValuesAreSet) {
    Published<std::string> value("start");
    std::atomic<int> deliveries{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                auto subscription = value.subscribe([&](const std::string& v) {
                    // "start" and every set value are non-empty, so each delivery counts; 4
                    // threads times 200 subscribes give the floor of 800.
                    if (!v.empty()) deliveries.fetch_add(1);
                });
                // Odd iterations cancel explicitly and even ones cancel by destruction at the end
                // of the loop body; both race with the sets on the main thread.
                if (i % 2) subscription.cancel();
            }
        });
    }
    for (int i = 0; i < 500; ++i) value.set("value " + std::to_string(i));
    for (auto& thread : threads) thread.join();
    EXPECT_GE(deliveries.load(), 800);  // at least every subscription's first delivery
    EXPECT_EQ(value.value(), "value 499");
}
