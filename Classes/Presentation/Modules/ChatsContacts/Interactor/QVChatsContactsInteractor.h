/*
 * Declares the interactor with its services as public properties to be filled before use, and an
 * output it does not own. It has to be owned by a shared pointer: its callbacks start from
 * weak_from_this(), which is empty otherwise, and the answers would then be dropped silently. A
 * chat fetch uses the search text set before it, whereas contacts requests take their query with
 * each call.
 */
#pragma once

#include "Classes/Presentation/Modules/ChatsContacts/Interactor/QVChatsContactsInteractorInput.h"

#include <memory>
#include <optional>

class QVAddressBookServicesManager;
class QVChatStorageService;
class QVChatsContactsInteractorOutput;
class QVMessengerConfigurationStorage;
class QVServerContactsService;
class QVSessionStorage;

// Turns the contacts tab's requests into calls on the chat list, the server contacts, the
// address book and the messenger configuration. Answers reach the presenter while this
// interactor lives; the live chat list handler goes with it. Main thread only.
class QVChatsContactsInteractor final
    : public QVChatsContactsInteractorInput,
      public std::enable_shared_from_this<QVChatsContactsInteractor> {
public:
    ~QVChatsContactsInteractor() override;

    // Weak, so the interactor does not keep its output alive; answers are dropped once it has
    // expired.
    std::weak_ptr<QVChatsContactsInteractorOutput> output;
    std::shared_ptr<QVChatStorageService> chatStorageService;
    // May be null: the user then counts as unknown, and no ID matches the current user.
    std::shared_ptr<QVSessionStorage> sessionStorage;
    std::shared_ptr<QVAddressBookServicesManager> addressBookServicesManager;
    std::shared_ptr<QVServerContactsService> contactService;
    std::shared_ptr<QVMessengerConfigurationStorage> messengerConfigurationStorage;

    bool isAddressBookShouldAskForAccess() override;
    bool isAddressBookAccessGranted() override;
    bool isAddressBookAccessDenied() override;
    void requestAddressBookAccess() override;
    void exportLocalContacts() override;
    Chats chats() override;
    Chats chatsUsersForChats(const Chats& chats) override;
    Chats cachedChatsForQuery(const Query& query) override;
    uint64_t unreadMessagesCount() override;
    int64_t chatsContactsPageSize() override;
    void setChatsSearchQuery(const Query& query) override;
    void fetchChatsCached(bool cached) override;
    void fetchNextChats() override;
    void createGroupChatWithTitleUserIDs(const std::optional<std::string>& title,
                                         const std::vector<std::string>& userIDs) override;
    void listenForChatsUpdates() override;
    // May be called repeatedly, also when nothing is being listened to.
    void stopListeningForChatsUpdates() override;
    void fetchFirstContactsWithQueryLimit(const Query& query, int64_t limit) override;
    void fetchNextContactsWithQueryFromLimit(const Query& query, int64_t from,
                                             int64_t limit) override;
    bool userWithIDIsCurrentUser(const std::optional<std::string>& userID) override;
    void fetchMessengerConfiguration() override;

private:
    QVChatStorageService& chatStorage();
    QVServerContactsService& contacts();
    QVAddressBookServicesManager& addressBook();
    // Common path of the two public contacts requests.
    void fetchContactsWithQueryFromLimit(const Query& query, int64_t from, int64_t limit,
                                         bool first);

    // Holds a value only between a listen and its stop, and never for more than one registration.
    std::optional<uint64_t> chatsUpdatesToken_;
};
