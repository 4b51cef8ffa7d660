/*
 * Puts the chat interface on top of the requests that QVBaseService creates. The operations don't
 * depend on each other and can be called in any order; only history forms a chain, in which the
 * paging delivered with one page is the input for the next. The session storage is the one thing
 * the class holds, and it is read, not changed.
 */
#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/Chat/QVChatService.h"

#include <memory>

class QVSessionStorage;

// The console hears ids and counts of the answers, never their members' data.
class QVChatServiceImplementation final
    : public QVBaseService,
      public QVChatService,
      public std::enable_shared_from_this<QVChatServiceImplementation> {
public:
    // May be null, in which case history is built without a current member. It is asked again at
    // each history fetch, so a new session takes effect from the next fetch.
    std::shared_ptr<QVSessionStorage> sessionStorage;

    void fetchMessagesFromChatWithUniqueIDPagingCompletion(const std::string& chatID,
                                                           const QVChatHistoryPaging& paging,
                                                           HistoryCompletion completion) override;
    void createChatWithUserIDCompletion(const std::string& userID,
                                        ChatCompletion completion) override;
    void createGroupChatWithTitleUserIDsCompletion(const std::optional<std::string>& title,
                                                   const std::vector<std::string>& userIDs,
                                                   ChatCompletion completion) override;
    void fetchChatsWithQueryFromLimitCompletion(const std::optional<std::string>& query,
                                                const std::optional<std::string>& from,
                                                int64_t limit, ChatsCompletion completion) override;
    void fetchChatWithIDCompletion(const std::string& chatID, ChatCompletion completion) override;
    void changeTitleForChatWithIDCompletion(const std::string& title, const std::string& chatID,
                                            QVCompletion<> completion) override;
    void removeMemberWithIDFromChatWithIDCompletion(const std::string& memberID,
                                                    const std::string& chatID,
                                                    RemoveCompletion completion) override;
    void addMembersWithIDsToChatWithIDCompletion(const std::vector<std::string>& userIDs,
                                                 const std::string& chatID,
                                                 AddCompletion completion) override;

private:
    // Used by the history fetch alone, which reads it when called and not when the answer arrives.
    std::optional<std::string> currentUserID() const;
};
