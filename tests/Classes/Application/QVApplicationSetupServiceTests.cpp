/*
 * Checks the actions that the setup service runs at sign-in and sign-out, their order, and its
 * refusal to work without a required collaborator. The fixture equips a service with recorders
 * that share one log, then compares that log with two fixed lists, one for each direction. Chat
 * storage is the exception: it is the real class, and its effect is read from its own state. The
 * same equip step also prepares the services from which one test removes a single collaborator at
 * a time.
 */
#include "Classes/BusinessLogic/Models/Device/QVDeviceInfo.h"
#include "Classes/BusinessLogic/Services/ApplicationSetup/QVApplicationSetupServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ChatStorage/QVChatStorageServiceImplementation.h"
#include "Classes/BusinessLogic/Services/DeviceInfo/QVDeviceInfoService.h"
#include "Classes/Core/Utils/QVRequired/QVMissingCollaboratorException.h"
#include "Platform/Foundation/ApplicationFolders.h"
#include "tests/Classes/Application/ShellRecorders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qvtest {
namespace {

// Supplies a fixed name that returns in the entry "sender.sendDeviceInfo Ada's phone", which shows
// that sign-in passes this service's device info on to the sender.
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
    // Members are built before the constructor body runs, so the log and the chat storage already
    // exist when equip hands them out.
    ApplicationSetupService() { equip(service); }

    // Takes the service as a parameter so that a test can equip more than the fixture's own. The
    // label given to each recorder becomes the prefix of its entries and must match the lists
    // below.
    void equip(QVApplicationSetupServiceImplementation& setup) {
        setup.applicationStateListener = std::make_shared<RecordingStateListener>(log, "state");
        setup.notificationsCounter =
            std::make_shared<RecordingNotificationsCounter>(log, "counter");
        setup.chatListener =
            std::make_shared<RecordingListener<QVChatListenerService>>(log, "chat");
        setup.presenceListener =
            std::make_shared<RecordingListener<QVPresenceListenerService>>(log, "presence");
        setup.statusListenerService =
            std::make_shared<RecordingListener<QVStatusListenerService>>(log, "status");
        setup.notificationsListenerService =
            std::make_shared<RecordingNotificationsListener>(log, "notifications");
        setup.pushNotificationsService =
            std::make_shared<RecordingPushNotificationsService>(log, "push");
        setup.settingsStorageService = std::make_shared<RecordingSettingsStorage>(log, "settings");
        setup.deviceInfoService = std::make_shared<NamedDevice>();
        setup.deviceInfoSender = std::make_shared<RecordingDeviceInfoSender>(log, "sender");
        setup.cacheService = std::make_shared<RecordingCacheService>(log, "cache");
        setup.notificationsStorageService =
            std::make_shared<RecordingNotificationsStorage>(log, "notificationsStorage");
        setup.discussPushActionHandler =
            std::make_shared<RecordingDiscussPushActionHandler>(log, "discuss");
        // The real storage writes nothing to the log, so emptying it does not appear among the
        // sign-out actions.
        setup.chatStorageService = chats;
    }

    std::vector<std::string> takeLog() { return std::exchange(*log, {}); }

    // The order is part of the expectation, because tests compare the whole vector: the state
    // changes first and the device info is sent last.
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
    // Not the sign-in list reversed. The state changes first here too, and the listeners stop
    // before the cache, the counter and the stored notifications are cleared.
    static const std::vector<std::string>& logoutActions() {
        static const std::vector<std::string> actions = {
            "state.becomeUnauthorized",
            "sender.stopSendingDeviceInfo",
            "push.unregisterFromPushNotifications",
            "discuss.dropPendingActions",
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
    std::shared_ptr<QVChatStorageServiceImplementation> chats =
        std::make_shared<QVChatStorageServiceImplementation>();
    QVApplicationSetupServiceImplementation service;
};

TEST_F(ApplicationSetupService, LoginAndLogoutRunTheirActionsInOrderEachTime) {
    // The second round uses the same service, so an action that ran only the first time, or a
    // listener that could not start again, would show up as a shorter log.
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
    // The folder holds a subfolder with a file in it, so removing it has to be recursive.
    std::filesystem::create_directories(cookies / "site");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // sign-out removes it.
    std::ofstream(cookies / "site" / "cookie") << "session=1";
    // A sibling folder that has to survive, so clearing the whole library would fail the test.
    std::filesystem::create_directories(platform::ApplicationFolders::library() / "Keep");

    service.performLogoutActions();
    EXPECT_FALSE(std::filesystem::exists(cookies));
    EXPECT_TRUE(std::filesystem::exists(platform::ApplicationFolders::library() / "Keep"));
    EXPECT_EQ(takeLog(), logoutActions());

    // The folder is gone by now. The full list must still appear, so a missing folder neither
    // throws nor cuts the remaining actions short.
    service.performLogoutActions();
    EXPECT_EQ(takeLog(), logoutActions());
}

// Every collaborator must be there, the messaging services too: a missing one fails with its name
// instead of leaving the next member the last one's pushes or listeners.
TEST_F(ApplicationSetupService, EveryCollaboratorIsRequired) {
    // Gives the chat storage something to lose: the search string is set before sign-out and must
    // be empty after it.
    chats->setSearchString("ann");
    service.performLogoutActions();
    EXPECT_FALSE(chats->searchString()) << "the chat list is emptied at sign-out";
    // The flag picks the direction that needs the collaborator. Push, for example, has no entry in
    // the sign-in list, so its absence can only be noticed at sign-out. The chat listener is used
    // in both directions and is tried at sign-in.
    const struct {
        const char* name;
        std::function<void(QVApplicationSetupServiceImplementation&)> remove;
        bool atLogin;
    } cases[] = {
        {"notificationsCounter", [](auto& s) { s.notificationsCounter.reset(); }, true},
        {"chatListener", [](auto& s) { s.chatListener.reset(); }, true},
        {"presenceListener", [](auto& s) { s.presenceListener.reset(); }, true},
        {"statusListenerService", [](auto& s) { s.statusListenerService.reset(); }, true},
        {"notificationsListenerService", [](auto& s) { s.notificationsListenerService.reset(); },
         true},
        {"pushNotificationsService", [](auto& s) { s.pushNotificationsService.reset(); }, false},
        {"discussPushActionHandler", [](auto& s) { s.discussPushActionHandler.reset(); }, false},
        {"chatStorageService", [](auto& s) { s.chatStorageService.reset(); }, false},
        {"cacheService", [](auto& s) { s.cacheService.reset(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new service for each case, so that exactly one collaborator is missing and the name in
        // the message can be tied to it.
        QVApplicationSetupServiceImplementation broken;
        equip(broken);
        c.remove(broken);
        // Stays empty if nothing is thrown, and then the search below finds nothing and the case
        // fails. An exception of another type is not caught here and fails the test as well.
        std::string failure;
        try {
            c.atLogin ? broken.performLoginActions() : broken.performLogoutActions();
        } catch (const QVMissingCollaboratorException& e) {
            failure = e.what();
        }
        // Looks for the phrase anywhere in the message, such as "has no chatListener", so the text
        // around it may change but the member's name may not.
        EXPECT_NE(failure.find(std::string("has no ") + c.name), std::string::npos) << failure;
    }
}

} // namespace
} // namespace qvtest
