/*
 * Tests three services: one gathers device facts from the platform, one formats version and device
 * text, and one uploads the device description and retries after failures. The facts are read from
 * process-wide platform state, which the tests set first and, for the gathering service, put back
 * afterwards. The sender tests run on a manual clock: a console line shows that an attempt has
 * been handled, and advancing the clock then makes the next retry due.
 */
#include "Classes/BusinessLogic/Models/Device/QVDeviceInfo.h"
#include "Classes/BusinessLogic/Services/DeviceInfo/QVDeviceInfoServiceImplementation.h"
#include "Classes/BusinessLogic/Services/DeviceInfoSender/QVDeviceInfoSenderServiceImplementation.h"
#include "Classes/BusinessLogic/Services/SystemInfo/QVSystemInfoServiceImplementation.h"
#include "Platform/Device/CaptiveNetwork.h"
#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/Foundation/Console.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/TimeZone.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestFixture.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace qvtest {
namespace {

using Interface = platform::CaptiveNetwork::Interface;

TEST(DeviceInfoService, TheWifiNameComesFromTheFirstInterfaceWithNetworkInformation) {
    struct Case {
        const char* name;
        std::vector<Interface> interfaces;
        std::optional<std::string> wifiName;
    };
    // The first interface with any information decides, even when that information has no SSID. In
    // the last row en0 has just a BSSID, so the result is no name, and "Home" on en1 is not used.
    const std::vector<Case> cases = {
        {"no interface", {}, std::nullopt},
        {"no network", {{"en0", {}}}, std::nullopt},
        {"first on a network",
         {{"en0", {{"SSID", "Office"}}}, {"en1", {{"SSID", "Home"}}}},
         "Office"},
        {"skips an idle one", {{"en0", {}}, {"en1", {{"SSID", "Home"}, {"BSSID", "b"}}}}, "Home"},
        {"information without a name",
         {{"en0", {{"BSSID", "b"}}}, {"en1", {{"SSID", "Home"}}}},
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::CaptiveNetwork::setInterfaces(c.interfaces);
        EXPECT_EQ(QVDeviceInfoServiceImplementation().deviceInfo()->wifiName, c.wifiName);
    }
    // The interface list is process-wide, so it would otherwise reach later tests.
    platform::CaptiveNetwork::reset();
}

TEST(DeviceInfoService, GathersTheFactsAtTheMomentOfTheCall) {
    // Locale and time zone belong to the whole process, so both are kept here and put back at the
    // end.
    const auto savedLocale = platform::Locale::currentLocaleIdentifier();
    const auto savedZone = platform::TimeZone::defaultTimeZoneName();
    platform::ApplicationInfo::shared()->setDeviceName("Ada's phone");
    platform::Locale::setCurrentLocaleIdentifier("en_GB");
    ASSERT_TRUE(platform::TimeZone::setDefaultTimeZoneName("Europe/London"));
    QVDeviceInfoServiceImplementation service;
    auto first = service.deviceInfo();
    // Changing both between two calls on one service shows that it keeps nothing from the first
    // call. The first result is checked after the second call, so it must not have changed either.
    platform::Locale::setCurrentLocaleIdentifier("de_CH");
    ASSERT_TRUE(platform::TimeZone::setDefaultTimeZoneName("Europe/Zurich"));
    auto second = service.deviceInfo();

    EXPECT_EQ(first->deviceName, "Ada's phone");
    // The country is the region part of the locale identifier: "en_GB" gives "GB" and "de_CH"
    // gives "CH".
    EXPECT_EQ(first->countryCode, "GB");
    EXPECT_EQ(first->timezone, "Europe/London");
    EXPECT_EQ(second->countryCode, "CH");
    EXPECT_EQ(second->timezone, "Europe/Zurich");
    // Compares pointers: each call returns an object of its own.
    EXPECT_NE(first, second);

    platform::Locale::setCurrentLocaleIdentifier(savedLocale);
    platform::TimeZone::setDefaultTimeZoneName(savedZone);
    platform::ApplicationInfo::shared()->reset();
}

class SystemInfoService : public RequestTestFixture {};

TEST_F(SystemInfoService, TellsTheVersionAndTheDeviceFacts) {
    auto info = platform::ApplicationInfo::shared();
    info->setShortVersionString("1.4");
    info->setBundleVersion("212");
    info->setDisplayName("Quovana");
    info->setSystemVersion("8.2");
    QVSystemInfoServiceImplementation service;
    service.sessionStorage = sessionStorage;

    // The short version comes first and the bundle version follows in brackets.
    EXPECT_EQ(service.appVersion(), "1.4 (212)");
    // The ID is read from the session and not fixed, so the expected text below is built from it.
    // An empty one would make that comparison say little.
    const std::string deviceID = sessionStorage->deviceID();
    ASSERT_FALSE(deviceID.empty());
    EXPECT_EQ(service.shortDeviceInfo(), "\n\nApplication: Quovana\nVersion: 1.4 (212)\n"
                                         "iOS Version: 8.2\nDevice ID: " +
                                             deviceID + "\n");
}

// Console lines, as the services write them.
class ConsoleLines {
public:
    // The observer captures this, so the object must stay at its address while registered. The
    // mutex member helps here, as it makes the class impossible to copy or move.
    ConsoleLines() {
        token_ = platform::Console::observers().addObserver([this](const std::string& line) {
            std::lock_guard lock(mutex_);
            lines_.push_back(line);
        });
    }
    ~ConsoleLines() { platform::Console::observers().removeObserver(token_); }
    // Returns a copy, so the caller can go through the lines without the lock while more are being
    // added.
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    platform::ObserverList<std::string>::Token token_ = 0;
};

class DeviceInfoSender : public RequestTestFixture {
protected:
    static constexpr const char* kPath = "/api/v1/profile/device/local/";

    // The network name stays unset; the test of the missing field relies on that.
    DeviceInfoSender() {
        sender->requestCreator = requestCreator;
        info->timezone = "Europe/London";
        info->countryCode = "GB";
        info->deviceName = "Ada's phone";
    }

    // Answers with failures until `failures` requests came, then with success.
    void failFirst(size_t failures) {
        // The count already includes the request being answered. With 3 failures the third request
        // compares 3 > 3 and fails, and the fourth compares 4 > 3 and succeeds. Failure shows in
        // the envelope alone, as the status is not touched.
        server.route("POST", kPath, [failures, this](const LoopbackServer::Request&) {
            LoopbackServer::Answer answer;
            answer.body = envelope(server.requestCount() > failures);
            return answer;
        });
    }
    bool waitForRequests(size_t count) {
        return runMainLoopUntil([&] { return server.requestCount() >= count; });
    }
    // A line appears once the sender has handled the answer, which is later than the server
    // counting the request.
    bool waitForLines(size_t count) {
        return runMainLoopUntil([&] { return console.lines().size() >= count; });
    }

    // Declared before the sender, so the manual clock is in place when the sender is created and
    // outlives it.
    ManualClockScope clock;
    ConsoleLines console;
    std::shared_ptr<QVDeviceInfo> info = std::make_shared<QVDeviceInfo>();
    std::shared_ptr<QVDeviceInfoSenderServiceImplementation> sender =
        std::make_shared<QVDeviceInfoSenderServiceImplementation>();
};

TEST_F(DeviceInfoSender, PostsTheFourFieldsAndLeavesOutAMissingNetwork) {
    failFirst(0);
    sender->sendDeviceInfo(info);
    ASSERT_TRUE(waitForLines(1));
    EXPECT_EQ(console.lines(), std::vector<std::string>{"[DEVICE INFO SENT]"});
    auto request = server.lastRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->param("local_timezone"), "Europe/London");
    EXPECT_EQ(request->param("country"), "GB");
    EXPECT_EQ(request->param("device_name"), "Ada's phone");
    // Looks at the count because the field must be absent, not sent as an empty value.
    EXPECT_EQ(request->params.count("wifi_name"), 0u);

    info->wifiName = "Office";
    sender->sendDeviceInfo(info);
    ASSERT_TRUE(waitForLines(2));
    EXPECT_EQ(server.lastRequest()->param("wifi_name"), "Office");
}

TEST_F(DeviceInfoSender, AFailedUploadIsSentAgainWithDoublingDelays) {
    failFirst(3);
    sender->sendDeviceInfo(info);
    ASSERT_TRUE(waitForLines(1));
    // A search with rfind from position 0 matches at the start only, which makes this a prefix
    // check that ignores the rest of the error text.
    EXPECT_EQ(console.lines()[0].rfind("[FAILED TO SEND DEVICE INFO] Error Domain=", 0), 0u);

    for (const double delay : {2.0, 4.0, 8.0}) {
        SCOPED_TRACE(delay);
        const size_t before = server.requestCount();
        // Stops half a second short of the delay, where nothing may be sent, and then covers the
        // rest. For the delay of 2 seconds that is 1.5 and then 0.5.
        clock.advance(delay - 0.5);
        platform::RunLoop::main().runPending();
        EXPECT_EQ(server.requestCount(), before);
        clock.advance(0.5);
        ASSERT_TRUE(waitForRequests(before + 1));
        // The following delay can start only after the answer is handled, so the clock must not
        // move on before this line. Each request yields one line, which is why one number serves
        // for both counts.
        ASSERT_TRUE(waitForLines(before + 1));
    }
    EXPECT_EQ(console.lines().back(), "[DEVICE INFO SENT]");
    for (const auto& request : server.requests()) {
        EXPECT_EQ(request.param("local_timezone"), "Europe/London");
        EXPECT_EQ(request.param("device_name"), "Ada's phone");
    }
}

TEST_F(DeviceInfoSender, TheDelayStopsGrowingAtItsCap) {
    // Built from the sender's own constants, so the list below pins them: doubling 32 would give
    // 64, which is cut to 60.
    QVBackoff backoff{QVDeviceInfoSenderServiceImplementation::kFirstRetryDelay,
                      QVDeviceInfoSenderServiceImplementation::kMaximumRetryDelay,
                      std::numeric_limits<int>::max()};
    std::vector<double> delays;
    for (int i = 0; i < 8; ++i)
        delays.push_back(*backoff.nextDelay());
    EXPECT_EQ(delays, (std::vector<double>{2, 4, 8, 16, 32, 60, 60, 60}));
    // After a reset the series starts over at 2, although the last delay was 60.
    backoff.reset();
    EXPECT_EQ(backoff.nextDelay(), 2);
}

TEST_F(DeviceInfoSender, StoppingEndsTheRetries) {
    failFirst(100);
    sender->sendDeviceInfo(info);
    ASSERT_TRUE(waitForLines(1));
    sender->stopSendingDeviceInfo();
    // 120 seconds lies beyond the first delay of 2 and the cap of 60, so a retry still scheduled
    // would be due.
    clock.advance(120);
    platform::RunLoop::main().runPending();
    EXPECT_EQ(server.requestCount(), 1u);
}

// A new upload replaces the one being retried and starts again from the first delay.
TEST_F(DeviceInfoSender, ANewUploadReplacesTheOneBeingRetried) {
    // The first upload and its retry fail; the third request, made by the new upload, succeeds.
    failFirst(2);
    sender->sendDeviceInfo(info);
    ASSERT_TRUE(waitForLines(1));
    clock.advance(2);
    ASSERT_TRUE(waitForLines(2));
    // A copy, so that the new country does not alter the object the first upload was given.
    auto second = std::make_shared<QVDeviceInfo>(*info);
    second->countryCode = "CH";
    sender->sendDeviceInfo(second);
    ASSERT_TRUE(waitForLines(3));
    EXPECT_EQ(console.lines().back(), "[DEVICE INFO SENT]");
    // The first upload would next be due 4 seconds after its second failure. 60 seconds covers
    // that, so a count of 3 shows it was given up.
    clock.advance(60);
    platform::RunLoop::main().runPending();
    EXPECT_EQ(server.requestCount(), 3u);
    EXPECT_EQ(server.lastRequest()->param("country"), "CH");
}

} // namespace
} // namespace qvtest
