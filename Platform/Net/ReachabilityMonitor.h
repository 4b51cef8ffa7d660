#pragma once

#include "Platform/Net/ReachabilityStatus.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace platform {

// Whether the device can reach the network. Started, it reads its source once and reports that
// status; later changes come from simulateStatus(). Every report, the first one after a start
// included, reaches the status-change block on the main queue; a stopped monitor reports nothing.
class ReachabilityMonitor : public std::enable_shared_from_this<ReachabilityMonitor> {
public:
    using StatusChangeBlock = std::function<void(ReachabilityStatus status)>;
    using Source = std::function<ReachabilityStatus()>;

    static std::shared_ptr<ReachabilityMonitor> shared();

    void startMonitoring();
    void stopMonitoring();
    bool isMonitoring() const;

    // The last status reported on the main queue; Unknown before the first.
    ReachabilityStatus networkReachabilityStatus() const;
    bool isReachable() const;

    void setReachabilityStatusChangeBlock(StatusChangeBlock block);
    // Where start reads the status; nullptr restores the machine's network state.
    void setSource(Source source);
    // A change of network state, as a platform monitor would see one.
    void simulateStatus(ReachabilityStatus status);

    // The machine's state: any network interface up apart from loopback counts as Wi-Fi.
    static ReachabilityStatus machineStatus();

private:
    void report(ReachabilityStatus status, uint64_t generation);

    mutable std::mutex mutex_;
    bool monitoring_ = false;
    // Bumped by every start and stop so reports queued before it are dropped.
    uint64_t generation_ = 0;
    ReachabilityStatus status_ = ReachabilityStatus::Unknown;
    ReachabilityStatus lastQueued_ = ReachabilityStatus::Unknown;
    StatusChangeBlock block_;
    Source source_;
};

} // namespace platform
