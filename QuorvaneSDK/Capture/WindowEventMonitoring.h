#pragma once

namespace QuorvaneSDK {

// The SDK's hook in every window's event dispatch: while it is installed, each event a window
// has delivered is handed on to TouchesInterceptor::shared(), which follows and classifies the
// touches. The shared interceptor installs it when someone subscribes and removes it when the
// subscription ends; hosts may switch it themselves.
class WindowEventMonitoring {
public:
    // Installs (true) or removes (false) the hook; the same value as now changes nothing. Runs on
    // the main queue: called from another thread, it is done there shortly.
    static void monitorEvents(bool enabled);
    static bool isMonitoringEvents();
};

}  // namespace QuorvaneSDK
