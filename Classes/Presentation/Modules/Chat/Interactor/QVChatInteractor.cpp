/*
 * Links the conversation's presenter to the services. Requests go down to a service, and answers
 * come back through a weak output, so one that arrives after the presenter has gone is dropped.
 * Most requests go to a single message storage, which configureForChat binds and registers with;
 * until then they do nothing. Interactors that show the same chat can share a storage, so two
 * counters common to all of them decide when it really starts and stops listening. The delegate
 * methods at the end pass the storage's reports on to the output.
 */
#include "Classes/Presentation/Modules/Chat/Interactor/QVChatInteractor.h"

#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Messenger/QVMessengerConfiguration.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/ApplicationStateListener/QVApplicationStateListenerService.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageService.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceFactory.h"
#include "Classes/BusinessLogic/Services/ChatStorage/QVChatStorageService.h"
#include "Classes/BusinessLogic/Services/DeeplinkData/QVDeeplinkDataService.h"
#include "Classes/BusinessLogic/Services/FeedContent/QVFeedContentService.h"
#include "Classes/BusinessLogic/Services/MessengerConfigurationStorage/QVMessengerConfigurationStorage.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/Core/Categories/NSError+ApplicationErrors.h"
#include "Classes/Presentation/Modules/Chat/Interactor/QVChatInteractorOutput.h"
#include "Platform/Foundation/LocalizedString.h"

#include <map>

namespace {

// How many screens keep each shared storage listening; the storage stops with the last.
std::map<const QVChatMessagesStorageService*, int>& chatEventListeners() {
    // Created on first use and shared by all interactors, without a lock. The raw pointer is only
    // a key: an interactor that is counted in holds the storage by shared pointer until it has
    // counted itself out.
    static std::map<const QVChatMessagesStorageService*, int> listeners;
    return listeners;
}

// Kept apart from the event counts, because chat events and presence are started and stopped
// separately.
std::map<const QVChatMessagesStorageService*, int>& chatPresenceListeners() {
    static std::map<const QVChatMessagesStorageService*, int> listeners;
    return listeners;
}

// Counts one listener in; true when it is the first.
bool chatListenerJoins(std::map<const QVChatMessagesStorageService*, int>& listeners,
                       const QVChatMessagesStorageService* storage) {
    // A storage not yet in the map is inserted with 0, so the first screen gets 1 and true, and a
    // second gets 2 and false.
    return ++listeners[storage] == 1;
}

// Counts one listener out; true when it was the last.
bool chatListenerLeaves(std::map<const QVChatMessagesStorageService*, int>& listeners,
                        const QVChatMessagesStorageService* storage) {
    auto found = listeners.find(storage);
    // A storage nobody counted in yields false, so it gets no stop call.
    if (found == listeners.end()) return false;
    // With two screens, the first to leave takes 2 to 1 and gets false; the second takes 1 to 0
    // and goes on to the erase.
    if (--found->second > 0) return false;
    // Removing the entry keeps dead addresses out of the map, so a later storage at the same
    // address starts from 0.
    listeners.erase(found);
    return true;
}

// Absent and empty text count alike as missing.
bool isFilled(const std::optional<std::string>& text) {
    return text && !text->empty();
}

} // namespace

// Gives up this screen's share in both counters. The flags make the calls harmless if the
// presenter has already stopped listening. The delegate is not unregistered here, because
// deconfigure uses shared_from_this, which throws once the last owner is gone.
QVChatInteractor::~QVChatInteractor() {
    stopListeningForChatEvents();
    stopListeningForPresence();
}

// Answers with exactly one of didFetchChat and didFailToFetchChatWithError per completion. The
// lambda holds the interactor weakly, so a slow lookup does not prolong the screen's life. Without
// a storage service no answer comes.
void QVChatInteractor::fetchChatWithUserID(const std::string& userID) {
    if (!chatStorageService) return;
    chatStorageService->createChatWithUserIDCompletion(
        userID,
        [weak = weak_from_this()](std::shared_ptr<QVChat> chat, std::optional<QVError> error) {
            auto self = weak.lock();
            auto target = self ? self->output.lock() : nullptr;
            if (!target) return;
            // No error but no chat either is also a failure, reported with code 0 and a readable
            // text, so the output never gets a null chat from here.
            if (error || !chat)
                target->didFailToFetchChatWithError(
                    error ? *error
                          : ApplicationErrors::errorWithCodeAndMessage(
                                0, QVLocalizedString("Chat not found")));
            else
                target->didFetchChat(chat);
        });
}

// Only a chat counts as the answer: any other object behind a slug fails the lookup.
void QVChatInteractor::fetchChatWithSlug(const std::string& slug) {
    if (!deeplinkDataService) return;
    deeplinkDataService->fetchObjectForSlugCompletion(
        slug, [weak = weak_from_this()](std::shared_ptr<QVBaseObject> object,
                                        std::optional<QVError> error) {
            auto self = weak.lock();
            auto target = self ? self->output.lock() : nullptr;
            if (!target) return;
            // Yields null for a missing object as well as for one of another type, so both end in
            // the same "Chat not found" failure. An error from the service takes precedence over
            // that.
            auto chat = std::dynamic_pointer_cast<QVChat>(object);
            if (error)
                target->didFailToFetchChatWithError(*error);
            else if (!chat)
                target->didFailToFetchChatWithError(ApplicationErrors::errorWithCodeAndMessage(
                    0, QVLocalizedString("Chat not found")));
            else
                target->didFetchChat(chat);
        });
}

// The presenter calls this from several places, such as when the view is ready and again in
// didFetchChat. The first successful call wins; the early return keeps the delegate from being
// registered twice and the storage from being swapped while it is counted as listening.
void QVChatInteractor::configureForChat(const std::shared_ptr<QVChat>& chat) {
    if (chatMessagesStorageService || !chat || !chatMessagesStorageServiceFactory) return;
    chatMessagesStorageService =
        chatMessagesStorageServiceFactory->chatMessagesStorageServiceForChat(chat);
    // If the factory gives no storage the field stays null, and a later call tries again.
    // Registration uses shared_from_this, so the interactor must already be owned by a shared
    // pointer.
    if (chatMessagesStorageService)
        chatMessagesStorageService->registerDelegate(
            std::static_pointer_cast<QVChatMessagesStorageServiceDelegate>(shared_from_this()));
}

// Only ends the delegate registration. The storage stays bound, so a later configureForChat
// returns early and does not register again. It must be called while a shared pointer still owns
// the interactor, which is why the presenter's destructor does it.
void QVChatInteractor::deconfigure() {
    if (chatMessagesStorageService)
        chatMessagesStorageService->unregisterDelegate(
            std::static_pointer_cast<QVChatMessagesStorageServiceDelegate>(shared_from_this()));
}

void QVChatInteractor::fetchPreviousMessagesInitially(bool initially) {
    if (chatMessagesStorageService)
        chatMessagesStorageService->fetchPreviousMessagesInitially(initially);
}

// The empty completion means that nothing about this fetch reaches the output.
void QVChatInteractor::fetchChats() {
    if (chatStorageService) chatStorageService->fetchInitialContentChunkWithCompletion({});
}

// The flag lets this screen count once however often it is called, and the counter lets the
// storage start once however many screens join. With two screens on one chat, only the first call
// reaches the storage.
void QVChatInteractor::listenForChatEvents() {
    if (!chatMessagesStorageService || listeningForChatEvents_) return;
    listeningForChatEvents_ = true;
    if (chatListenerJoins(chatEventListeners(), chatMessagesStorageService.get()))
        chatMessagesStorageService->listenForChatEvents();
}

// Clearing the flag makes a second call do nothing, so the stop from the presenter and the one
// from the destructor together take off a single share.
void QVChatInteractor::stopListeningForChatEvents() {
    if (!chatMessagesStorageService || !listeningForChatEvents_) return;
    listeningForChatEvents_ = false;
    if (chatListenerLeaves(chatEventListeners(), chatMessagesStorageService.get()))
        chatMessagesStorageService->stopListeningForChatEvents();
}

// Works like listenForChatEvents, with its own flag and counter.
void QVChatInteractor::listenForPresenceUsers() {
    if (!chatMessagesStorageService || listeningForPresence_) return;
    listeningForPresence_ = true;
    if (chatListenerJoins(chatPresenceListeners(), chatMessagesStorageService.get()))
        chatMessagesStorageService->listenForPresenceChatMembers();
}

// A screen that never started listening has no share to give back, so the flag is tested before
// the counter is touched.
void QVChatInteractor::stopListeningForPresence() {
    if (!chatMessagesStorageService || !listeningForPresence_) return;
    listeningForPresence_ = false;
    if (chatListenerLeaves(chatPresenceListeners(), chatMessagesStorageService.get()))
        chatMessagesStorageService->stopListeningForPresence();
}

void QVChatInteractor::sendMessageWithTextAndObject(const std::optional<std::string>& text,
                                                    const std::shared_ptr<QVFeedObject>& object) {
    if (chatMessagesStorageService)
        chatMessagesStorageService->sendMessageWithTextAndObject(text, object);
}

void QVChatInteractor::reSendMessage(const std::shared_ptr<QVChatMessage>& message) {
    if (chatMessagesStorageService) chatMessagesStorageService->reSendMessage(message);
}

void QVChatInteractor::storeChatInputWithTextAndObject(
    const std::optional<std::string>& text, const std::shared_ptr<QVFeedObject>& object) {
    if (chatMessagesStorageService)
        chatMessagesStorageService->storeChatInputWithTextAndObject(text, object);
}

void QVChatInteractor::fetchChatInput() {
    if (chatMessagesStorageService) chatMessagesStorageService->fetchChatInput();
}

void QVChatInteractor::sendTypingEvent() {
    if (chatMessagesStorageService) chatMessagesStorageService->sendTypingEvent();
}

void QVChatInteractor::fetchTypingEventTimeInterval() {
    if (chatMessagesStorageService) chatMessagesStorageService->fetchTypingEventTimeInterval();
}

// The error is dropped and the configuration passed on even when it is null; the presenter treats
// null like group chats being switched off.
void QVChatInteractor::fetchMessengerConfiguration() {
    if (!messengerConfigurationStorage) return;
    messengerConfigurationStorage->fetchConfigurationWithCompletion(
        [weak = weak_from_this()](std::shared_ptr<QVMessengerConfiguration> configuration,
                                  std::optional<QVError>) {
            auto self = weak.lock();
            auto out = self ? self->output.lock() : nullptr;
            if (out) out->didFetchMessengerConfiguration(configuration);
        });
}

void QVChatInteractor::chatWithUniqueIDBecomeActiveModally(const std::string& uniqueID,
                                                           bool modally) {
    if (applicationStateListener)
        applicationStateListener->applicationOpenedChatWithUniqueIDModally(uniqueID, modally);
}

void QVChatInteractor::chatClosedModally(bool modally) {
    if (applicationStateListener)
        applicationStateListener->applicationClosedActiveChatModal(modally);
}

// A missing storage, session, user or ID all give an empty string. Callers have to test for that
// before comparing, as the presenter does, so that a blank ID matches no member.
std::string QVChatInteractor::currentUserID() {
    const auto session = sessionStorage ? sessionStorage->session() : nullptr;
    if (!session || !session->user) return {};
    return session->user->uniqueID.value_or("");
}

// A card whose title, additional info and description are all filled is answered at once, inside
// this call. If one of them is missing or empty, say the description, the full object is loaded
// and its compact form becomes the answer. Callers must therefore store the card in their state
// before they call.
void QVChatInteractor::fetchMessageContentObject(const std::shared_ptr<QVFeedObject>& feedObject) {
    if (!feedObject) return;
    if (isFilled(feedObject->title) && isFilled(feedObject->additionalInfo) &&
        isFilled(feedObject->objectDescription)) {
        if (auto target = output.lock()) target->didFetchMessageContentObject(feedObject);
        return;
    }
    if (!feedContentService) return;
    feedContentService->fetchContentObjectWithFeedObjectCompletion(
        feedObject, [weak = weak_from_this()](std::shared_ptr<QVBaseObject> object,
                                              std::optional<QVError> error) {
            auto self = weak.lock();
            auto target = self ? self->output.lock() : nullptr;
            if (!target) return;
            if (error) return target->didFailToFetchMessageContentObjectWithError(*error);
            // When there is no object or no compact form, neither answer is sent, and the
            // presenter keeps the card it already has.
            if (auto content = object ? object->compactObject() : nullptr)
                target->didFetchMessageContentObject(content);
        });
}

void QVChatInteractor::updateChatForUpdateUnreadMessagesCount() {
    if (chatMessagesStorageService)
        chatMessagesStorageService->updateChatForUpdatingUnreadMessagesCount(true);
}

void QVChatInteractor::addMessageToCache(const std::shared_ptr<QVChatMessage>& message) {
    if (chatMessagesStorageService) chatMessagesStorageService->addMessageToCache(message);
}

// This and the following delegate methods lock the output for each report, so one that arrives
// after the presenter has gone is ignored.
void QVChatInteractor::typingStatusUpdated() {
    if (auto target = output.lock()) target->typingStatusUpdated();
}

void QVChatInteractor::titleUpdated() {
    if (auto target = output.lock()) target->titleUpdated();
}

void QVChatInteractor::statusUpdated() {
    if (auto target = output.lock()) target->statusUpdated();
}

// Lists pass through as they come; the presenter takes out repeated messages.
void QVChatInteractor::displayObjects(const Objects& objects) {
    if (auto target = output.lock()) target->displayObjects(objects);
}

void QVChatInteractor::updateObjects(const Objects& objects) {
    if (auto target = output.lock()) target->updateObjects(objects);
}

void QVChatInteractor::appendObjects(const Objects& objects) {
    if (auto target = output.lock()) target->appendObjects(objects);
}

void QVChatInteractor::prependObjects(const Objects& objects) {
    if (auto target = output.lock()) target->prependObjects(objects);
}

void QVChatInteractor::didFetchPreviousMessagesWithCount(int64_t count) {
    if (auto target = output.lock()) target->didFetchPreviousMessagesWithCount(count);
}

void QVChatInteractor::didFailToFetchPreviousMessagesWithError(const QVError& error) {
    if (auto target = output.lock()) target->didFailToFetchPreviousMessagesWithError(error);
}

void QVChatInteractor::didFetchCachedMessages() {
    if (auto target = output.lock()) target->didFetchCachedMessages();
}

void QVChatInteractor::didStartSendingMessage(const std::shared_ptr<QVChatMessage>& message) {
    if (auto target = output.lock()) target->didStartSendingMessage(message);
}

void QVChatInteractor::didStartResendingMessage(const std::shared_ptr<QVChatMessage>& message) {
    if (auto target = output.lock()) target->didStartResendingMessage(message);
}

void QVChatInteractor::didFailToSendMessageWithError(const std::shared_ptr<QVChatMessage>& message,
                                                     const QVError& error) {
    if (auto target = output.lock()) target->didFailToSendMessageWithError(message, error);
}

void QVChatInteractor::didFetchChatInputTextAndObject(const std::optional<std::string>& text,
                                                      const std::shared_ptr<QVFeedObject>& object) {
    if (auto target = output.lock()) target->didFetchChatInputTextAndObject(text, object);
}

void QVChatInteractor::didFetchTypingEventInterval(double interval) {
    if (auto target = output.lock()) target->didFetchTypingEventInterval(interval);
}
