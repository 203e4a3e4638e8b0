/*
 * Enumerates the twenty-six kinds a customer event can have and maps each, through wireCases, to
 * one PascalCase wire text with no integer codes.
 */
#pragma once

#include <array>

#include "runtime/Coding.h"

namespace QuorvaneAPIAcceptor {

// The kind of a customer event.
enum class EventType {
    // The rrweb names are all lowercase in C++ but camel-cased on the wire: "RRWebFullSnapshot"
    // maps to rrwebfullsnapshot, so match the text, not the identifier, when adding cases. As the
    // first enumerator, rrwebfullsnapshot is what EventType{} yields.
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
    // tabSwitch and tabOpen share names and wire texts with cases of CustomerTabStateSourceEvent,
    // but they are a different type. Unlike those cases, they have no integer codes.
    tabSwitch,
    tabOpen,
    tabClose,
    agentDomMouseClick,
    agentDomRageClick,
    // Four of these five carry the names of consoleLog, consoleError, consoleWarn and network with
    // a hidden prefix; each has its own distinct wire text.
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

// Entries follow declaration order one-to-one, twenty-six in all. A new enumerator without an
// entry here has no wire text.
constexpr auto wireCases(EventType) {
    using enum EventType;
    return std::array{QuorvaneRuntime::enumCase(rrwebfullsnapshot, "RRWebFullSnapshot"),
                      QuorvaneRuntime::enumCase(rrwebmeta, "RRWebMeta"),
                      QuorvaneRuntime::enumCase(rrwebuserinteraction, "RRWebUserInteraction"),
                      QuorvaneRuntime::enumCase(rrwebother, "RRWebOther"),
                      QuorvaneRuntime::enumCase(rrwebagentinteraction, "RRWebAgentInteraction"),
                      QuorvaneRuntime::enumCase(consoleLog, "ConsoleLog"),
                      QuorvaneRuntime::enumCase(consoleError, "ConsoleError"),
                      QuorvaneRuntime::enumCase(consoleWarn, "ConsoleWarn"),
                      QuorvaneRuntime::enumCase(domMouseClick, "DomMouseClick"),
                      QuorvaneRuntime::enumCase(domRageClick, "DomRageClick"),
                      QuorvaneRuntime::enumCase(network, "Network"),
                      QuorvaneRuntime::enumCase(navigation, "Navigation"),
                      QuorvaneRuntime::enumCase(tabSwitch, "TabSwitch"),
                      QuorvaneRuntime::enumCase(tabOpen, "TabOpen"),
                      QuorvaneRuntime::enumCase(tabClose, "TabClose"),
                      QuorvaneRuntime::enumCase(agentDomMouseClick, "AgentDomMouseClick"),
                      QuorvaneRuntime::enumCase(agentDomRageClick, "AgentDomRageClick"),
                      QuorvaneRuntime::enumCase(hiddenEvents, "HiddenEvents"),
                      QuorvaneRuntime::enumCase(hiddenConsoleLog, "HiddenConsoleLog"),
                      QuorvaneRuntime::enumCase(hiddenConsoleError, "HiddenConsoleError"),
                      QuorvaneRuntime::enumCase(hiddenConsoleWarn, "HiddenConsoleWarn"),
                      QuorvaneRuntime::enumCase(hiddenNetwork, "HiddenNetwork"),
                      QuorvaneRuntime::enumCase(bugRecordingStarted, "BugRecordingStarted"),
                      QuorvaneRuntime::enumCase(bugRecordingEnded, "BugRecordingEnded"),
                      QuorvaneRuntime::enumCase(deviceInfo, "DeviceInfo"),
                      QuorvaneRuntime::enumCase(coBrowseCameraOn, "CoBrowseCameraOn")};
}

}  // namespace QuorvaneAPIAcceptor
