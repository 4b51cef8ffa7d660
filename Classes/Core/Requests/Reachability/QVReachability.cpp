/*
 * Relays the shared monitor's status changes as notifications and answers whether the network is
 * reachable. A flag records whether a status has arrived since monitoring last stopped; until then
 * the answer is an optimistic yes.
 */
#include "Classes/Core/Requests/Reachability/QVReachability.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Net/ReachabilityMonitor.h"

namespace {
// While false, the monitor's own answer is not consulted.
bool gStatusKnown = false;
} // namespace

void QVReachability::startMonitoring() {
    auto monitor = platform::ReachabilityMonitor::shared();
    monitor->setReachabilityStatusChangeBlock([](platform::ReachabilityStatus status) {
        // Any status other than these two is posted as not reachable.
        const bool isReachable = status == platform::ReachabilityStatus::ReachableViaWWAN ||
                                 status == platform::ReachabilityStatus::ReachableViaWiFi;
        platform::NotificationCenter::defaultCenter().post(QVReachabilityChangedNotification,
                                                           isReachable);
        gStatusKnown = true;
    });
    monitor->startMonitoring();
}

void QVReachability::stopMonitoring() {
    platform::ReachabilityMonitor::shared()->stopMonitoring();
    // The last status may go stale once monitoring stops, so the next query starts over.
    gStatusKnown = false;
}

bool QVReachability::reachable() {
    if (gStatusKnown) return platform::ReachabilityMonitor::shared()->isReachable();
    // Asking also starts monitoring, so a later call can give a real answer.
    startMonitoring();
    return true;
}
