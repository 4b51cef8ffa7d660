#pragma once

#include <memory>
#include <string>
#include <vector>

class QVChat;
class QVChatMessage;

// What the tab bar presenter asks of the shell's services.
class QVTabBarInteractorInput {
public:
    virtual ~QVTabBarInteractorInput() = default;

    // Registers the deep-link route table, then replays a link that waited for it on the next
    // main-queue turn.
    virtual void registerLinkHanders() = 0;
    // Removes every route of the application's router.
    virtual void unregisterLinkHandlers() = 0;
    virtual void addPushNotificationsHandling() = 0;
    virtual void removePushNotificationsHandling() = 0;
    // The member accepted the application's push prompt.
    virtual bool checkPushNotificationsStatus() = 0;
    virtual void registerForPushNotifications() = 0;
    virtual std::vector<std::shared_ptr<QVChat>> chats() = 0;
    virtual void listenForChats() = 0;
    virtual void stopListeningForChats() = 0;
    virtual void listenForMessages() = 0;
    // Ends every chat subscription and empties the chat list.
    virtual void stopListeningForMessages() = 0;
    virtual bool chatWithUniqueIDIsActive(const std::string& chatID) = 0;
    virtual bool isMessageFromCurrentUser(const std::shared_ptr<QVChatMessage>& message) = 0;
    virtual bool chatNotificationsEnabled() = 0;
    virtual std::shared_ptr<QVChat> chatWithUniqueID(const std::string& chatID) = 0;
    virtual void handlePendingPushActions() = 0;
};
