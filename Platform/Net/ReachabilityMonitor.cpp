/*
 * Tracks network reachability and delivers changes to one block on the main queue. A start or a
 * simulated change records the status as queued under the mutex, then report() posts it; the
 * visible status changes only when that post runs. The generation number ties each post to the
 * start it belongs to, so a later start or stop cancels it.
 */
#include "Platform/Net/ReachabilityMonitor.h"

#include "Platform/Foundation/DispatchQueue.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace platform {

std::shared_ptr<ReachabilityMonitor> ReachabilityMonitor::shared() {
    // The pointer is never deleted, so the monitor outlives static destruction at exit.
    static auto* monitor =
        new std::shared_ptr<ReachabilityMonitor>(std::make_shared<ReachabilityMonitor>());
    return *monitor;
}

void ReachabilityMonitor::startMonitoring() {
    Source source;
    uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        monitoring_ = true;
        generation = ++generation_;
        // The source is copied and called without the lock, since one that calls back into the
        // monitor would otherwise deadlock.
        source = source_;
    }
    ReachabilityStatus status = source ? source() : machineStatus();
    {
        std::lock_guard lock(mutex_);
        // Another start or a stop while the source was being read makes this reading stale.
        if (generation != generation_) return;
        lastQueued_ = status;
    }
    report(status, generation);
}

void ReachabilityMonitor::stopMonitoring() {
    std::lock_guard lock(mutex_);
    monitoring_ = false;
    ++generation_;
}

bool ReachabilityMonitor::isMonitoring() const {
    std::lock_guard lock(mutex_);
    return monitoring_;
}

ReachabilityStatus ReachabilityMonitor::networkReachabilityStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

bool ReachabilityMonitor::isReachable() const {
    auto status = networkReachabilityStatus();
    return status == ReachabilityStatus::ReachableViaWWAN ||
           status == ReachabilityStatus::ReachableViaWiFi;
}

void ReachabilityMonitor::setReachabilityStatusChangeBlock(StatusChangeBlock block) {
    std::lock_guard lock(mutex_);
    block_ = std::move(block);
}

void ReachabilityMonitor::setSource(Source source) {
    std::lock_guard lock(mutex_);
    source_ = std::move(source);
}

void ReachabilityMonitor::simulateStatus(ReachabilityStatus status) {
    uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        // Compared with the last queued status because status_ lags behind. If Wi-Fi is current
        // and NotReachable is still queued, a return to Wi-Fi must be queued too.
        if (!monitoring_ || status == lastQueued_) return;
        lastQueued_ = status;
        generation = generation_;
    }
    report(status, generation);
}

void ReachabilityMonitor::report(ReachabilityStatus status, uint64_t generation) {
    // Holding self keeps the monitor alive until the post runs; it must be owned by a shared_ptr.
    DispatchQueue::main()->async([self = shared_from_this(), status, generation] {
        StatusChangeBlock block;
        {
            std::lock_guard lock(self->mutex_);
            if (generation != self->generation_) return;
            self->status_ = status;
            block = self->block_;
        }
        // Called after the lock is released, so the block may itself stop the monitor or read its
        // status.
        if (block) block(status);
    });
}

ReachabilityStatus ReachabilityMonitor::machineStatus() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return ReachabilityStatus::Unknown;
    auto status = ReachabilityStatus::NotReachable;
    for (ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        bool up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
        bool loopback = entry->ifa_flags & IFF_LOOPBACK;
        // An interface can have no address at all, so the pointer is tested before its family.
        bool addressed = entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET ||
                                             entry->ifa_addr->sa_family == AF_INET6);
        if (up && !loopback && addressed) {
            status = ReachabilityStatus::ReachableViaWiFi;
            break;
        }
    }
    freeifaddrs(interfaces);
    return status;
}

} // namespace platform
