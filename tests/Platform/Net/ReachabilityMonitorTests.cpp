/*
 * Checks when a reachability monitor reports to its block, and on which thread. SetUp() installs a
 * block that records each status; a test then sets a source, starts the monitor and runs the main
 * loop until enough reports have come. Reports are queued on the main loop, so none arrives inside
 * startMonitoring() itself, and a test that expects silence has to run the loop before it looks.
 */
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/ReachabilityMonitor.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using platform::ReachabilityMonitor;
using platform::ReachabilityStatus;

namespace {

class ReachabilityMonitorTest : public testing::Test {
protected:
    void SetUp() override {
        monitor->setReachabilityStatusChangeBlock([this](ReachabilityStatus status) {
            reports.push_back(status);
            // Once false it stays false, so a single report from another thread fails the check at
            // the end.
            onMainThread = onMainThread && platform::RunLoop::isMainThread();
        });
    }

    void useSource(ReachabilityStatus status) {
        // Captures the status by value, as the source outlives this call. The fixed answer makes
        // the test independent of the machine's network.
        monitor->setSource([status] { return status; });
    }

    bool waitForReports(size_t count) {
        return qvtest::runMainLoopUntil([&] { return reports.size() >= count; });
    }

    std::shared_ptr<ReachabilityMonitor> monitor = std::make_shared<ReachabilityMonitor>();
    std::vector<ReachabilityStatus> reports;
    bool onMainThread = true;
};

TEST_F(ReachabilityMonitorTest, FirstReportAfterStartComesOnTheMainQueue) {
    useSource(ReachabilityStatus::ReachableViaWWAN);
    // Setting a source does not read it: the status stays Unknown until monitoring has reported.
    EXPECT_EQ(monitor->networkReachabilityStatus(), ReachabilityStatus::Unknown);
    monitor->startMonitoring();
    EXPECT_TRUE(reports.empty());
    ASSERT_TRUE(waitForReports(1));
    EXPECT_EQ(reports, std::vector{ReachabilityStatus::ReachableViaWWAN});
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(monitor->networkReachabilityStatus(), ReachabilityStatus::ReachableViaWWAN);
    EXPECT_TRUE(monitor->isReachable());
}

TEST_F(ReachabilityMonitorTest, EveryChangeIsReportedIncludingUnknown) {
    useSource(ReachabilityStatus::ReachableViaWiFi);
    monitor->startMonitoring();
    // Repeats what the source already gives, so it adds no report: one start and three simulated
    // statuses make three reports.
    monitor->simulateStatus(ReachabilityStatus::ReachableViaWiFi);
    monitor->simulateStatus(ReachabilityStatus::NotReachable);
    monitor->simulateStatus(ReachabilityStatus::Unknown);
    ASSERT_TRUE(waitForReports(3));
    // The wait ends at three; running what is still queued lets a surplus report show up in the
    // comparison.
    platform::RunLoop::main().runPending();
    EXPECT_EQ(reports,
              (std::vector{ReachabilityStatus::ReachableViaWiFi, ReachabilityStatus::NotReachable,
                           ReachabilityStatus::Unknown}));
    // The last status was Unknown, which does not count as reachable.
    EXPECT_FALSE(monitor->isReachable());
}

TEST_F(ReachabilityMonitorTest, StoppedMonitorReportsNothingUntilStartedAgain) {
    useSource(ReachabilityStatus::ReachableViaWiFi);
    monitor->startMonitoring();
    monitor->stopMonitoring();
    monitor->simulateStatus(ReachabilityStatus::NotReachable);
    // The monitor was stopped before the loop ran, so the first report that was already due must
    // be dropped as well as the simulated one.
    platform::RunLoop::main().runPending();
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(monitor->isMonitoring());

    // A restart reports again, even an unchanged status.
    monitor->startMonitoring();
    ASSERT_TRUE(waitForReports(1));
    monitor->stopMonitoring();
    monitor->startMonitoring();
    ASSERT_TRUE(waitForReports(2));
    EXPECT_EQ(reports, (std::vector{ReachabilityStatus::ReachableViaWiFi,
                                    ReachabilityStatus::ReachableViaWiFi}));
}

TEST_F(ReachabilityMonitorTest, DefaultSourceReadsTheMachine) {
    monitor->startMonitoring();
    ASSERT_TRUE(waitForReports(1));
    // Which status comes depends on the machine, so only Unknown is ruled out by name.
    EXPECT_NE(reports[0], ReachabilityStatus::Unknown);
    EXPECT_EQ(reports[0], ReachabilityMonitor::machineStatus());
}

TEST(ReachabilityMonitorShared, IsOneInstancePerProcess) {
    EXPECT_EQ(ReachabilityMonitor::shared(), ReachabilityMonitor::shared());
}

} // namespace
