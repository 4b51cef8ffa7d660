#pragma once

#include "Classes/Presentation/Modules/ChatsUsers/Interactor/QVChatsUsersInteractorInput.h"

#include <memory>

class QVChatStorageService;
class QVChatsUsersInteractorOutput;

// The picker's calls on the application's one chat list storage, shared with the contacts tab:
// its list and its search text are the same for both. Answers reach the presenter while this
// interactor lives. Main thread only.
class QVChatsUsersInteractor final : public QVChatsUsersInteractorInput,
                                     public std::enable_shared_from_this<QVChatsUsersInteractor> {
public:
    std::weak_ptr<QVChatsUsersInteractorOutput> output;
    std::shared_ptr<QVChatStorageService> chatStorageService;

    Chats chats() override;
    Chats chatsUsersForChats(const Chats& chats) override;
    Chats cachedChatsForQuery(const Query& query) override;
    void setSearchQuery(const Query& query) override;
    void fetchChats() override;
    void fetchNextChats() override;
    void createGroupChatWithTitleUserIDs(const std::optional<std::string>& title,
                                         const std::vector<std::string>& userIDs) override;

private:
    QVChatStorageService& chatStorage();
};
