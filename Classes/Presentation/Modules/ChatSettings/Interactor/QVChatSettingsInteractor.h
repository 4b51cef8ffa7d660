#pragma once

#include "Classes/Presentation/Modules/ChatSettings/Interactor/QVChatSettingsInteractorInput.h"

#include <cstdint>
#include <memory>

class QVChatService;
class QVChatSettingsInteractorOutput;
class QVChatStorageService;
class QVMessengerConfigurationStorage;
class QVSessionStorage;

// The group's changes on the server, and the chat dropped from the local list after leaving. A
// removal or a leave without a profile id is never sent: it fails at once. Main thread only.
class QVChatSettingsInteractor final
    : public QVChatSettingsInteractorInput,
      public std::enable_shared_from_this<QVChatSettingsInteractor> {
public:
    // A removal or a leave that names no one or no chat.
    static constexpr int64_t kQVChatSettingsMissingIDError = -410;

    std::weak_ptr<QVChatSettingsInteractorOutput> output;
    std::shared_ptr<QVChatService> chatService;
    std::shared_ptr<QVSessionStorage> sessionStorage;
    std::shared_ptr<QVChatStorageService> chatStorageService;
    std::shared_ptr<QVMessengerConfigurationStorage> messengerConfigurationStorage;

    void addUsersWithIDsToChatWithID(const std::vector<std::string>& usersIDs,
                                     const std::string& chatID) override;
    void changeTitleForChatWithID(const std::string& title, const std::string& chatID) override;
    void removeChatMemberFromChatWithID(const std::shared_ptr<QVChatMember>& member,
                                        const std::string& chatID) override;
    void leaveChatWithID(const std::string& chatID) override;
    void deleteChat(const std::shared_ptr<QVChat>& chat) override;
    std::string currentUserID() override;
    void fetchMessengerConfiguration() override;
};
