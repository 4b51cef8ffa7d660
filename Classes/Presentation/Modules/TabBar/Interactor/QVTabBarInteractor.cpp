/*
 * Turns followed links, push notifications and chat events into requests on the tab bar's output,
 * and answers the presenter's questions from the services. A route table pairs path patterns with
 * handlers; the link service gets each pair and calls back with the captures and query parameters.
 * A push either picks its screen directly or passes a URL to that same link service, so its link
 * runs through the same table. Callbacks given to services hold the interactor weakly and lock the
 * output on arrival, so late events are dropped. The link service and the persistent, session and
 * settings storages are used without a null test and must be set first.
 */
#include "Classes/Presentation/Modules/TabBar/Interactor/QVTabBarInteractor.h"

#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageSender.h"
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/PushNotification/QVPushNotification.h"
#include "Classes/BusinessLogic/Models/PushNotification/QVPushNotificationAppPayload.h"
#include "Classes/BusinessLogic/Models/PushNotification/QVPushNotificationSystemPayload.h"
#include "Classes/BusinessLogic/Models/PushNotification/QVPushNotificationsListener.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/Account/QVAccountService.h"
#include "Classes/BusinessLogic/Services/ChatStorage/QVChatStorageService.h"
#include "Classes/BusinessLogic/Services/DiscussPushActionHandler/QVDiscussPushActionHandlerService.h"
#include "Classes/BusinessLogic/Services/LinkService/QVLinkService.h"
#include "Classes/BusinessLogic/Services/PersistentStorage/QVPersistentStorage.h"
#include "Classes/BusinessLogic/Services/PushNotifications/QVPushNotificationsService.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/BusinessLogic/Services/SettingsStorage/QVSettingsStorageService.h"
#include "Classes/Presentation/Modules/TabBar/Interactor/QVTabBarInteractorOutput.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/JSON.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

using Output = QVTabBarInteractorOutput;
using Captures = QVTabBarInteractor::Captures;
using Parameters = QVTabBarInteractor::Parameters;
using RouteHandler = std::function<void(QVTabBarInteractor& interactor, Output& output,
                                        const Captures& groups, const Parameters& parameters)>;

// One row of the table: a regular expression and what to do with its captures and the query
// parameters.
struct TabBarRoute {
    const char* pattern;
    RouteHandler handler;
};

// Wraps a request that takes no arguments, so the captures are ignored. The member pointer still
// dispatches virtually, which is why the table can name methods of the abstract output.
RouteHandler section(void (Output::*request)()) {
    return [request](QVTabBarInteractor&, Output& output, const Captures&, const Parameters&) {
        (output.*request)();
    };
}

RouteHandler bySlug(void (Output::*request)(const std::string&)) {
    return
        [request](QVTabBarInteractor&, Output& output, const Captures& groups, const Parameters&) {
            // A slug is the whole first capture, including the leading section word:
            // "/investment-jobs/42" gives "investment-jobs/42". Without a capture nothing is
            // requested.
            if (!groups.empty()) (output.*request)(groups.front());
        };
}

// Identifiers end up in request paths: anything but letters, digits, "_" and "-" is refused, so a
// link cannot reach another path of the server.
bool isSafeIdentifier(const std::string& identifier) {
    // The empty test is needed because all_of is true for an empty range. "event_5" passes, while
    // "event_5/x" fails on the slash and "a.b" on the dot. Explicit ranges keep the answer
    // independent of the locale and refuse non-ASCII bytes.
    return !identifier.empty() && std::all_of(identifier.begin(), identifier.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

RouteHandler byUniqueID(void (Output::*request)(const std::string&)) {
    return
        [request](QVTabBarInteractor&, Output& output, const Captures& groups, const Parameters&) {
            // An identifier that is refused drops the link silently; the row has already matched,
            // so no later row is tried for it.
            if (!groups.empty() && isSafeIdentifier(groups.front()))
                (output.*request)(groups.front());
        };
}

std::shared_ptr<QVFeedObject> feedObjectFromParameters(const Parameters& parameters) {
    const auto uniqueID = parameters.find("id");
    const auto type = parameters.find("type");
    // Both keys are required. A query with only "id" gives null, and the callers pass that on as a
    // chat without an item to discuss.
    if (uniqueID == parameters.end() || type == parameters.end()) return nullptr;
    auto feedObject = std::make_shared<QVFeedObject>();
    feedObject->uniqueID = uniqueID->second;
    feedObject->type = type->second;
    return feedObject;
}

RouteHandler accountEditor() {
    return [](QVTabBarInteractor& interactor, Output&, const Captures&, const Parameters&) {
        // Without an account service the link does nothing.
        if (!interactor.accountService) return;
        // The user is fetched first and the request goes out from the completion, so the output is
        // looked up again there instead of keeping the reference this handler received. If the
        // interactor or the output has gone by then, the result is dropped.
        interactor.accountService->fetchUserWithCompletion(
            [weak = interactor.weak_from_this()](std::shared_ptr<QVUser> user,
                                                 std::optional<QVError>) {
                auto self = weak.lock();
                auto output = self ? self->output.lock() : nullptr;
                if (output) output->didRequestAccountEditWithUser(user);
            });
    };
}

RouteHandler chatLink() {
    return [](QVTabBarInteractor& interactor, Output&, const Captures& groups,
              const Parameters& parameters) {
        // Goes through the interactor's public method, which finds the output itself and checks
        // the captures.
        interactor.handleChatLinkWithGroupsParameters(groups, parameters);
    };
}

RouteHandler chatWithMember() {
    return [](QVTabBarInteractor&, Output& output, const Captures& groups,
              const Parameters& parameters) {
        // The member's identifier gets the same check as the other unique identifiers before it
        // leaves this class.
        if (groups.empty() || !isSafeIdentifier(groups.front())) return;
        output.didRequestChatWithUserIDFeedObject(groups.front(),
                                                  feedObjectFromParameters(parameters));
    };
}

RouteHandler discuss() {
    return [](QVTabBarInteractor&, Output& output, const Captures&, const Parameters& parameters) {
        // No capture is needed: the item comes from the query alone and may be null.
        output.didRequestDiscussWithFeedObject(feedObjectFromParameters(parameters));
    };
}

// Tried in this order; the first pattern found in the path wins. "." stands for the separator.
const std::vector<TabBarRoute>& routeTable() {
    // Built once, on first use. Narrow rows must stay above wider ones: "/ACCOUNT/EDIT" also fits
    // the plain ACCOUNT row, and would open the account tab if that came first.
    // "/messages/chat_12" fits both chat rows; the upper one wins and captures "messages/chat_12",
    // where the lower would capture "chat_12". The negative lookahead makes the lower row skip
    // "/chat/USER_ID", which then reaches the discuss row. In the rows with unique identifiers the
    // capture starts at the prefix, so "/EVENT/event_5" yields "event_5".
    static const std::vector<TabBarRoute> table{
        {"^.account.settings.?", section(&Output::didRequestAccountModule)},
        {"^.profile.edit.?", accountEditor()},
        {"^.phone-number.?", section(&Output::didRequestAttachPhoneNumber)},
        {"^.profile.bookmarks.?", section(&Output::didRequestBookmarksModule)},
        {"^.platform-dashboard.?", section(&Output::didRequestFeedModule)},
        {"^.contacts.?", section(&Output::didRequestContactsModule)},
        {"^.notifications.?", section(&Output::didRequestNotificationsModule)},
        {"^.people.?", section(&Output::didRequestSearch)},
        {".(search-and-hire.*).?", bySlug(&Output::didRequestSNHWithSlug)},
        {".(investment-jobs.*).?", bySlug(&Output::didRequestJobWithSlug)},
        {".(investment-news.*).?", bySlug(&Output::didRequestNewsWithSlug)},
        {".(institutional-investor-event.*).?", bySlug(&Output::didRequestEventWithSlug)},
        {".(investment-professional.*).?", bySlug(&Output::didRequestProfileWithSlug)},
        {".(rankings.*).?", bySlug(&Output::didRequestRankingWithSlug)},
        {".(investment-firm-profile.*).?", bySlug(&Output::didRequestFirmWithSlug)},
        {".(syndicates.*).?", bySlug(&Output::didRequestSyndicateWithSlug)},
        {".*(messages.chat_.*)", chatLink()},
        {".(?!.*USER_ID.*)(chat.*).?", chatLink()},
        {".*CHAT.*(prof_.*)", chatWithMember()},
        {".*chat/USER_ID.*", discuss()},
        {"^.ACCOUNT.EDIT.?", accountEditor()},
        {"^.ACCOUNT.?", section(&Output::didRequestAccountModule)},
        {"^.PHONENUMBER.?", section(&Output::didRequestAttachPhoneNumber)},
        {"^.BOOKMARKS.?", section(&Output::didRequestBookmarksModule)},
        {"^.STREAM.?", section(&Output::didRequestFeedModule)},
        {"^.CONTACTS.?", section(&Output::didRequestContactsModule)},
        {"^.NOTIFICATIONS.?", section(&Output::didRequestNotificationsModule)},
        {"^.SEARCH.?$", section(&Output::didRequestSearch)},
        {".*EVENT.(event_.*)", byUniqueID(&Output::didRequestEventWithUniqueID)},
        {".*NEWS.(news_.*)", byUniqueID(&Output::didRequestNewsWithUniqueID)},
        {".*JOB.(job_.*)", byUniqueID(&Output::didRequestJobWithUniqueID)},
        {".*PROFILE.*(prof_.*)", byUniqueID(&Output::didRequestProfileWithUniqueID)},
        {".*RANKING.(catalogue_.*)", byUniqueID(&Output::didRequestRankingWithUniqueID)},
        {".*FIRM.(firm_.*)", byUniqueID(&Output::didRequestFirmWithUniqueID)},
        {".*SYNDICATE.(syndicate_.*)", byUniqueID(&Output::didRequestSyndicateWithUniqueID)},
        {".*SNH.(announcement_.*)", byUniqueID(&Output::didRequestSNHWithUniqueID)},
    };
    return table;
}

} // namespace

void QVTabBarInteractor::registerLinkHanders() {
    for (const auto& route : routeTable()) {
        // Each closure owns a copy of its handler but only a weak reference to the interactor.
        // Locking both the interactor and its output keeps them alive while the handler runs; if
        // either is gone, the link is ignored.
        linkService->registerRegexWithHandler(
            route.pattern, [weak = weak_from_this(), handler = route.handler](
                               const Captures& groups, const Parameters& parameters) {
                auto self = weak.lock();
                auto target = self ? self->output.lock() : nullptr;
                if (!target) return;
                handler(*self, *target, groups, parameters);
            });
    }
    // Waiting links are replayed on a later main-queue turn, after the loop has registered the
    // whole table and the caller has finished its own setup. The strong reference keeps the
    // interactor alive until then.
    platform::DispatchQueue::main()->async(
        [self = shared_from_this()] { self->linkService->handlePendingURLs(); });
}

void QVTabBarInteractor::unregisterLinkHandlers() {
    linkService->unregisterAllRegexes();
}

void QVTabBarInteractor::handleChatLinkWithGroupsParameters(const Captures& groups,
                                                            const Parameters& parameters) {
    auto target = output.lock();
    // The output is locked here again because this method is public and can be called without
    // going through a route.
    if (!target || groups.empty()) return;
    target->didRequestChatWithSlugFeedObject(groups.front(), feedObjectFromParameters(parameters));
}

void QVTabBarInteractor::addPushNotificationsHandling() {
    if (!pushNotificationsService) return;
    // The returned listener is kept because removePushNotificationsHandling needs it to
    // unsubscribe.
    pushHandler = pushNotificationsService->addPushNotificationsWithHandler(
        [weak = weak_from_this()](std::shared_ptr<QVPushNotification> push) {
            if (auto self = weak.lock()) self->handlePushNotification(push);
        });
    // Must come after the handler is added, so that pushes which arrived earlier have somewhere to
    // go.
    pushNotificationsService->handlePendingPushNotifications();
}

void QVTabBarInteractor::removePushNotificationsHandling() {
    if (pushNotificationsService) pushNotificationsService->unsubscribe(pushHandler);
}

void QVTabBarInteractor::handlePushNotification(const std::shared_ptr<QVPushNotification>& push) {
    auto target = output.lock();
    if (!target || !push) return;
    const auto& app = push->appPayload;
    const auto& system = push->systemPayload;
    // Checked first: an actionable push opens the feed even when it also carries a chat or a link.
    if (app && app->isActionable) {
        target->didRequestFeedModule();
        return;
    }
    // An absent chat identifier and an empty one are treated alike, and both fall through to the
    // link below.
    if (system && system->chatID && !system->chatID->empty()) {
        auto chat = chatWithUniqueID(*system->chatID);
        if (chat) {
            // The listed chat is shared with the chat list: the conversation gets a copy, so the
            // list keeps showing its real last message.
            chat = std::make_shared<QVChat>(*chat);
        } else {
            // A chat the storage does not know is put together from the payload, with just enough
            // to open the conversation: identifier, title and the other member's profile.
            chat = std::make_shared<QVChat>();
            chat->uniqueID = system->chatID;
            chat->displayName = system->chatDisplayName;
            chat->recepientProfileID = system->recipientProfileID;
        }
        // Set in both cases, on the copy or on the new chat, so the stored chat is left as it was.
        chat->lastMessage = system->chatMessage;
        target->didRequestChat(chat);
        return;
    }
    std::optional<platform::URL> url;
    // The deep link wins over the plain URL. With no app payload the optional stays empty and is
    // handed to the link service as it is.
    if (app) url = (app->deeplink ? app->deeplink : app->url).optional();
    linkService->handleURL(url);
}

// The flag may be stored as a boolean or a number. registerForPushNotifications writes the number
// 1, which reads back as true; a missing value, a zero or another type such as a string counts as
// not accepted.
bool QVTabBarInteractor::checkPushNotificationsStatus() {
    const auto flag = persistentStorage->objectForKey(kPushNotificationsPermissionsKey);
    if (!flag) return false;
    if (flag->is_boolean()) return flag->get<bool>();
    return flag->is_number() && flag->get<double>() != 0;
}

void QVTabBarInteractor::registerForPushNotifications() {
    if (pushNotificationsService) pushNotificationsService->registerForPushNotifications();
    // Written on each call, even when there is no push service, so the next status check answers
    // true.
    persistentStorage->setObjectForKey(1, kPushNotificationsPermissionsKey);
}

std::vector<std::shared_ptr<QVChat>> QVTabBarInteractor::chats() {
    return chatStorageService ? chatStorageService->chats()
                              : std::vector<std::shared_ptr<QVChat>>{};
}

void QVTabBarInteractor::listenForChats() {
    if (!chatStorageService) return;
    // Only the first page of chats is watched. The list goes on to the output unchanged, where it
    // updates the banner of new messages.
    chatStorageService->listenForFirstChatsPageUpdatesWithHandler(
        [weak = weak_from_this()](const std::vector<std::shared_ptr<QVChat>>& list) {
            auto self = weak.lock();
            if (auto target = self ? self->output.lock() : nullptr) target->didReceiveChats(list);
        });
}

void QVTabBarInteractor::stopListeningForChats() {
    if (chatStorageService) chatStorageService->stopListenForFirstChatsPageUpdates();
}

void QVTabBarInteractor::listenForMessages() {
    if (!chatStorageService) return;
    // The chat updates are subscribed to with a null handler; only the messages below are
    // forwarded from here.
    chatStorageService->listenForRealTimeChatsUpdatesWithHandler(nullptr);
    chatStorageService->listenForMessagesWithHandler(
        [weak = weak_from_this()](const std::shared_ptr<QVChatMessage>& message, bool online) {
            auto self = weak.lock();
            if (auto target = self ? self->output.lock() : nullptr)
                target->didReceiveChatMessageOnline(message, online);
        });
}

void QVTabBarInteractor::stopListeningForMessages() {
    if (!chatStorageService) return;
    // This also ends the chat-list subscription made by listenForChats, so a caller that still
    // wants the list has to subscribe again after the reset.
    chatStorageService->stopListenEverything();
    chatStorageService->reset();
}

bool QVTabBarInteractor::chatWithUniqueIDIsActive(const std::string& chatID) {
    // Without a chat storage no chat counts as active.
    return chatStorageService && chatStorageService->chatWithUniqueIDIsActive(chatID);
}

bool QVTabBarInteractor::isMessageFromCurrentUser(const std::shared_ptr<QVChatMessage>& message) {
    const auto session = sessionStorage->session();
    // If the sender, its identifier or the signed-in user is missing, the message counts as
    // someone else's. The sender's identifier is known to be present at the comparison, so a user
    // without one never equals it.
    if (!message || !message->sender || !message->sender->uniqueID || !session || !session->user)
        return false;
    return message->sender->uniqueID == session->user->uniqueID;
}

bool QVTabBarInteractor::chatNotificationsEnabled() {
    return settingsStorageService->settingWithCodeEnabled(
        kChatMessageNotificationsLocalSettingCode);
}

std::shared_ptr<QVChat> QVTabBarInteractor::chatWithUniqueID(const std::string& chatID) {
    // Null means the chat is not in the storage or there is no storage; callers must handle both.
    return chatStorageService ? chatStorageService->chatWithUniqueID(chatID) : nullptr;
}

void QVTabBarInteractor::handlePendingPushActions() {
    if (discussPushActionHandler) discussPushActionHandler->handlePendingActions();
}
