#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "platform/dispatch/Clock.h"
#include "platform/dispatch/RunLoop.h"

namespace test_support {

// The main run loop on a manual clock, drained and put back on the steady clock afterwards.
class MainLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop.runUntilIdle();
        loop.setClock(clock);
    }
    void TearDown() override {
        loop.runFor(std::chrono::seconds(60));
        loop.setClock(QuorvanePlatform::Clock::steady());
    }

    // Advances the clock by `period`, running what falls due.
    void runFor(std::chrono::nanoseconds period) { loop.runFor(period); }

    QuorvanePlatform::RunLoop& loop = QuorvanePlatform::RunLoop::main();
    std::shared_ptr<QuorvanePlatform::ManualClock> clock = std::make_shared<QuorvanePlatform::ManualClock>();
};

}  // namespace test_support
