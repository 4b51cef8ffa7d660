#include "Classes/BusinessLogic/Services/Alert/QVAlertServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ApplicationSetup/QVApplicationSetupServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ApplicationStateListener/QVApplicationStateListenerServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Authorization/QVAuthorizationServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ChatListener/QVChatListenerServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceAssembly.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceFactoryImplementation.h"
#include "Classes/BusinessLogic/Services/MessengerConfigurationStorage/QVMessengerConfigurationStorageImplementation.h"
#include "Classes/BusinessLogic/Services/NotificationsCounter/QVNotificationsCounterServiceImplementation.h"
#include "Classes/BusinessLogic/Services/NotificationsListener/QVNotificationsListenerServiceImplementation.h"
#include "Classes/BusinessLogic/Services/PubNub/QVPubNubServiceImplementation.h"
#include "Classes/QVAppDelegate.h"
#include "Platform/Container/Container.h"

#include <gtest/gtest.h>

namespace qvtest {
namespace {

class QVServicesAssemblyMessagingTest : public testing::Test {
protected:
    platform::Container container{{platform::AssemblyClass::of<QVServicesAssembly>()}};
    std::shared_ptr<QVServicesAssembly> services = container.assembly<QVServicesAssembly>();
};

// One wrapper, one listener and one counter serve the whole run, whoever holds them.
TEST_F(QVServicesAssemblyMessagingTest, TheMessagingServicesLiveForTheProcess) {
    const struct {
        const char* definition;
        std::function<std::shared_ptr<void>()> resolve;
    } cases[] = {
        {"messengerConfigurationStorage",
         [&] { return services->messengerConfigurationStorage(); }},
        {"pubNubService", [&] { return services->pubNubService(); }},
        {"notificationsListener", [&] { return services->notificationsListener(); }},
        {"notificationsCounter", [&] { return services->notificationsCounter(); }},
        {"chatListener", [&] { return services->chatListener(); }},
        {"presenceListener", [&] { return services->presenceListener(); }},
        {"statusListener", [&] { return services->statusListener(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.definition);
        std::weak_ptr<void> first = c.resolve();
        EXPECT_FALSE(first.expired());
        EXPECT_EQ(first.lock(), c.resolve());
    }
}

TEST_F(QVServicesAssemblyMessagingTest, TheMessagingServicesReachTheirUsers) {
    auto pubNub =
        std::dynamic_pointer_cast<QVPubNubServiceImplementation>(services->pubNubService());
    ASSERT_TRUE(pubNub);
    EXPECT_EQ(pubNub->messengerConfigurationStorage, services->messengerConfigurationStorage());
    EXPECT_EQ(pubNub->requestCreator, services->requestCreator());
    auto configurations = std::dynamic_pointer_cast<QVMessengerConfigurationStorageImplementation>(
        services->messengerConfigurationStorage());
    ASSERT_TRUE(configurations);
    EXPECT_EQ(configurations->settingsStorageService, services->settingsStorageService());
    auto listener = std::dynamic_pointer_cast<QVNotificationsListenerServiceImplementation>(
        services->notificationsListener());
    ASSERT_TRUE(listener);
    EXPECT_EQ(listener->pubNubService, services->pubNubService());
    auto counter = std::dynamic_pointer_cast<QVNotificationsCounterServiceImplementation>(
        services->notificationsCounter());
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->requestCreator, services->requestCreator());

    auto authorization = std::dynamic_pointer_cast<QVAuthorizationServiceImplementation>(
        services->authorizationService());
    ASSERT_TRUE(authorization);
    EXPECT_EQ(authorization->pubNubService, services->pubNubService());
    auto setup = std::dynamic_pointer_cast<QVApplicationSetupServiceImplementation>(
        services->applicationSetupService());
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->notificationsCounter, services->notificationsCounter());
    EXPECT_EQ(setup->notificationsListenerService, services->notificationsListener());
    EXPECT_EQ(setup->settingsStorageService, services->settingsStorageService());
    EXPECT_TRUE(setup->cacheService);
    EXPECT_EQ(setup->chatListener, services->chatListener());
    EXPECT_EQ(setup->presenceListener, services->presenceListener());
    EXPECT_EQ(setup->statusListenerService, services->statusListener());
    EXPECT_EQ(setup->pushNotificationsService, services->pushNotificationsService());
    EXPECT_EQ(setup->discussPushActionHandler, services->discussPushActionHandler());
    EXPECT_EQ(setup->chatStorageService, services->chatStorageService());
    auto alerts = std::dynamic_pointer_cast<QVAlertServiceImplementation>(services->alertService());
    ASSERT_TRUE(alerts);
    EXPECT_EQ(alerts->settingsStorageService, services->settingsStorageService())
        << "the message sound asks the settings whether to play";
    auto chat =
        std::dynamic_pointer_cast<QVChatListenerServiceImplementation>(services->chatListener());
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->pubNubService, services->pubNubService());
    EXPECT_EQ(chat->sessionStorage, services->sessionStorage());
    auto state = std::dynamic_pointer_cast<QVApplicationStateListenerServiceImplementation>(
        services->applicationStateListener());
    ASSERT_TRUE(state);
    EXPECT_EQ(state->notificationsCounter, services->notificationsCounter());
    EXPECT_EQ(state->chatListenerService, services->chatListener());
    EXPECT_EQ(state->presenceListenerService, services->presenceListener());
    EXPECT_EQ(state->statusListenerService, services->statusListener());
}

// The application's own containers load the message storages' assembly; the factory builds on it.
TEST(QVServicesAssemblyMessagingStorages, TheFactoryBuildsOnTheStoragesAssembly) {
    platform::Container container{QVAppDelegate::initialAssemblies()};
    auto services = container.assembly<QVServicesAssembly>();
    auto factory = std::dynamic_pointer_cast<QVChatMessagesStorageServiceFactoryImplementation>(
        services->chatMessagesStorageServiceFactory());
    ASSERT_TRUE(factory);
    EXPECT_EQ(factory, services->chatMessagesStorageServiceFactory());
    EXPECT_EQ(factory->chatMessagesStorageServiceAssembly,
              container.assembly<QVChatMessagesStorageServiceAssembly>());
    EXPECT_EQ(services->chatMessagesStorageServiceAssembly,
              container.assembly<QVChatMessagesStorageServiceAssembly>());
}

} // namespace
} // namespace qvtest
