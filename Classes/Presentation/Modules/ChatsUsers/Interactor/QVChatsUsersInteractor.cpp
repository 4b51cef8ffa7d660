/*
 * Turns the presenter's requests into calls on the chat storage and carries the answers back. The
 * asynchronous requests hold this interactor weakly and look up its output only when the answer
 * arrives, so an answer that comes after the picker is gone is dropped. List requests also note
 * the search text before they start and return it with the result. Filtering is left to shared
 * query helpers and works on lists already at hand.
 */
#include "Classes/Presentation/Modules/ChatsUsers/Interactor/QVChatsUsersInteractor.h"

#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Services/ChatStorage/QVChatStorageService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/ChatsContacts/Interactor/QVChatsQueries.h"
#include "Classes/Presentation/Modules/ChatsUsers/Interactor/QVChatsUsersInteractorOutput.h"

namespace {

// Null when either the interactor or its output is gone; callers then drop the answer. Otherwise
// the returned pointer keeps the output alive during the call.
std::shared_ptr<QVChatsUsersInteractorOutput>
pickerOutputOf(const std::weak_ptr<QVChatsUsersInteractor>& weak) {
    auto self = weak.lock();
    return self ? self->output.lock() : nullptr;
}

} // namespace

QVChatStorageService& QVChatsUsersInteractor::chatStorage() {
    return QVRequired(*this, chatStorageService, "chatStorageService");
}

QVChatsUsersInteractor::Chats QVChatsUsersInteractor::chats() {
    return chatStorage().chats();
}

QVChatsUsersInteractor::Chats QVChatsUsersInteractor::chatsUsersForChats(const Chats& list) {
    return QVChatsQueries::usersOf(list);
}

QVChatsUsersInteractor::Chats QVChatsUsersInteractor::cachedChatsForQuery(const Query& query) {
    // Filters the list that chats() returns and hands back the result directly; the output is not
    // called.
    return QVChatsQueries::matchingQuery(chats(), query);
}

void QVChatsUsersInteractor::setSearchQuery(const Query& query) {
    chatStorage().setSearchString(query);
}

// Without a query the cached list answers first; each answer carries the query asked for, so the
// presenter can drop what a newer text made stale. The cache is read apart from the server's page:
// a completion runs once.
void QVChatsUsersInteractor::fetchChats() {
    // Copied before the request, because the text may change while it runs: ask with "an", go on
    // to "ann", and the late answer still says "an".
    const Query query = chatStorage().searchString();
    auto answer = [weak = weak_from_this(), query](const Chats& list,
                                                   std::optional<QVError> error) {
        auto out = pickerOutputOf(weak);
        if (!out) return;
        if (error)
            out->didFailToFetchChatsWithError(*error);
        else
            out->didFetchChatsForSearchQuery(list, query);
    };
    // Tests for no query at all, so a query that is an empty string would skip the cached answer.
    // Both calls can take the same callback since it is copied, and the output may therefore be
    // called twice for one fetch.
    if (!query) chatStorage().fetchCachedChatsWithCompletion(answer);
    chatStorage().fetchAllChatsCachedCompletion(false, answer);
}

void QVChatsUsersInteractor::fetchNextChats() {
    const Query query = chatStorage().searchString();
    chatStorage().fetchNextContentChunkWithCompletion(
        [weak = weak_from_this(), query](auto page, std::optional<QVError> error) {
            auto out = pickerOutputOf(weak);
            if (!out) return;
            // Ends here on an error, so a failed page is not also reported as a list.
            if (error) return out->didFailToFetchNextChatsWithError(*error);
            out->didFetchNextChatsForSearchQuery(QVChatsQueries::chatsOfPage(page), query);
        });
}

void QVChatsUsersInteractor::createGroupChatWithTitleUserIDs(
    const std::optional<std::string>& title, const std::vector<std::string>& userIDs) {
    chatStorage().createGroupChatWithTitleUsersIDsCompletion(
        title, userIDs,
        [weak = weak_from_this()](std::shared_ptr<QVChat> chat, std::optional<QVError> error) {
            auto out = pickerOutputOf(weak);
            if (!out) return;
            // A missing chat counts as a failure even without an error, and then a default error
            // is sent. The output thus gets exactly one of the two calls, and a created chat is
            // never null.
            if (error || !chat)
                out->didFailToCreateGroupChatWithError(error.value_or(QVError()));
            else
                out->didCreateGroupChat(chat);
        });
}
