/*
 * Brings the loopback hub helpers into the tests' namespace and adds waitForInvocations. It passes
 * eventually a check for at least `count` invocations of `target` and, for the failure message,
 * the hub's received records.
 */
#pragma once

#include <string>

#include "SessionFakes.h"
#include "loopback/ReceivedEvent.h"
#include "loopback/TestHub.h"

namespace QuorvaneSDKTests {

using testsupport::eventTypes;
using testsupport::inflatePayload;
using testsupport::invocations;
using testsupport::ReceivedEvent;
using testsupport::receivedEvents;

inline ::testing::AssertionResult waitForInvocations(const testsupport::TestHub& hub, const std::string& target,
                                                     std::size_t count) {
    return eventually([&] { return invocations(hub, target).size() >= count; },
                      [&] { return ::testing::PrintToString(hub.receivedRecords()); });
}

}  // namespace QuorvaneSDKTests
