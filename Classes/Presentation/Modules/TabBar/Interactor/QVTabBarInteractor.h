#pragma once

#include "Classes/Presentation/Modules/TabBar/Interactor/QVTabBarInteractorInput.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class QVAccountService;
class QVChatStorageService;
class QVDiscussPushActionHandlerService;
class QVLinkService;
class QVPersistentStorage;
class QVPushNotification;
class QVPushNotificationsListener;
class QVPushNotificationsService;
class QVSessionStorage;
class QVSettingsStorageService;
class QVTabBarInteractorOutput;

// The tab bar's services: the deep-link route table, tapped pushes, the chat list and its
// real-time messages, and the push-permission flag. The chat storage, the push service and the
// Discuss action handler may be absent: then there are no chats and no pushes. Main thread only.
class QVTabBarInteractor final : public QVTabBarInteractorInput,
                                 public std::enable_shared_from_this<QVTabBarInteractor> {
public:
    using Captures = std::vector<std::string>;
    using Parameters = std::map<std::string, std::string>;

    static constexpr const char* kPushNotificationsPermissionsKey = "aps_permissions";
    static constexpr const char* kChatMessageNotificationsLocalSettingCode = "LS-NOTIFICATION";

    std::weak_ptr<QVTabBarInteractorOutput> output;
    std::shared_ptr<QVLinkService> linkService;
    std::shared_ptr<QVPushNotificationsService> pushNotificationsService;
    std::shared_ptr<QVChatStorageService> chatStorageService;
    std::shared_ptr<QVPersistentStorage> persistentStorage;
    std::shared_ptr<QVSessionStorage> sessionStorage;
    std::shared_ptr<QVAccountService> accountService;
    std::shared_ptr<QVSettingsStorageService> settingsStorageService;
    std::shared_ptr<QVDiscussPushActionHandlerService> discussPushActionHandler;
    std::shared_ptr<QVPushNotificationsListener> pushHandler;

    void registerLinkHanders() override;
    void unregisterLinkHandlers() override;
    void addPushNotificationsHandling() override;
    void removePushNotificationsHandling() override;
    bool checkPushNotificationsStatus() override;
    void registerForPushNotifications() override;
    std::vector<std::shared_ptr<QVChat>> chats() override;
    void listenForChats() override;
    void stopListeningForChats() override;
    void listenForMessages() override;
    void stopListeningForMessages() override;
    bool chatWithUniqueIDIsActive(const std::string& chatID) override;
    bool isMessageFromCurrentUser(const std::shared_ptr<QVChatMessage>& message) override;
    bool chatNotificationsEnabled() override;
    std::shared_ptr<QVChat> chatWithUniqueID(const std::string& chatID) override;
    void handlePendingPushActions() override;

    // The chat slug is the first capture; "id" and "type" of the query name the item to discuss.
    void handleChatLinkWithGroupsParameters(const Captures& groups, const Parameters& parameters);
    // A feed object, an open chat or a deep link, in that order of precedence.
    void handlePushNotification(const std::shared_ptr<QVPushNotification>& push);
};
