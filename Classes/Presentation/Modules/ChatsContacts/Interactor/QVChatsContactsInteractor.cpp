/*
 * Passes requests on to the chat storage, the server contacts, the address book and the
 * configuration storage, and turns their completions into calls on the output. The completions
 * hold the interactor weakly and drop their answer when the interactor or its output is gone. The
 * search text for chats lives in the chat storage: it is set first, read when a fetch starts and
 * sent back with the answer. Contacts fetches get their query as an argument instead. One token
 * links the interactor to live chat updates, and the destructor gives it up.
 */
#include "Classes/Presentation/Modules/ChatsContacts/Interactor/QVChatsContactsInteractor.h"

#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/AddressBook/QVAddressBookServicesManager.h"
#include "Classes/BusinessLogic/Services/ChatStorage/QVChatStorageService.h"
#include "Classes/BusinessLogic/Services/MessengerConfigurationStorage/QVMessengerConfigurationStorage.h"
#include "Classes/BusinessLogic/Services/ServerContacts/QVServerContactsService.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/ChatsContacts/Interactor/QVChatsContactsInteractorOutput.h"
#include "Classes/Presentation/Modules/ChatsContacts/Interactor/QVChatsQueries.h"
#include "Platform/Foundation/StringUtils.h"

#include <memory>

namespace {

// Locks two links in turn, the interactor and then its weak output, and gives null if either is
// gone. The shared pointer it returns keeps the output alive for the length of the callback.
template <class Self> std::shared_ptr<QVChatsContactsInteractorOutput> outputOf(const Self& weak) {
    auto self = weak.lock();
    return self ? self->output.lock() : nullptr;
}

} // namespace

// Without this the storage would be left with the registration of a handler that can no longer
// reach anyone.
QVChatsContactsInteractor::~QVChatsContactsInteractor() {
    stopListeningForChatsUpdates();
}

QVChatStorageService& QVChatsContactsInteractor::chatStorage() {
    return QVRequired(*this, chatStorageService, "chatStorageService");
}

QVServerContactsService& QVChatsContactsInteractor::contacts() {
    return QVRequired(*this, contactService, "contactService");
}

QVAddressBookServicesManager& QVChatsContactsInteractor::addressBook() {
    return QVRequired(*this, addressBookServicesManager, "addressBookServicesManager");
}

bool QVChatsContactsInteractor::isAddressBookShouldAskForAccess() {
    return !isAddressBookAccessDenied() && !isAddressBookAccessGranted();
}

bool QVChatsContactsInteractor::isAddressBookAccessGranted() {
    return addressBook().isAddressBookAccessGranted();
}

bool QVChatsContactsInteractor::isAddressBookAccessDenied() {
    return addressBook().isAddressBookAccessDenied();
}

void QVChatsContactsInteractor::requestAddressBookAccess() {
    addressBook().requestAccessWithCompletion(
        [weak = weak_from_this()](bool granted, std::optional<QVError> error) {
            auto out = outputOf(weak);
            if (!out) return;
            if (error)
                out->didFailToRequestAccessWithError(*error);
            else
                out->didRequestAccess(granted);
        });
}

// The address book leaves the device only once the member has granted access.
void QVChatsContactsInteractor::exportLocalContacts() {
    if (!isAddressBookAccessGranted()) {
        if (auto out = output.lock()) out->didFailToExportWithLocalContactsAccessDenied();
        return;
    }
    auto session = sessionStorage ? sessionStorage->session() : nullptr;
    const std::string userID = session && session->user ? session->user->uniqueID.value_or("") : "";
    addressBook().exportContactsForUserWithIDCompletion(
        userID, [weak = weak_from_this()](bool granted, std::optional<QVError> error) {
            auto out = outputOf(weak);
            if (!out) return;
            // Refusal is tested before the error, the reverse of the access request above: granted
            // false together with an error is reported as access denied, and the error is not
            // passed on.
            if (!granted)
                out->didFailToExportWithLocalContactsAccessDenied();
            else if (error)
                out->didFailToExportLocalContactsWithError(*error);
            else
                out->didExportLocalContacts(true);
        });
}

QVChatsContactsInteractor::Chats QVChatsContactsInteractor::chats() {
    return chatStorage().chats();
}

QVChatsContactsInteractor::Chats QVChatsContactsInteractor::chatsUsersForChats(const Chats& list) {
    return QVChatsQueries::usersOf(list);
}

QVChatsContactsInteractor::Chats
QVChatsContactsInteractor::cachedChatsForQuery(const Query& query) {
    return QVChatsQueries::matchingQuery(chats(), query);
}

uint64_t QVChatsContactsInteractor::unreadMessagesCount() {
    return chatStorage().unreadCount();
}

int64_t QVChatsContactsInteractor::chatsContactsPageSize() {
    return chatStorage().pageSize();
}

void QVChatsContactsInteractor::setChatsSearchQuery(const Query& query) {
    // The two chat fetches below read this text back from the storage, so it has to be set before
    // they are called.
    chatStorage().setSearchString(query);
}

// The cache is read apart from the server's page, so only its own answer comes marked cached.
void QVChatsContactsInteractor::fetchChatsCached(bool cached) {
    // Copied now, because the search string may change before the answer comes. If it goes from
    // "an" to "ann" meanwhile, the first answer still carries "an" and can be told from the newer
    // one.
    const Query query = chatStorage().searchString();
    // Makes one completion per source, so that the answers of the cache and the server share their
    // code and differ just in the cached flag. A failure does not say which source it came from.
    auto answer = [weak = weak_from_this(), query](bool fromCache) {
        return [weak, query, fromCache](const Chats& list, std::optional<QVError> error) {
            auto out = outputOf(weak);
            if (!out) return;
            if (error)
                out->didFailToFetchChatsWithError(*error, false, query);
            else
                out->didFetchChatsCachedForQuery(list, fromCache, query);
        };
    };
    // With cached true two requests go out, the cache's first, and the output may be called twice;
    // with false only the second request is made.
    if (cached) chatStorage().fetchCachedChatsWithCompletion(answer(true));
    chatStorage().fetchAllChatsCachedCompletion(false, answer(false));
}

void QVChatsContactsInteractor::fetchNextChats() {
    const Query query = chatStorage().searchString();
    chatStorage().fetchNextContentChunkWithCompletion(
        [weak = weak_from_this(), query](auto page, std::optional<QVError> error) {
            auto out = outputOf(weak);
            if (!out) return;
            if (error) return out->didFailToFetchChatsWithError(*error, true, query);
            out->didFetchNextChatsForQuery(QVChatsQueries::chatsOfPage(page), query);
        });
}

void QVChatsContactsInteractor::createGroupChatWithTitleUserIDs(
    const std::optional<std::string>& title, const std::vector<std::string>& userIDs) {
    chatStorage().createGroupChatWithTitleUsersIDsCompletion(
        title, userIDs,
        [weak = weak_from_this()](std::shared_ptr<QVChat> chat, std::optional<QVError> error) {
            // The interactor itself is needed here, not just its output, since a second storage
            // call follows.
            auto self = weak.lock();
            if (!self) return;
            // A missing chat counts as a failure even without an error; a default error then fills
            // the gap.
            if (error || !chat) {
                if (auto out = self->output.lock())
                    out->didFailToCreateGroupChatWithError(error.value_or(QVError()));
                return;
            }
            // The chat list is fetched again before the new chat is announced. Both the list and
            // the error of that fetch are ignored, so the chat is announced even if the refresh
            // fails.
            self->chatStorage().fetchAllChatsCachedCompletion(
                false, [weak, chat](const Chats&, std::optional<QVError>) {
                    if (auto out = outputOf(weak)) out->didCreateGroupChat(chat);
                });
        });
}

// The handler holds the interactor weakly and leaves the storage with it.
void QVChatsContactsInteractor::listenForChatsUpdates() {
    // There is room for one token, so an earlier registration is removed first; otherwise its
    // token would be overwritten and it could no longer be removed.
    stopListeningForChatsUpdates();
    chatsUpdatesToken_ = chatStorage().listenForRemovableRealTimeChatsUpdatesWithHandler(
        [weak = weak_from_this()](const Chats& chats) {
            if (auto out = outputOf(weak)) out->chatsDidUpdate(chats);
        });
}

void QVChatsContactsInteractor::stopListeningForChatsUpdates() {
    // Tests the plain pointer instead of calling chatStorage(), because the destructor also comes
    // here and the service may never have been set. After the reset a second call does nothing.
    if (chatsUpdatesToken_ && chatStorageService)
        chatStorageService->stopListenForRealTimeChatsUpdatesWithToken(*chatsUpdatesToken_);
    chatsUpdatesToken_.reset();
}

void QVChatsContactsInteractor::fetchFirstContactsWithQueryLimit(const Query& query,
                                                                 int64_t limit) {
    fetchContactsWithQueryFromLimit(query, 0, limit, true);
}

void QVChatsContactsInteractor::fetchNextContactsWithQueryFromLimit(const Query& query,
                                                                    int64_t from, int64_t limit) {
    fetchContactsWithQueryFromLimit(query, from, limit, false);
}

// The first flag decides which output methods answer. It is passed in and not derived from the
// offset, so from 0 with first false still reports a next page.
void QVChatsContactsInteractor::fetchContactsWithQueryFromLimit(const Query& query, int64_t from,
                                                                int64_t limit, bool first) {
    // Both helpers capture first and query by value, as the completions that use them can run
    // after this method has returned.
    auto fail = [first, query](QVChatsContactsInteractorOutput& out, const QVError& error) {
        if (first)
            out.didFailToFetchFirstContactsWithError(error, query);
        else
            out.didFailToFetchNextContactsWithError(error, query);
    };
    auto deliver = [first, query](QVChatsContactsInteractorOutput& out,
                                  const QVServerContactsService::Contacts& page,
                                  const std::shared_ptr<QVPaging>& paging) {
        if (first)
            out.didFetchFirstContactsWithPaging(page, paging, query);
        else
            out.didFetchNextContactsWithPaging(page, paging, query);
    };
    // A query uses the search request; null and empty both use the plain listing, whose completion
    // has an extra invite message.
    if (!platform::isNilOrEmpty(query)) {
        contacts().fetchServerContactsWithQueryFromLimitCompletion(
            *query, from, limit,
            [weak = weak_from_this(), fail, deliver](QVServerContactsService::Contacts page,
                                                     std::shared_ptr<QVPaging> paging,
                                                     std::optional<QVError> error) {
                auto out = outputOf(weak);
                if (!out) return;
                if (error) return fail(*out, *error);
                deliver(*out, page, paging);
            });
        return;
    }
    contacts().fetchServerContactsFromLimitCompletion(
        from, limit,
        [weak = weak_from_this(), fail,
         deliver](QVServerContactsService::Contacts page, std::shared_ptr<QVPaging> paging,
                  std::optional<std::string> invite, std::optional<QVError> error) {
            auto out = outputOf(weak);
            if (!out) return;
            if (error) return fail(*out, *error);
            // Sent ahead of the contacts, for first and next pages alike, and passed on even when
            // there is no message.
            out->didFetchContactsInviteMessage(invite);
            deliver(*out, page, paging);
        });
}

bool QVChatsContactsInteractor::userWithIDIsCurrentUser(const std::optional<std::string>& userID) {
    // An absent ID must be refused first: uniqueID is optional as well, and two empty optionals
    // compare equal, so a user without an ID would match.
    if (!userID || !sessionStorage) return false;
    auto session = sessionStorage->session();
    return session && session->user && session->user->uniqueID == userID;
}

void QVChatsContactsInteractor::fetchMessengerConfiguration() {
    QVRequired(*this, messengerConfigurationStorage, "messengerConfigurationStorage")
        .fetchConfigurationWithCompletion(
            [weak = weak_from_this()](std::shared_ptr<QVMessengerConfiguration> configuration,
                                      std::optional<QVError>) {
                if (auto out = outputOf(weak)) out->didFetchMessengerConfiguration(configuration);
            });
}
