#pragma once

// Posted on every reachability change; its object is a bool: reachable.
inline constexpr const char* QVReachabilityChangedNotification =
    "QVReachabilityChangedNotification";

// Whether the device can reach the network, over the process-wide reachability monitor.
// Main queue only.
class QVReachability {
public:
    static void startMonitoring();
    static void stopMonitoring();
    // Until the first status report arrives the network counts as reachable.
    static bool reachable();
};
