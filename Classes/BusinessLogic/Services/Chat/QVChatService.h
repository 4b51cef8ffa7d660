#pragma once

#include "Classes/BusinessLogic/Models/Paging/QVChatHistoryPaging.h"
#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVBaseObject;
class QVChat;
class QVChatMember;

inline constexpr const char* QVChatServiceErrorDomain = "com.quovana.chatservice";
// A successful answer that lacks the chat it should carry.
inline constexpr int64_t kQVChatServiceNoChatError = -1;

// The REST side of chatting: history pages, chats, group chats and their members. Keeps no state;
// every completion runs on the main queue. Main thread only.
class QVChatService {
public:
    // History entries (QVChatMessage and QVChatEvent, oldest first), the next page's cursor and
    // whether the newest page was asked for.
    using HistoryCompletion = QVCompletion<std::vector<std::shared_ptr<QVBaseObject>>,
                                           std::optional<QVChatHistoryPaging>, bool>;
    using ChatCompletion = QVCompletion<std::shared_ptr<QVChat>>;
    // The chats of the page and the member's unread message count over all chats.
    using ChatsCompletion = QVCompletion<std::vector<std::shared_ptr<QVChat>>, uint64_t>;
    // The removed member's profile id and the chat id.
    using RemoveCompletion = QVCompletion<std::optional<std::string>, std::optional<std::string>>;
    // The members added and the chat id.
    using AddCompletion =
        QVCompletion<std::vector<std::shared_ptr<QVChatMember>>, std::optional<std::string>>;

    virtual ~QVChatService() = default;

    // `initially` is true when the paging has no page id, on failure too.
    virtual void
    fetchMessagesFromChatWithUniqueIDPagingCompletion(const std::string& chatID,
                                                      const QVChatHistoryPaging& paging,
                                                      HistoryCompletion completion) = 0;
    virtual void createChatWithUserIDCompletion(const std::string& userID,
                                                ChatCompletion completion) = 0;
    virtual void createGroupChatWithTitleUserIDsCompletion(const std::optional<std::string>& title,
                                                           const std::vector<std::string>& userIDs,
                                                           ChatCompletion completion) = 0;
    // An absent query or cursor is not sent; an empty query is.
    virtual void fetchChatsWithQueryFromLimitCompletion(const std::optional<std::string>& query,
                                                        const std::optional<std::string>& from,
                                                        int64_t limit,
                                                        ChatsCompletion completion) = 0;
    virtual void fetchChatWithIDCompletion(const std::string& chatID,
                                           ChatCompletion completion) = 0;
    virtual void changeTitleForChatWithIDCompletion(const std::string& title,
                                                    const std::string& chatID,
                                                    QVCompletion<> completion) = 0;
    // On failure the ids asked for come back; on success those the server names.
    virtual void removeMemberWithIDFromChatWithIDCompletion(const std::string& memberID,
                                                            const std::string& chatID,
                                                            RemoveCompletion completion) = 0;
    virtual void addMembersWithIDsToChatWithIDCompletion(const std::vector<std::string>& userIDs,
                                                         const std::string& chatID,
                                                         AddCompletion completion) = 0;
};
