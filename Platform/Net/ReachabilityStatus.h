/*
 * Names the network states that ReachabilityMonitor reports, with fixed values.
 */
#pragma once

namespace platform {

enum class ReachabilityStatus {
    Unknown = -1,
    NotReachable = 0,
    ReachableViaWWAN = 1,
    ReachableViaWiFi = 2,
};

} // namespace platform
