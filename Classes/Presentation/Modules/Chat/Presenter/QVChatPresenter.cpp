/*
 * Runs the conversation screen. A configure method first records in the state what to open, and
 * the view's ready event then either uses the given chat or looks one up; both ways end in
 * didFetchChat, which binds the storage, loads history and starts listening. From then on the
 * storage's reports come in through the interactor and are turned into view updates, with repeated
 * messages filtered out. The state holds the chat, the unsent text and card, and the flags
 * viewLoaded and connected, which let steps that arrive in either order complete each other. The
 * view is held weakly and locked before use.
 */
#include "Classes/Presentation/Modules/Chat/Presenter/QVChatPresenter.h"

#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageRecepient.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageSender.h"
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"
#include "Classes/BusinessLogic/Models/Messenger/QVMessengerConfiguration.h"
#include "Classes/BusinessLogic/Models/States/Chat/QVChatState.h"
#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Classes/Presentation/Modules/Chat/Interactor/QVChatInteractorInput.h"
#include "Classes/Presentation/Modules/Chat/Router/QVChatRouterInput.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewInput.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/Foundation/Timer.h"

#include <any>
#include <set>

namespace {

// A slug, user ID, text or message ID that is present but empty is treated as missing.
bool hasText(const std::optional<std::string>& text) {
    return text && !text->empty();
}

} // namespace

// Listening stops before the delegate is unregistered. This is the place for deconfigure, because
// the interactor is still owned by a shared pointer here, which it no longer is in its own
// destructor.
QVChatPresenter::~QVChatPresenter() {
    stopTypingTimer();
    // The interactor is injected after construction, so a presenter that was never fully wired may
    // lack it.
    if (interactor) {
        interactor->stopListeningForChatEvents();
        interactor->stopListeningForPresence();
        interactor->deconfigure();
    }
}

// Only fills the state and does not touch the view. The chat is taken up when the view reports
// ready.
void QVChatPresenter::configureModuleWithChatModally(const std::shared_ptr<QVChat>& chat,
                                                     bool modally) {
    state->chat = chat;
    state->openedModally = modally;
}

void QVChatPresenter::configureModuleWithChatTextContentModally(
    const std::shared_ptr<QVChat>& chat, const std::optional<std::string>& text,
    const std::shared_ptr<QVBaseObject>& content, bool modally) {
    configureModuleWithChatModally(chat, modally);
    // With nothing to send, the text and card are left unset, which later makes didFetchChat ask
    // for the stored draft.
    if (!text && !content) return;
    state->messageContentObject = content ? content->compactObject() : nullptr;
    state->messageText = text;
}

// The card goes into the state before it is fetched, because the answer may come inside that call
// and didFetchMessageContentObject accepts it only if its ID matches the card held there.
void QVChatPresenter::configureModuleWithChatFeedObjectModallyNeedReloadChat(
    const std::shared_ptr<QVChat>& chat, const std::shared_ptr<QVFeedObject>& feedObject,
    bool modally, bool needReloadChat) {
    configureModuleWithChatModally(chat, modally);
    state->messageContentObject = feedObject;
    state->messageText.reset();
    // Has to come before the reload below, which does nothing while no storage is bound.
    interactor->configureForChat(chat);
    interactor->fetchMessageContentObject(feedObject);
    if (needReloadChat) interactor->updateChatForUpdateUnreadMessagesCount();
}

// There is no chat yet, so no storage is bound either; only the card can be fetched now. The slug
// waits in the state until the view is ready.
void QVChatPresenter::configureModuleWithSlugFeedObjectModally(
    const std::string& slug, const std::shared_ptr<QVFeedObject>& feedObject, bool modally) {
    state->slug = slug;
    state->messageContentObject = feedObject;
    state->messageText.reset();
    state->openedModally = modally;
    interactor->fetchMessageContentObject(feedObject);
}

// Works like the slug variant. If the state also holds a slug, lookUpChat prefers the slug.
void QVChatPresenter::configureModuleWithUserIDFeedObjectModally(
    const std::string& userID, const std::shared_ptr<QVFeedObject>& feedObject, bool modally) {
    state->userID = userID;
    state->messageContentObject = feedObject;
    state->openedModally = modally;
    interactor->fetchMessageContentObject(feedObject);
}

// Unlike didTriggerCancelEvent, closing from outside does not refresh the chats.
void QVChatPresenter::closeWithAnimation() {
    if (auto screen = view.lock()) screen->endEditing();
    router->closeChatAnimated(true);
}

void QVChatPresenter::closeWithoutAnimation() {
    if (auto screen = view.lock()) screen->endEditing();
    router->closeChatAnimated(false);
}

// Starts the screen once the view exists. A chat in the state is shown straight away; otherwise
// the loading display stays until the lookup ends in didFetchChat or didFailToFetchChatWithError.
void QVChatPresenter::didTriggerViewReadyEvent() {
    auto screen = view.lock();
    if (!screen) return;
    screen->setupInitialState();
    if (state->openedModally && screen->isRootView()) screen->showCloseButton();
    // Both paths below need it for the navigation bar, so it is asked for first. The answer may
    // come before or after the view appears, and both cases are handled.
    interactor->fetchMessengerConfiguration();
    if (const auto& chat = state->chat) {
        // Must precede addMessageToCache, which is ignored without a bound storage.
        interactor->configureForChat(chat);
        if (const auto& last = chat->lastMessage) {
            // The member's own last message is outbound, whoever else is in the chat.
            const std::string me = interactor->currentUserID();
            // Signed out, the user ID is empty and the message counts as someone else's, even if
            // its sender has an empty ID too.
            const bool own = !me.empty() && last->sender && last->sender->uniqueID == me;
            const bool group = last->recepient && last->recepient->isGroupChat;
            // Someone else's message is GroupInbound when its recipient is a group chat and
            // Inbound when there is no recipient or it is not a group.
            last->messageType = own     ? QVChatMessageTypeOutbound
                                : group ? QVChatMessageTypeGroupInbound
                                        : QVChatMessageTypeInbound;
            last->messageStatus = QVChatMessageStatusSent;
            interactor->addMessageToCache(last);
        }
        // Goes on as if the chat had just been fetched, so both ways of opening share the same
        // steps.
        didFetchChat(chat);
        return;
    }
    screen->showLoading();
    if (hasText(state->slug) || hasText(state->userID)) return lookUpChat();
    // Nothing names a chat: say so rather than spin for ever.
    screen->finishLoading();
    screen->showInfoAlertWithTitleMessage(QVLocalizedString("Chat"),
                                          QVLocalizedString("This chat could not be found."));
}

// Reads what to look for from the state, so the retry after an error can simply call it again. A
// slug wins over a user ID when both are present.
void QVChatPresenter::lookUpChat() {
    if (hasText(state->slug))
        interactor->fetchChatWithSlug(*state->slug);
    else if (hasText(state->userID))
        interactor->fetchChatWithUserID(*state->userID);
}

// Meeting point of all ways to open a chat. It can run before or after the view has appeared: the
// steps that need a visible view are done here only if viewLoaded is set, and otherwise by
// didTriggerViewWillAppearEvent.
void QVChatPresenter::didFetchChat(const std::shared_ptr<QVChat>& chat) {
    auto screen = view.lock();
    state->chat = chat;
    // Changes nothing if a storage was bound earlier; after a lookup this is the first binding.
    interactor->configureForChat(chat);
    // The stored draft is wanted only when the opener brought neither text nor card, because the
    // draft's answer overwrites both.
    if (!hasText(state->messageText) && !state->messageContentObject) interactor->fetchChatInput();
    if (screen) {
        screen->setMessageText(state->messageText);
        showMessageContent();
        screen->triggerReverseInfiniteScrollInitially(true);
        // Comes after the trigger, so the first load is under way while further scrolling is
        // blocked. didFetchPreviousMessagesWithCount turns the control on again when messages
        // arrive.
        screen->disableReverseInfiniteScrolling();
    }
    interactor->listenForChatEvents();
    interactor->listenForPresenceUsers();
    // This method may run more than once, and a second observer would trigger each reload twice.
    if (!reachabilityObserver_) {
        reachabilityObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
            QVReachabilityChangedNotification, nullptr,
            [weak = weak_from_this()](const platform::Notification& notification) {
                // The pointer form of any_cast gives null for a value of another type instead of
                // throwing, and that counts as unreachable.
                const auto* reachable = std::any_cast<bool>(&notification.object);
                const bool isReachable = reachable && *reachable;
                // Posted from the thread that saw the change.
                platform::DispatchQueue::main()->async([weak, isReachable] {
                    auto self = weak.lock();
                    if (!self) return;
                    // Losing the network clears connected, and only a history answer sets it
                    // again. When the network returns, the first page is asked for, the subtitle
                    // goes from "No internet" to "Connecting...", and it shows the online status
                    // once the page has arrived.
                    if (!isReachable) self->state->connected = false;
                    if (!self->state->connected && isReachable)
                        if (auto target = self->view.lock())
                            target->triggerReverseInfiniteScrollInitially(true);
                    self->updateStatus();
                });
            });
    }
    interactor->fetchTypingEventTimeInterval();
    // The view appeared before there was a chat, so its title, status and navigation are filled in
    // now.
    if (state->viewLoaded && screen) {
        screen->setChatTitle(chat->displayName);
        updateStatus();
        interactor->chatWithUniqueIDBecomeActiveModally(chat->uniqueID.value_or(""),
                                                        state->openedModally);
        setupNavigation();
        screen->startEditing();
    }
    if (screen) screen->finishLoading();
}

// The add button of a one-to-one chat shows only while group chats are switched on.
void QVChatPresenter::didFetchMessengerConfiguration(
    const std::shared_ptr<QVMessengerConfiguration>& configuration) {
    // Before the view has appeared it is only stored; didTriggerViewWillAppearEvent sets up the
    // navigation then.
    state->messengerConfiguration = configuration;
    if (state->viewLoaded) setupNavigation();
}

void QVChatPresenter::didFailToFetchChatWithError(const QVError& error) {
    auto screen = view.lock();
    if (!screen) return;
    screen->finishLoading();
    // The retry block may outlive the screen, so it holds the presenter weakly. It shows the
    // loading display again, and lookUpChat repeats the search with the same slug or user ID.
    screen->showConnectionErrorWithRetryBlock(error, [weak = weak_from_this()] {
        auto self = weak.lock();
        if (!self) return;
        if (auto target = self->view.lock()) target->showLoading();
        self->lookUpChat();
    });
}

// The view's answer decides whether the card is kept, so what the bar shows and what is sent
// agree. Without a view the card stays in the state untouched.
void QVChatPresenter::showMessageContent() {
    auto screen = view.lock();
    if (!screen) return;
    // Only a card the bar can show goes out with the message.
    if (!screen->setMessageContent(state->messageContentObject))
        state->messageContentObject.reset();
}

void QVChatPresenter::didTriggerViewWillAppearEvent() {
    // Set before the test for a chat, so a chat that is still being looked up finds the flag and
    // finishes this work in didFetchChat.
    state->viewLoaded = true;
    auto screen = view.lock();
    if (!state->chat || !screen) return;
    screen->setChatTitle(state->chat->displayName);
    updateStatus();
    screen->setMessageText(state->messageText);
    showMessageContent();
    interactor->chatWithUniqueIDBecomeActiveModally(state->chat->uniqueID.value_or(""),
                                                    state->openedModally);
    setupNavigation();
}

void QVChatPresenter::didTriggerViewDidAppearEvent() {
    if (state->chat)
        if (auto screen = view.lock()) screen->startEditing();
}

// Ends what chatWithUniqueIDBecomeActiveModally began and passes the same modal flag.
void QVChatPresenter::didTriggerViewWillDisappearEvent() {
    interactor->chatClosedModally(state->openedModally);
}

// Without a chat the one-to-one layout is used. A configuration that has not arrived hides the add
// button, just as one with groups disabled does.
void QVChatPresenter::setupNavigation() {
    auto screen = view.lock();
    if (!screen) return;
    if (state->chat && state->chat->isGroupChat)
        screen->setupGroupChatNavigation();
    else
        screen->setupTetATetChatNavigationWithHiddenAddButton(
            !state->messengerConfiguration || !state->messengerConfiguration->isGroupEnabled);
}

void QVChatPresenter::didTriggerReverseInfiniteScrollEventInitially(bool initially) {
    interactor->fetchPreviousMessagesInitially(initially);
}

void QVChatPresenter::didTriggerContentSearchEvent() {
    router->openSearchWithOutput(
        std::static_pointer_cast<QVSearchMainModuleOutput>(shared_from_this()));
}

// The text stays: it is stored again as the draft, now without a card.
void QVChatPresenter::didTriggerRemoveMessageContentEvent() {
    state->messageContentObject.reset();
    interactor->storeChatInputWithTextAndObject(state->messageText, nullptr);
}

void QVChatPresenter::didTriggerCancelEvent() {
    // Starts a fresh fetch of the chats as the user leaves; closing does not wait for it.
    interactor->fetchChats();
    if (auto screen = view.lock()) screen->endEditing();
    router->closeChatAnimated(true);
}

// A group has no single profile to open, so its title does nothing. For one person, an object
// holding just the profile ID is enough for the router.
void QVChatPresenter::didTriggerChatTitleEvent() {
    if (!state->chat || state->chat->isGroupChat) return;
    if (auto screen = view.lock()) screen->endEditing();
    auto people = std::make_shared<QVFeedPeople>();
    people->uniqueID = state->chat->recepientProfileID;
    router->showPeople(people);
}

void QVChatPresenter::didTriggerGroupChatSettingsEvent() {
    router->showSettingsModuleForChat(state->chat);
}

// Passes on the person of this chat as already selected, or none when no chat is loaded.
void QVChatPresenter::didTriggerNewGroupChatEvent() {
    router->openChatsUsersWithSelectedUserIDOutput(
        state->chat ? state->chat->recepientProfileID : std::nullopt,
        std::static_pointer_cast<QVChatsUsersModuleOutput>(shared_from_this()));
}

// Selecting people changes nothing here; this screen acts only once a group chat has been created.
void QVChatPresenter::didSelectChatUsersWithIDs(const std::vector<std::string>&) {}

void QVChatPresenter::didCreateGroupChat(const std::shared_ptr<QVChat>& chat) {
    router->openChat(chat);
}

void QVChatPresenter::didSelectContent(const std::shared_ptr<QVChatMessage>& message) {
    if (auto screen = view.lock()) screen->endEditing();
    if (message && message->feedObject) router->showFeedObject(message->feedObject);
}

void QVChatPresenter::didSelectProfile(const std::shared_ptr<QVChatMessage>& message) {
    if (auto screen = view.lock()) screen->endEditing();
    auto people = std::make_shared<QVFeedPeople>();
    if (message && message->sender) people->uniqueID = message->sender->uniqueID;
    router->showPeople(people);
}

void QVChatPresenter::didSelectMessage(const std::shared_ptr<QVChatMessage>& message) {
    // Resending removes the message's row, which may own the caller's copy.
    const auto selected = message;
    if (selected && selected->messageStatus == QVChatMessageStatusError)
        interactor->reSendMessage(selected);
    else if (auto screen = view.lock())
        screen->endEditing();
}

// An empty text is sent as no text, so a card can go out alone. The state is not cleared here but
// in didStartSendingMessage, so the input is kept if sending never starts.
void QVChatPresenter::didRequestSendText(const std::string& text) {
    const std::optional<std::string> message =
        text.empty() ? std::nullopt : std::optional<std::string>(text);
    // Nothing at all is no message.
    if (!message && !state->messageContentObject) return;
    interactor->sendMessageWithTextAndObject(message, state->messageContentObject);
}

void QVChatPresenter::didChangeText(const std::string& text) {
    // The state decides whether another typing event is due and is told after one is sent.
    // Emptying the field does not count as typing.
    if (state->canSendTypingEvent() && !text.empty()) {
        interactor->sendTypingEvent();
        state->didSendTypingEvent();
    }
    state->messageText = text;
    // Stores the draft on each change, with the card, so that a later opening of the chat can
    // restore both.
    interactor->storeChatInputWithTextAndObject(state->messageText, state->messageContentObject);
}

// True only if the signed-in user is among the members. Without a chat, a member list or a user ID
// the answer is false.
bool QVChatPresenter::canShowSettingsButtonForGroupChat() {
    if (!state->chat || !state->chat->members) return false;
    const std::string me = interactor->currentUserID();
    for (const auto& member : *state->chat->members)
        if (member && !me.empty() && member->uniqueID == me) return true;
    return false;
}

void QVChatPresenter::didFetchMessageContentObject(const std::shared_ptr<QVFeedObject>& object) {
    // An answer for a card that has since been replaced or removed is ignored. If the user picks B
    // while A is still loading, A's answer has another ID and B stays.
    if (!object || !state->messageContentObject ||
        object->uniqueID != state->messageContentObject->uniqueID)
        return;
    state->messageContentObject = object;
    // Before the view has appeared the bar may not exist yet; it takes the card from the state
    // when the chat loads and on every appearance.
    if (state->chat && state->viewLoaded) showMessageContent();
}

// Names who is typing, never the member himself, whose own typing the server echoes back.
void QVChatPresenter::typingStatusUpdated() {
    auto screen = view.lock();
    if (!screen || !state->chat) return;
    const std::string me = interactor->currentUserID();
    std::vector<std::string> names;
    for (const auto& member :
         state->chat->members.value_or(std::vector<std::shared_ptr<QVChatMember>>{})) {
        // With an empty user ID nobody can be recognised as the user, so all typing members are
        // named.
        if (!member || !member->isTyping || (!me.empty() && member->uniqueID == me)) continue;
        names.push_back(member->name.value_or(""));
    }
    // The old notice is not removed here; the timer does that.
    if (names.empty()) return;
    std::string name;
    // In a one-to-one chat the chat's own title serves as the name, and the list is cut to one
    // entry so that the singular wording is chosen below.
    if (!state->chat->isGroupChat) {
        name = state->chat->displayName.value_or("");
        names.resize(1);
    } else {
        // Joins the names with commas: A and B give "A, B are typing...", while A alone gives "A
        // is typing...".
        for (size_t index = 0; index < names.size(); ++index)
            name += (index ? ", " : "") + names[index];
    }
    const char* format = names.size() > 1 ? "%@ are typing..." : "%@ is typing...";
    screen->appendTypingNotice(
        platform::leftToRightSentence(platform::stringWithFormat(format, name)));
    // Each new report restarts the wait, so the notice goes away only after a full interval
    // without another one.
    stopTypingTimer();
    timer_ = platform::Timer::scheduledTimer(
        state->typingEventInterval, false, [weak = weak_from_this()](platform::Timer&) {
            auto self = weak.lock();
            if (!self) return;
            self->timer_.reset();
            if (auto target = self->view.lock()) target->removeTypingNotice();
            // The flags are cleared with the notice; otherwise the next report would name people
            // who stopped typing long ago.
            if (self->state->chat && self->state->chat->members)
                for (const auto& member : *self->state->chat->members)
                    if (member) member->isTyping = false;
        });
}

// Does nothing when no timer is running, so it can be called at any time, including from the
// destructor.
void QVChatPresenter::stopTypingTimer() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

void QVChatPresenter::titleUpdated() {
    if (auto screen = view.lock(); screen && state->chat)
        screen->setChatTitle(state->chat->displayName);
}

void QVChatPresenter::statusUpdated() {
    updateStatus();
    if (state->chat && state->chat->isGroupChat)
        if (auto screen = view.lock()) screen->setupGroupChatNavigation();
}

// Drops repeated messages by ID, keeps the first and preserves the order: m1, a notice, m1, m2
// becomes m1, the notice, m2. Objects that are not messages and messages without an ID are all
// kept. The set starts empty on each call, so only repeats within one list are found.
QVChatPresenter::Objects QVChatPresenter::filteredObjects(const Objects& objects) {
    std::set<std::string> seen;
    Objects kept;
    for (const auto& object : objects) {
        auto message = std::dynamic_pointer_cast<QVChatMessage>(object);
        // The insert reports false for an ID already in the set, which marks the repeat.
        if (message && hasText(message->uniqueID) && !seen.insert(*message->uniqueID).second)
            continue;
        kept.push_back(object);
    }
    return kept;
}

void QVChatPresenter::displayObjects(const Objects& objects) {
    if (state->chat) state->chat->lastMessage.reset();
    if (auto screen = view.lock()) screen->displayObjects(filteredObjects(objects));
}

void QVChatPresenter::updateObjects(const Objects& objects) {
    if (auto screen = view.lock()) screen->updateObjects(filteredObjects(objects));
}

void QVChatPresenter::appendObjects(const Objects& objects) {
    if (auto screen = view.lock()) screen->appendObjects(filteredObjects(objects));
}

void QVChatPresenter::prependObjects(const Objects& objects) {
    if (auto screen = view.lock()) screen->prependObjects(filteredObjects(objects));
}

// A count above 0 means there may be older messages, so the control is switched on; otherwise the
// start of the chat is reached, and the notice and the control go.
void QVChatPresenter::didFetchPreviousMessagesWithCount(int64_t count) {
    auto screen = view.lock();
    if (screen) {
        if (count > 0) {
            screen->enableReverseInfiniteScrolling();
        } else {
            screen->removeTopSystemNotice();
            screen->disableReverseInfiniteScrolling();
        }
        screen->endReverseInfiniteScrollAnimation();
    }
    // A history answer is the proof of a working connection, even an empty one or one that arrives
    // without a view.
    state->connected = true;
    updateStatus();
}

// The top control stays on, so scrolling up asks again.
void QVChatPresenter::didFailToFetchPreviousMessagesWithError(const QVError&) {
    auto screen = view.lock();
    if (!screen) return;
    // Leaves connected as it was, so after a network loss the subtitle keeps saying
    // "Connecting..." until a page arrives.
    screen->prependSystemNotice(QVLocalizedString("Couldn’t load chat history. Try again."));
    screen->enableReverseInfiniteScrolling();
    screen->endReverseInfiniteScrollAnimation();
}

// Cached messages stop the animation but do not set connected, since they say nothing about the
// server.
void QVChatPresenter::didFetchCachedMessages() {
    if (auto screen = view.lock()) screen->endReverseInfiniteScrollAnimation();
}

// The input is cleared in the state and in the stored draft before the view is looked at, so a
// sent message does not come back as a draft even if the screen is gone.
void QVChatPresenter::didStartSendingMessage(const std::shared_ptr<QVChatMessage>& message) {
    state->messageText.reset();
    state->messageContentObject.reset();
    interactor->storeChatInputWithTextAndObject(std::nullopt, nullptr);
    auto screen = view.lock();
    if (!screen) return;
    screen->setMessageText("");
    screen->setMessageContent(nullptr);
    appendObjects({message});
    screen->scrollToBottomAnimated(true);
}

// Removing and appending moves the message from its old place to the bottom of the chat.
void QVChatPresenter::didStartResendingMessage(const std::shared_ptr<QVChatMessage>& message) {
    auto screen = view.lock();
    if (!screen) return;
    // The parameter is only a reference, perhaps into the row about to be removed; the copy keeps
    // the message alive for the append.
    const auto resent = message;
    screen->removeObjects({resent});
    appendObjects({resent});
    screen->scrollToBottomAnimated(true);
}

// Refreshes the message's existing row. The text is not put back into the input; tapping a message
// with the error status sends it again.
void QVChatPresenter::didFailToSendMessageWithError(const std::shared_ptr<QVChatMessage>& message,
                                                    const QVError&) {
    updateObjects({message});
}

// Replaces both text and card, including with nothing when no draft is stored. didFetchChat asks
// for the draft only when neither was given.
void QVChatPresenter::didFetchChatInputTextAndObject(const std::optional<std::string>& text,
                                                     const std::shared_ptr<QVFeedObject>& object) {
    state->messageContentObject = object;
    state->messageText = text;
    if (auto screen = view.lock()) {
        screen->setMessageText(text);
        showMessageContent();
    }
}

// A server without a usable interval keeps the default, so typing never floods the chat.
void QVChatPresenter::didFetchTypingEventInterval(double interval) {
    if (interval > 0) state->typingEventInterval = interval;
}

void QVChatPresenter::didSelectContentObject(const std::shared_ptr<QVBaseObject>& content) {
    state->messageContentObject = content ? content->compactObject() : nullptr;
    // Runs before the draft is stored, because it drops a card that the bar cannot show, and such
    // a card should not be saved.
    showMessageContent();
    interactor->storeChatInputWithTextAndObject(state->messageText, state->messageContentObject);
}

// Derives one status, the most basic obstacle first: 1 without network, 2 while no history answer
// has come, then 4 if the chat is online and 3 if not. A chat that was online thus shows 1 as soon
// as the network is lost.
void QVChatPresenter::updateStatus() {
    if (!QVReachability::reachable())
        state->status = 1;
    else if (!state->connected)
        state->status = 2;
    else
        state->status = state->chat && state->chat->isOnline ? 4 : 3;
    updateSubTitle();
}

void QVChatPresenter::updateSubTitle() {
    auto screen = view.lock();
    if (!screen) return;
    const bool group = state->chat && state->chat->isGroupChat;
    std::string subtitle;
    switch (state->status) {
    case 1:
        subtitle = QVLocalizedString("No internet");
        break;
    case 2:
        subtitle = QVLocalizedString("Connecting...");
        break;
    case 3:
    // A group shows its member count for both values, for example "5 members", and counts 0 while
    // the list is absent. Only a one-to-one chat tells 3 from 4, as "Offline" and "Online".
    case 4:
        if (group)
            subtitle = platform::stringWithFormat(
                QVLocalizedString("%ld members"),
                int64_t(state->chat->members ? state->chat->members->size() : 0));
        else
            subtitle = QVLocalizedString(state->status == 4 ? "Online" : "Offline");
        break;
    // Any other status leaves the subtitle empty, which also clears an earlier one.
    default:
        break;
    }
    screen->setSubtitle(subtitle);
}
