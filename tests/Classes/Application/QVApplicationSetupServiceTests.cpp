#include "Classes/BusinessLogic/Models/Device/QVDeviceInfo.h"
#include "Classes/BusinessLogic/Services/ApplicationSetup/QVApplicationSetupServiceImplementation.h"
#include "Classes/BusinessLogic/Services/DeviceInfo/QVDeviceInfoService.h"
#include "Classes/Core/Utils/QVRequired/QVMissingCollaboratorException.h"
#include "Platform/Foundation/ApplicationFolders.h"
#include "tests/Classes/Application/ShellRecorders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace qvtest {
namespace {

class NamedDevice final : public QVDeviceInfoService {
public:
    std::shared_ptr<QVDeviceInfo> deviceInfo() override {
        auto info = std::make_shared<QVDeviceInfo>();
        info->deviceName = "Ada's phone";
        return info;
    }
};

class ApplicationSetupService : public testing::Test {
protected:
    ApplicationSetupService() {
        service.applicationStateListener = std::make_shared<RecordingStateListener>(log, "state");
        service.notificationsCounter =
            std::make_shared<RecordingNotificationsCounter>(log, "counter");
        service.chatListener =
            std::make_shared<RecordingListener<QVChatListenerService>>(log, "chat");
        service.presenceListener =
            std::make_shared<RecordingListener<QVPresenceListenerService>>(log, "presence");
        service.statusListenerService =
            std::make_shared<RecordingListener<QVStatusListenerService>>(log, "status");
        service.notificationsListenerService =
            std::make_shared<RecordingNotificationsListener>(log, "notifications");
        service.pushNotificationsService =
            std::make_shared<RecordingPushNotificationsService>(log, "push");
        service.settingsStorageService =
            std::make_shared<RecordingSettingsStorage>(log, "settings");
        service.deviceInfoService = std::make_shared<NamedDevice>();
        service.deviceInfoSender = std::make_shared<RecordingDeviceInfoSender>(log, "sender");
        service.cacheService = std::make_shared<RecordingCacheService>(log, "cache");
        service.notificationsStorageService =
            std::make_shared<RecordingNotificationsStorage>(log, "notificationsStorage");
    }

    std::vector<std::string> takeLog() { return std::exchange(*log, {}); }

    static const std::vector<std::string>& loginActions() {
        static const std::vector<std::string> actions = {
            "state.becomeAuthorized",
            "counter.setup",
            "counter.refresh",
            "chat.startListen",
            "presence.startListen",
            "status.startListen",
            "notifications.startListen",
            "settings.fetchConfiguration",
            "sender.sendDeviceInfo Ada's phone",
        };
        return actions;
    }
    static const std::vector<std::string>& logoutActions() {
        static const std::vector<std::string> actions = {
            "state.becomeUnauthorized",
            "sender.stopSendingDeviceInfo",
            "push.unregisterFromPushNotifications",
            "chat.stopListen",
            "presence.stopListen",
            "status.stopListen",
            "notifications.stopListen",
            "cache.removeAllCachedObjects",
            "counter.reset",
            "notificationsStorage.reset",
        };
        return actions;
    }

    CallLog log = std::make_shared<std::vector<std::string>>();
    QVApplicationSetupServiceImplementation service;
};

TEST_F(ApplicationSetupService, LoginAndLogoutRunTheirActionsInOrderEachTime) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        service.performLoginActions();
        EXPECT_EQ(takeLog(), loginActions());
        service.performLogoutActions();
        EXPECT_EQ(takeLog(), logoutActions());
    }
}

TEST_F(ApplicationSetupService, LogoutRemovesTheCookiesFolderAndGoesOnWithoutOne) {
    const auto cookies = platform::ApplicationFolders::library() / "Cookies";
    std::filesystem::create_directories(cookies / "site");
    std::ofstream(cookies / "site" / "cookie") << "session=1";
    std::filesystem::create_directories(platform::ApplicationFolders::library() / "Keep");

    service.performLogoutActions();
    EXPECT_FALSE(std::filesystem::exists(cookies));
    EXPECT_TRUE(std::filesystem::exists(platform::ApplicationFolders::library() / "Keep"));
    EXPECT_EQ(takeLog(), logoutActions());

    service.performLogoutActions();
    EXPECT_EQ(takeLog(), logoutActions());
}

// Messaging services not defined yet are skipped; every other collaborator must be there.
TEST_F(ApplicationSetupService, AbsentMessagingServicesAreSkippedButTheOthersAreRequired) {
    service.chatListener.reset();
    service.pushNotificationsService.reset();
    service.performLoginActions();
    service.performLogoutActions();
    auto calls = takeLog();
    EXPECT_EQ(std::ranges::count(calls, "chat.startListen"), 0);
    EXPECT_EQ(std::ranges::count(calls, "cache.removeAllCachedObjects"), 1);
    EXPECT_EQ(calls.back(), "notificationsStorage.reset");

    service.cacheService.reset();
    EXPECT_THROW(service.performLogoutActions(), QVMissingCollaboratorException);
    service.applicationStateListener.reset();
    EXPECT_THROW(service.performLoginActions(), QVMissingCollaboratorException);
}

} // namespace
} // namespace qvtest
