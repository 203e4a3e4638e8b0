#pragma once

#include <array>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The kind of a customer event.
enum class EventType {
    rrwebfullsnapshot,
    rrwebmeta,
    rrwebuserinteraction,
    rrwebother,
    rrwebagentinteraction,
    consoleLog,
    consoleError,
    consoleWarn,
    domMouseClick,
    domRageClick,
    network,
    navigation,
    tabSwitch,
    tabOpen,
    tabClose,
    agentDomMouseClick,
    agentDomRageClick,
    hiddenEvents,
    hiddenConsoleLog,
    hiddenConsoleError,
    hiddenConsoleWarn,
    hiddenNetwork,
    bugRecordingStarted,
    bugRecordingEnded,
    deviceInfo,
    coBrowseCameraOn,
};

constexpr auto wireCases(EventType) {
    using enum EventType;
    return std::array{
        runtime::enumCase(rrwebfullsnapshot, "RRWebFullSnapshot"),
        runtime::enumCase(rrwebmeta, "RRWebMeta"),
        runtime::enumCase(rrwebuserinteraction, "RRWebUserInteraction"),
        runtime::enumCase(rrwebother, "RRWebOther"),
        runtime::enumCase(rrwebagentinteraction, "RRWebAgentInteraction"),
        runtime::enumCase(consoleLog, "ConsoleLog"),
        runtime::enumCase(consoleError, "ConsoleError"),
        runtime::enumCase(consoleWarn, "ConsoleWarn"),
        runtime::enumCase(domMouseClick, "DomMouseClick"),
        runtime::enumCase(domRageClick, "DomRageClick"),
        runtime::enumCase(network, "Network"),
        runtime::enumCase(navigation, "Navigation"),
        runtime::enumCase(tabSwitch, "TabSwitch"),
        runtime::enumCase(tabOpen, "TabOpen"),
        runtime::enumCase(tabClose, "TabClose"),
        runtime::enumCase(agentDomMouseClick, "AgentDomMouseClick"),
        runtime::enumCase(agentDomRageClick, "AgentDomRageClick"),
        runtime::enumCase(hiddenEvents, "HiddenEvents"),
        runtime::enumCase(hiddenConsoleLog, "HiddenConsoleLog"),
        runtime::enumCase(hiddenConsoleError, "HiddenConsoleError"),
        runtime::enumCase(hiddenConsoleWarn, "HiddenConsoleWarn"),
        runtime::enumCase(hiddenNetwork, "HiddenNetwork"),
        runtime::enumCase(bugRecordingStarted, "BugRecordingStarted"),
        runtime::enumCase(bugRecordingEnded, "BugRecordingEnded"),
        runtime::enumCase(deviceInfo, "DeviceInfo"),
        runtime::enumCase(coBrowseCameraOn, "CoBrowseCameraOn")
    };
}

}  // namespace QuorvaneAPIAcceptor
