/*
 * Turns each chat operation into one request, fills in its parameters or path and reshapes the
 * answer for the caller's completion. Operations that answer with a chat share chatDelivery, which
 * counts a chat without an id as a failure; the others bring their own block, which hands over the
 * error or the values of a successful answer. History also needs the current member's id, taken
 * from the session, to build its entries. Requests are created per call, so calls don't cancel or
 * wait for one another here.
 */
#include "Classes/BusinessLogic/Services/Chat/QVChatServiceImplementation.h"

#include "Classes/BusinessLogic/Factories/QVChatMessagesFactory.h"
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVAddUsersToGroupChatRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVChatHistoryRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVChatRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVChatsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVCreateChatRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVCreateGroupChatRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVRemoveUserFromGroupChatRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Chat/QVUpdateTitleForGroupChatRequest.h"
#include "Classes/BusinessLogic/Services/Analytics/QVAnalyticsService.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Platform/Foundation/Console.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/LocalizedString.h"

namespace {

// Puts commas without spaces between the ids: "7", "12" and "31" become "7,12,31", and an empty
// list gives an empty string. A comma is added only once the joined text has content, so an empty
// id at the front leaves no trace.
std::string joinedIDs(const std::vector<std::string>& ids) {
    std::string joined;
    for (const auto& id : ids)
        joined += (joined.empty() ? "" : ",") + id;
    return joined;
}

// An answer that lacks its chat is no chat at all: callers would show and cache an empty one.
std::optional<QVError> missingChatError(const std::shared_ptr<QVChat>& chat) {
    // A null chat, an absent id and an empty id all lead to the same error.
    if (chat && chat->uniqueID && !chat->uniqueID->empty()) return std::nullopt;
    return QVError{QVChatServiceErrorDomain,
                   kQVChatServiceNoChatError,
                   {{kQVLocalizedDescriptionKey, QVLocalizedString("The chat could not be read")}}};
}

// Delivers a chat answer, logging only the chat's id.
auto chatDelivery(const char* consoleLine, QVChatService::ChatCompletion completion) {
    // Captures the pointer, not a copy of the text, so `consoleLine` must outlive the request.
    // String literals do; null turns logging off.
    return [consoleLine, done = std::move(completion).block()](std::shared_ptr<QVChat> chat,
                                                               std::optional<QVError> error) {
        // Logged before the error is looked at, so a failed answer leaves a line as well, ending
        // in "none" if it has no chat id.
        if (consoleLine)
            platform::Console::log(std::string(consoleLine) +
                                   (chat && chat->uniqueID ? *chat->uniqueID : "none"));
        // The request's own error takes precedence; the chat is checked only when the answer
        // reports success.
        if (!error) error = missingChatError(chat);
        if (error) return done(nullptr, std::move(error));
        done(std::move(chat), std::nullopt);
    };
}

} // namespace

void QVChatServiceImplementation::fetchMessagesFromChatWithUniqueIDPagingCompletion(
    const std::string& chatID, const QVChatHistoryPaging& paging, HistoryCompletion completion) {
    // Noted before the request starts, since the answer holds only entries and a timestamp and
    // could not tell which page was asked for.
    const bool initially = !paging.pageID;
    // The answer block gets copies of the limit and the member's id, because `paging` is a
    // reference that may be gone by the time the answer comes. The id is the one at the time of
    // the call, even if the session changes meanwhile.
    request<QVChatHistoryRequest>()->perform(
        [&](QVChatHistoryRequestParameters& parameters) {
            parameters.pageID = paging.pageID;
            parameters.limit = paging.limit;
        },
        QVBasePathComponents::withUniqueID(chatID),
        [limit = paging.limit, initially, userID = currentUserID(),
         done = std::move(completion).block()](nlohmann::json messages,
                                               std::optional<std::string> lastTimestamp,
                                               std::optional<QVError> error) {
            if (error) return done({}, std::nullopt, initially, std::move(error));
            // The next page starts from the answer's last timestamp and keeps the limit: a page of
            // 20 leads to another of 20. A paging is delivered even when the answer has no
            // timestamp; its page id is then absent, and fetching with it would count as an
            // initial load again. Callers should look at the page id before they go on.
            QVChatHistoryPaging next;
            next.pageID = std::move(lastTimestamp);
            next.limit = limit;
            done(QVChatMessagesFactory::chatMessagesFromObjectsCurrentUserID(messages, userID),
                 std::move(next), initially, std::nullopt);
        });
}

void QVChatServiceImplementation::createChatWithUserIDCompletion(const std::string& userID,
                                                                 ChatCompletion completion) {
    request<QVCreateChatRequest>()->perform(
        [&](QVCreateChatRequestParameters& parameters) { parameters.userID = userID; },
        chatDelivery("CREATE CHAT RESPONSE = ", std::move(completion)));
}

void QVChatServiceImplementation::createGroupChatWithTitleUserIDsCompletion(
    const std::optional<std::string>& title, const std::vector<std::string>& userIDs,
    ChatCompletion completion) {
    request<QVCreateGroupChatRequest>()->perform(
        [&](QVCreateGroupChatRequestParameters& parameters) {
            parameters.groupTitle = title;
            // Here the ids travel as one string, while adding members to a chat passes them as a
            // list.
            parameters.userIDsString = joinedIDs(userIDs);
        },
        chatDelivery("CREATE CHAT RESPONSE = ", std::move(completion)));
}

void QVChatServiceImplementation::fetchChatsWithQueryFromLimitCompletion(
    const std::optional<std::string>& query, const std::optional<std::string>& from, int64_t limit,
    ChatsCompletion completion) {
    // Kept in a variable because the answer block needs the request again for its report. The
    // variable hides the member template of the same name, hence `this->`.
    auto request = this->request<QVChatsRequest>();
    request->perform(
        [&](QVChatsRequestParameters& parameters) {
            parameters.q = query;
            parameters.from = from;
            parameters.limit = limit;
        },
        [request, report = networkRequestActionReporter(QVNetworkRequestActionTypeContactsChatList),
         done = std::move(completion).block()](std::vector<std::shared_ptr<QVChat>> chats,
                                               uint64_t unread, std::optional<QVError> error) {
            platform::Console::log("CHATS RESPONSE = " + std::to_string(chats.size()) + " chats, " +
                                   std::to_string(unread) + " unread");
            if (error) return done({}, 0, std::move(error));
            // Reached only by successful answers, and ahead of the completion, so the report
            // doesn't depend on what the caller does with the chats.
            report(*request);
            done(std::move(chats), unread, std::nullopt);
        });
}

void QVChatServiceImplementation::fetchChatWithIDCompletion(const std::string& chatID,
                                                            ChatCompletion completion) {
    // Null in place of a console line keeps this fetch out of the log; an answer without a usable
    // chat still fails.
    request<QVChatRequest>()->perform(QVBasePathComponents::withUniqueID(chatID),
                                      chatDelivery(nullptr, std::move(completion)));
}

void QVChatServiceImplementation::changeTitleForChatWithIDCompletion(const std::string& title,
                                                                     const std::string& chatID,
                                                                     QVCompletion<> completion) {
    // The answer's content is ignored, so the caller learns only whether the change failed and
    // must update its own copy of the title.
    request<QVUpdateTitleForGroupChatRequest>()->perform(
        [&](QVUpdateTitleForGroupChatRequestParameters& parameters) { parameters.title = title; },
        QVBasePathComponents::withUniqueID(chatID),
        [done = std::move(completion).block()](auto, std::optional<QVError> error) {
            done(std::move(error));
        });
}

void QVChatServiceImplementation::removeMemberWithIDFromChatWithIDCompletion(
    const std::string& memberID, const std::string& chatID, RemoveCompletion completion) {
    // The ids are copied into the answer block so that a failure can still say which removal it
    // belongs to. On success the answer's own ids are passed on, and either may be absent.
    request<QVRemoveUserFromGroupChatRequest>()->perform(
        [&](QVRemoveUserFromChatGroupPathComponents& components) {
            components.chatID = chatID;
            components.userID = memberID;
        },
        [memberID, chatID, done = std::move(completion).block()](std::optional<std::string> removed,
                                                                 std::optional<std::string> chat,
                                                                 std::optional<QVError> error) {
            if (error) return done(memberID, chatID, std::move(error));
            done(std::move(removed), std::move(chat), std::nullopt);
        });
}

void QVChatServiceImplementation::addMembersWithIDsToChatWithIDCompletion(
    const std::vector<std::string>& userIDs, const std::string& chatID, AddCompletion completion) {
    request<QVAddUsersToGroupChatRequest>()->perform(
        [&](QVAddUsersToGroupChatRequestParameters& parameters) { parameters.userIDs = userIDs; },
        QVBasePathComponents::withUniqueID(chatID),
        [done = std::move(completion).block()](std::vector<std::shared_ptr<QVChatMember>> members,
                                               std::optional<std::string> chat,
                                               std::optional<QVError> error) {
            // Unlike a failed removal, a failed addition does not give the chat id back; a caller
            // that needs it must remember it.
            if (error) return done({}, std::nullopt, std::move(error));
            done(std::move(members), std::move(chat), std::nullopt);
        });
}

// Gives no id when the storage, the session or its user is missing, so history can still be
// requested and is then built without a current member.
std::optional<std::string> QVChatServiceImplementation::currentUserID() const {
    auto session = sessionStorage ? sessionStorage->session() : nullptr;
    if (!session || !session->user) return std::nullopt;
    return session->user->uniqueID;
}
