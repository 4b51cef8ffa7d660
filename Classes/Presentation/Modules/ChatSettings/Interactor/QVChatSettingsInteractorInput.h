/*
 * Requests that group settings send about one chat: add, rename, remove, leave, delete, and fetch
 * the configuration. Results come back through QVChatSettingsInteractorOutput rather than as
 * return values; currentUserID alone answers directly.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

class QVChat;
class QVChatMember;

class QVChatSettingsInteractorInput {
public:
    virtual ~QVChatSettingsInteractorInput() = default;

    virtual void addUsersWithIDsToChatWithID(const std::vector<std::string>& usersIDs,
                                             const std::string& chatID) = 0;
    virtual void changeTitleForChatWithID(const std::string& title, const std::string& chatID) = 0;
    virtual void removeChatMemberFromChatWithID(const std::shared_ptr<QVChatMember>& member,
                                                const std::string& chatID) = 0;
    virtual void leaveChatWithID(const std::string& chatID) = 0;
    // QVChatSettingsInteractorOutput has no callback for this one; the presenter calls it once
    // leaving is confirmed.
    virtual void deleteChat(const std::shared_ptr<QVChat>& chat) = 0;
    // Empty when nobody is signed in.
    virtual std::string currentUserID() = 0;
    virtual void fetchMessengerConfiguration() = 0;
};
