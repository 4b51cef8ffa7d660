/*
 * Declares one class that faces two ways: the presenter calls its input methods, and the message
 * storage calls its delegate methods. The services are public fields filled from outside, and each
 * is tested for null before use. The class derives from enable_shared_from_this because it
 * registers itself as a delegate and hands weak references to its callbacks. The usual order is to
 * bind a chat, listen, stop listening and then deconfigure.
 */
#pragma once

#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceDelegate.h"
#include "Classes/Presentation/Modules/Chat/Interactor/QVChatInteractorInput.h"

#include <memory>

class QVApplicationStateListenerService;
class QVChatInteractorOutput;
class QVChatMessagesStorageService;
class QVChatMessagesStorageServiceFactory;
class QVChatStorageService;
class QVDeeplinkDataService;
class QVFeedContentService;
class QVMessengerConfigurationStorage;
class QVSessionStorage;

// The conversation's way to the services: a delegate of its chat's shared message storage, whose
// reports it passes on unchanged. Several screens may show one chat: the storage stops listening
// only when the last of them stops. Main thread only.
class QVChatInteractor final : public QVChatInteractorInput,
                               public QVChatMessagesStorageServiceDelegate,
                               public std::enable_shared_from_this<QVChatInteractor> {
public:
    // Stops both kinds of listening if that has not been done, but leaves the delegate
    // registration to deconfigure.
    ~QVChatInteractor() override;

    // Weak because the presenter holds the interactor; a strong pointer back would keep both alive
    // for good.
    std::weak_ptr<QVChatInteractorOutput> output;
    // Used once a chat is known, to get the storage for it.
    std::shared_ptr<QVChatMessagesStorageServiceFactory> chatMessagesStorageServiceFactory;
    // Null until configureForChat binds it, and kept after deconfigure. It must not be replaced
    // while either listening flag is set, because the shared counters use its address as their
    // key.
    std::shared_ptr<QVChatMessagesStorageService> chatMessagesStorageService;
    std::shared_ptr<QVChatStorageService> chatStorageService;
    std::shared_ptr<QVDeeplinkDataService> deeplinkDataService;
    std::shared_ptr<QVFeedContentService> feedContentService;
    std::shared_ptr<QVApplicationStateListenerService> applicationStateListener;
    std::shared_ptr<QVSessionStorage> sessionStorage;
    std::shared_ptr<QVMessengerConfigurationStorage> messengerConfigurationStorage;

    void fetchChatWithUserID(const std::string& userID) override;
    void fetchChatWithSlug(const std::string& slug) override;
    void configureForChat(const std::shared_ptr<QVChat>& chat) override;
    // Call this before the last shared pointer to the interactor is released.
    void deconfigure() override;
    void fetchPreviousMessagesInitially(bool initially) override;
    void fetchChats() override;
    // Needs a bound chat: before configureForChat it does nothing and is not remembered.
    void listenForChatEvents() override;
    void stopListeningForChatEvents() override;
    void listenForPresenceUsers() override;
    void stopListeningForPresence() override;
    void sendMessageWithTextAndObject(const std::optional<std::string>& text,
                                      const std::shared_ptr<QVFeedObject>& object) override;
    void reSendMessage(const std::shared_ptr<QVChatMessage>& message) override;
    void storeChatInputWithTextAndObject(const std::optional<std::string>& text,
                                         const std::shared_ptr<QVFeedObject>& object) override;
    void fetchChatInput() override;
    void sendTypingEvent() override;
    void fetchTypingEventTimeInterval() override;
    void fetchMessengerConfiguration() override;
    void chatWithUniqueIDBecomeActiveModally(const std::string& uniqueID, bool modally) override;
    void chatClosedModally(bool modally) override;
    std::string currentUserID() override;
    // Can call the output before it returns, when the card is already complete.
    void fetchMessageContentObject(const std::shared_ptr<QVFeedObject>& feedObject) override;
    void updateChatForUpdateUnreadMessagesCount() override;
    void addMessageToCache(const std::shared_ptr<QVChatMessage>& message) override;

    // The storage's reports start here; each goes to the method of the same name on the output.
    void typingStatusUpdated() override;
    void titleUpdated() override;
    void statusUpdated() override;
    void displayObjects(const Objects& objects) override;
    void updateObjects(const Objects& objects) override;
    void appendObjects(const Objects& objects) override;
    void prependObjects(const Objects& objects) override;
    void didFetchPreviousMessagesWithCount(int64_t count) override;
    void didFailToFetchPreviousMessagesWithError(const QVError& error) override;
    void didFetchCachedMessages() override;
    void didStartSendingMessage(const std::shared_ptr<QVChatMessage>& message) override;
    void didStartResendingMessage(const std::shared_ptr<QVChatMessage>& message) override;
    void didFailToSendMessageWithError(const std::shared_ptr<QVChatMessage>& message,
                                       const QVError& error) override;
    void didFetchChatInputTextAndObject(const std::optional<std::string>& text,
                                        const std::shared_ptr<QVFeedObject>& object) override;
    void didFetchTypingEventInterval(double interval) override;

private:
    // True while this screen holds one share in the count of event listeners. It changes together
    // with the counter, so a screen adds and removes at most one.
    bool listeningForChatEvents_ = false;
    // The same for presence, which has a counter of its own.
    bool listeningForPresence_ = false;
};
