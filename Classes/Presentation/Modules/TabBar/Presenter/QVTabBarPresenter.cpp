/*
 * Decides what the tab bar does when its view changes state, a link or push asks for a screen, or
 * a chat message arrives. Requests for a tab go through switchToTab and requests for other content
 * through dismissThenRoute, so modal content is dismissed before anything new is shown. Messages
 * pass a series of filters before a notification appears, and the chat list feeds a banner of
 * sender photos. configureModule sets up the tabs, routes and message listening; the view-ready
 * event adds push handling, and the destructor undoes these subscriptions. The interactor and
 * router must be set before any event comes in.
 */
#include "Classes/Presentation/Modules/TabBar/Presenter/QVTabBarPresenter.h"

#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/Presentation/Modules/Account/Presenter/QVAccountModuleInput.h"
#include "Classes/Presentation/Modules/BookmarksMain/Presenter/QVBookmarksMainModuleInput.h"
#include "Classes/Presentation/Modules/Chat/Presenter/QVChatModuleInput.h"
#include "Classes/Presentation/Modules/ChatsContacts/Presenter/QVChatsContactsModuleInput.h"
#include "Classes/Presentation/Modules/Notifications/Presenter/QVNotificationsModuleInput.h"
#include "Classes/Presentation/Modules/TabBar/Interactor/QVTabBarInteractorInput.h"
#include "Classes/Presentation/Modules/TabBar/Router/QVTabBarRouterInput.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewInput.h"
#include "Platform/Foundation/DispatchQueue.h"

#include <algorithm>

namespace {

// The first of the tab protocols the input adopts gets configureModule, once.
template <class First, class... Rest>
bool configureTabInput(const std::shared_ptr<platform::ModuleInput>& input) {
    // Tries one protocol per recursion step, in the order of the template arguments. A null input
    // fails each cast and ends in false, like an input that adopts none of them.
    if (auto tab = std::dynamic_pointer_cast<First>(input)) {
        tab->configureModule();
        return true;
    }
    // Must be if constexpr: with no types left, the recursive call would have no First to match
    // and would not compile.
    if constexpr (sizeof...(Rest) > 0) return configureTabInput<Rest...>(input);
    return false;
}

} // namespace

QVTabBarPresenter::~QVTabBarPresenter() {
    // A presenter that never received its interactor has nothing to undo. Otherwise the link
    // service, push service and chat storage are released here, since they can outlive this
    // module.
    if (!interactor) return;
    interactor->unregisterLinkHandlers();
    interactor->removePushNotificationsHandling();
    interactor->stopListeningForMessages();
}

void QVTabBarPresenter::configureModule() {
    if (auto tabs = view.lock()) {
        // The result is ignored on purpose of the loop: a tab that adopts none of the four
        // protocols simply needs no configuring.
        for (const auto& input : tabs->submoduleInputs())
            configureTabInput<QVAccountModuleInput, QVBookmarksMainModuleInput,
                              QVChatsContactsModuleInput, QVNotificationsModuleInput>(input);
    }
    // Comes after the tabs are configured, because registering also schedules the replay of
    // waiting links, which may open one of those tabs.
    interactor->registerLinkHanders();
    interactor->listenForMessages();
}

void QVTabBarPresenter::didTriggerViewReadyEvent() {
    auto tabs = view.lock();
    // Has to precede the push handling below, which may deliver a waiting push and switch tabs at
    // once.
    if (tabs) tabs->setupInitialState();
    if (interactor->checkPushNotificationsStatus()) {
        // Registration is repeated whenever the stored flag says the prompt was accepted.
        // Otherwise the popup is shown; didTriggerPushNotificationsPermissionsEvent then registers
        // and stores the flag, so the popup is skipped next time.
        interactor->registerForPushNotifications();
    } else if (tabs) {
        tabs->showPushNotificationsPopup();
    }
    interactor->addPushNotificationsHandling();
    interactor->handlePendingPushActions();
}

void QVTabBarPresenter::didTriggerViewWillAppearEvent() {
    // Uses the chats already held, so the banner is right on each appearance without waiting for
    // an update.
    updateNewMessagesBannerWithChats(interactor->chats());
}

void QVTabBarPresenter::didTriggerViewDidAppearInitiallyEvent() {
    interactor->listenForChats();
}

void QVTabBarPresenter::didRequestDebugOptions() {
    router->showDebugOptions();
}

void QVTabBarPresenter::didHideNewMessagesBanner() {
    // Once the flag is cleared, later chat lists are ignored, so the subscription that feeds the
    // banner is ended as well.
    needsShowNewMessagesBanner = false;
    interactor->stopListeningForChats();
}

void QVTabBarPresenter::didTriggerPushNotificationsPermissionsEvent() {
    interactor->registerForPushNotifications();
}

void QVTabBarPresenter::didReceiveChats(const std::vector<std::shared_ptr<QVChat>>& chats) {
    updateNewMessagesBannerWithChats(chats);
}

// Collects distinct sender photos from chats with unread messages, in list order. With unread
// counts 2, 0 and 3, where the first and third senders share a photo, the second chat is skipped
// and one URL remains. Chats without a last sender or photo address add nothing.
void QVTabBarPresenter::updateNewMessagesBannerWithChats(
    const std::vector<std::shared_ptr<QVChat>>& chats) {
    if (!needsShowNewMessagesBanner) return;
    auto tabs = view.lock();
    if (!tabs) return;
    std::vector<platform::URL> urls;
    for (const auto& chat : chats) {
        if (!chat || chat->unreadMessagesCount <= 0 || !chat->lastSender) continue;
        const auto& url = chat->lastSender->imageURL;
        if (!url || url->absoluteString().empty()) continue;
        // URLs are compared by their text. The linear search is cheap because the list is capped.
        const bool seen = std::any_of(urls.begin(), urls.end(), [&](const platform::URL& known) {
            return known.absoluteString() == url->absoluteString();
        });
        if (!seen) urls.push_back(*url);
        // Tested right after the insertion, so the list stops exactly at the maximum and never
        // passes it.
        if (urls.size() == kMaximumNewMessagesPhotos) break;
    }
    // No photo means no banner, so this also takes down one shown for chats that have since been
    // read.
    if (urls.empty()) {
        tabs->hideNewMessagesBanner();
    } else {
        tabs->showNewMessagesBannerWithPhotoURLs(urls);
    }
}

void QVTabBarPresenter::didReceiveChatMessageOnline(const std::shared_ptr<QVChatMessage>& message,
                                                    bool online) {
    if (!message) return;
    // No notification is shown for a chat that is already active, for the user's own message sent
    // from elsewhere, or when the setting is off. The tests run in that order and the first that
    // applies ends the method.
    if (interactor->chatWithUniqueIDIsActive(message->chatID.value_or(""))) return;
    if (interactor->isMessageFromCurrentUser(message)) return;
    if (!interactor->chatNotificationsEnabled()) return;
    if (auto tabs = view.lock()) tabs->showNotificationForMessageOnline(message, online);
}

void QVTabBarPresenter::didTapNotificationViewWithMessage(
    const std::shared_ptr<QVChatMessage>& message) {
    if (!message) return;
    auto chat = interactor->chatWithUniqueID(message->chatID.value_or(""));
    // Held weakly, so a conversation that was closed and released in the meantime counts as none.
    auto earlier = presentedChatModuleInput.lock();
    // The open conversation is closed even when the tapped chat turns out to be unknown and
    // nothing replaces it.
    if (earlier) router->closePresentedChatModuleAnimated(earlier, false);
    if (!chat) return;
    // Animated only when no conversation was open. When one is replaced, both the closing and the
    // opening go without animation, so the change looks like a swap.
    router->showChatAnimatedCompletion(
        chat, !earlier,
        [weak = weak_from_this()](const std::shared_ptr<QVChatModuleInput>& conversation) {
            // Remembers the new conversation so that the next tap can close it; the weak reference
            // covers a presenter released before the completion runs.
            if (auto self = weak.lock()) self->presentedChatModuleInput = conversation;
        });
}

// Takes the view method to call as a member pointer, so the tab requests share one order: pop back
// to the tab bar, dismiss modal content, then select the tab. Selecting first would leave the tab
// hidden under the old screens.
void QVTabBarPresenter::switchToTab(void (QVTabBarViewInput::*show)()) {
    auto tabs = view.lock();
    if (!tabs) return;
    tabs->popToSelf();
    tabs->dismissModalContent();
    ((*tabs).*show)();
}

// Dismisses modal content, then runs the router step once the view reports the dismissal done.
// With nextTurn the second half waits for a later main-queue turn; without it, it starts before
// this method returns.
void QVTabBarPresenter::dismissThenRoute(bool nextTurn, RouterStep step) {
    auto tabs = view.lock();
    if (!tabs) return;
    tabs->dismissModalContent();
    // Holds the presenter strongly until the step has run, but looks the view up again, since it
    // may be gone a turn later. In that case the step is dropped.
    auto route = [self = shared_from_this(), step = std::move(step)] {
        auto current = self->view.lock();
        if (!current) return;
        // The step itself may run later still, so it is copied into the closure together with the
        // presenter.
        current->performAfterModalDismissal([self, step] { step(*self->router); });
    };
    if (nextTurn) {
        platform::DispatchQueue::main()->async(std::move(route));
    } else {
        route();
    }
}

void QVTabBarPresenter::didRequestAccountModule() {
    switchToTab(&QVTabBarViewInput::showAccountModule);
}

void QVTabBarPresenter::didRequestBookmarksModule() {
    switchToTab(&QVTabBarViewInput::showBookmarksModule);
}

void QVTabBarPresenter::didRequestFeedModule() {
    switchToTab(&QVTabBarViewInput::showFeedModule);
}

void QVTabBarPresenter::didRequestContactsModule() {
    switchToTab(&QVTabBarViewInput::showContactsModule);
}

void QVTabBarPresenter::didRequestNotificationsModule() {
    switchToTab(&QVTabBarViewInput::showNotificationsModule);
}

void QVTabBarPresenter::didRequestAccountEditWithUser(const std::shared_ptr<QVUser>& user) {
    switchToTab(&QVTabBarViewInput::showAccountModule);
    // The editor opens a turn later, after the switch to the account tab has been requested. The
    // closure keeps the presenter and the user alive until then.
    platform::DispatchQueue::main()->async(
        [self = shared_from_this(), user] { self->router->showAccountEditWithUser(user); });
}

void QVTabBarPresenter::didRequestAttachPhoneNumber() {
    dismissThenRoute(false, [](QVTabBarRouterInput& to) { to.showAttachPhoneNumber(); });
}

void QVTabBarPresenter::didRequestSearch() {
    dismissThenRoute(true, [](QVTabBarRouterInput& to) { to.presentSearch(); });
}

void QVTabBarPresenter::didRequestSNHWithUniqueID(const std::string& uniqueID) {
    // The identifier is captured by value because the step can run after the caller's string is
    // gone. Requests by unique identifier wait for the next turn; those by slug start in the
    // current one.
    dismissThenRoute(true, [uniqueID](auto& to) { to.presentSNHContentWithUniqueID(uniqueID); });
}

void QVTabBarPresenter::didRequestSNHWithSlug(const std::string& slug) {
    dismissThenRoute(false, [slug](auto& to) { to.presentSNHContentWithSlug(slug); });
}

void QVTabBarPresenter::didRequestJobWithUniqueID(const std::string& uniqueID) {
    dismissThenRoute(true, [uniqueID](auto& to) { to.presentJobContentWithUniqueID(uniqueID); });
}

void QVTabBarPresenter::didRequestJobWithSlug(const std::string& slug) {
    dismissThenRoute(false, [slug](auto& to) { to.presentJobContentWithSlug(slug); });
}

void QVTabBarPresenter::didRequestNewsWithUniqueID(const std::string& uniqueID) {
    dismissThenRoute(true, [uniqueID](auto& to) { to.presentNewsContentWithUniqueID(uniqueID); });
}

void QVTabBarPresenter::didRequestNewsWithSlug(const std::string& slug) {
    dismissThenRoute(false, [slug](auto& to) { to.presentNewsContentWithSlug(slug); });
}

void QVTabBarPresenter::didRequestProfileWithUniqueID(const std::string& uniqueID) {
    dismissThenRoute(true,
                     [uniqueID](auto& to) { to.presentProfileContentWithUniqueID(uniqueID); });
}

void QVTabBarPresenter::didRequestProfileWithSlug(const std::string& slug) {
    dismissThenRoute(false, [slug](auto& to) { to.presentProfileContentWithSlug(slug); });
}

void QVTabBarPresenter::didRequestEventWithUniqueID(const std::string& uniqueID) {
    dismissThenRoute(true, [uniqueID](auto& to) { to.presentEventContentWithUniqueID(uniqueID); });
}

void QVTabBarPresenter::didRequestEventWithSlug(const std::string& slug) {
    dismissThenRoute(false, [slug](auto& to) { to.presentEventContentWithSlug(slug); });
}

void QVTabBarPresenter::didRequestFirmWithUniqueID(const std::string& uniqueID) {
    dismissThenRoute(true, [uniqueID](auto& to) { to.presentFirmContentWithUniqueID(uniqueID); });
}

void QVTabBarPresenter::didRequestFirmWithSlug(const std::string& slug) {
    dismissThenRoute(false, [slug](auto& to) { to.presentFirmContentWithSlug(slug); });
}

void QVTabBarPresenter::didRequestSyndicateWithUniqueID(const std::string& uniqueID) {
    dismissThenRoute(true,
                     [uniqueID](auto& to) { to.presentSyndicateContentWithUniqueID(uniqueID); });
}

void QVTabBarPresenter::didRequestSyndicateWithSlug(const std::string& slug) {
    dismissThenRoute(false, [slug](auto& to) { to.presentSyndicateContentWithSlug(slug); });
}

void QVTabBarPresenter::didRequestRankingWithUniqueID(const std::string& uniqueID) {
    dismissThenRoute(true,
                     [uniqueID](auto& to) { to.presentRankingContentWithUniqueID(uniqueID); });
}

void QVTabBarPresenter::didRequestRankingWithSlug(const std::string& slug) {
    dismissThenRoute(false, [slug](auto& to) { to.presentRankingContentWithSlug(slug); });
}

void QVTabBarPresenter::didRequestChat(const std::shared_ptr<QVChat>& chat) {
    // Capturing the shared pointer keeps the chat alive until the step runs, which matters for a
    // chat built just for a push.
    dismissThenRoute(true, [chat](auto& to) { to.presentChat(chat); });
}

void QVTabBarPresenter::didRequestChatWithFeedObject(
    const std::shared_ptr<QVChat>& chat, const std::shared_ptr<QVFeedObject>& feedObject) {
    dismissThenRoute(
        true, [chat, feedObject](auto& to) { to.presentChatWithFeedObject(chat, feedObject); });
}

void QVTabBarPresenter::didRequestChatWithUserIDFeedObject(
    const std::string& userID, const std::shared_ptr<QVFeedObject>& feedObject) {
    // Follows the unique-identifier timing, while the slug version below starts in the current
    // turn. A null feed object is passed on unchanged.
    dismissThenRoute(true, [userID, feedObject](auto& to) {
        to.presentChatWithUserIDWithFeedObject(userID, feedObject);
    });
}

void QVTabBarPresenter::didRequestChatWithSlugFeedObject(
    const std::string& slug, const std::shared_ptr<QVFeedObject>& feedObject) {
    dismissThenRoute(false, [slug, feedObject](auto& to) {
        to.presentChatWithSlugWithFeedObject(slug, feedObject);
    });
}

void QVTabBarPresenter::didRequestDiscussWithFeedObject(
    const std::shared_ptr<QVFeedObject>& feedObject) {
    // Names no chat: the router gets only the item, which is null if the link did not describe
    // one.
    dismissThenRoute(false, [feedObject](auto& to) { to.showChatsWithFeedObject(feedObject); });
}
