/*
 * Declares the class at the centre of the chat screen: calls from whoever opens the screen, from
 * the view, from the interactor and from the search and user picker screens all arrive at one
 * object. A typical path runs from a view event to the interactor and back through one of its
 * result callbacks, which can then update the view, while navigation goes out through the router.
 * The collaborators are public fields, so they have to be assigned before the first event is
 * delivered. The object must be owned by a shared_ptr before anything calls shared_from_this() on
 * it.
 */
#pragma once

#include "Classes/Presentation/Modules/Chat/Interactor/QVChatInteractorOutput.h"
#include "Classes/Presentation/Modules/Chat/Presenter/QVChatModuleInput.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewOutput.h"
#include "Classes/Presentation/Modules/ChatsUsers/Presenter/QVChatsUsersModuleOutput.h"
#include "Classes/Presentation/Modules/SearchMain/QVSearchMainModuleOutput.h"

#include <memory>
#include <string>

namespace platform {
// Forward declarations are enough here because the header only holds smart pointers to these
// types; code that calls into them needs their full headers.
class NotificationObserver;
class Timer;
} // namespace platform
class QVChatInteractorInput;
class QVChatRouterInput;
class QVChatState;
class QVChatViewInput;

// Decides what the conversation screen does: how it finds its chat, pages its history, sends and
// resends, keeps the unsent input, shows who is typing and the connection under the title.
// Main thread only.
class QVChatPresenter final : public QVChatModuleInput,
                              public QVChatViewOutput,
                              public QVChatInteractorOutput,
                              public QVSearchMainModuleOutput,
                              public QVChatsUsersModuleOutput,
                              public std::enable_shared_from_this<QVChatPresenter> {
public:
    // The last owner is already gone when this runs, so shared_from_this() would throw; cleanup
    // reached from here must not call it.
    ~QVChatPresenter() override;

    // Weak, so the presenter doesn't keep the screen alive: each use has to lock it and cope with
    // null, for instance when a fetch finishes after the screen has gone.
    std::weak_ptr<QVChatViewInput> view;
    // A strong reference, so a pointer back from the interactor to this presenter must be weak;
    // two strong ones would keep both alive forever.
    std::shared_ptr<QVChatInteractorInput> interactor;
    std::shared_ptr<QVChatRouterInput> router;
    std::shared_ptr<QVChatState> state;

    void configureModuleWithChatModally(const std::shared_ptr<QVChat>& chat, bool modally) override;
    // An absent text is distinct from an empty string, so test the optional before reading it.
    void configureModuleWithChatTextContentModally(const std::shared_ptr<QVChat>& chat,
                                                   const std::optional<std::string>& text,
                                                   const std::shared_ptr<QVBaseObject>& content,
                                                   bool modally) override;
    void configureModuleWithChatFeedObjectModallyNeedReloadChat(
        const std::shared_ptr<QVChat>& chat, const std::shared_ptr<QVFeedObject>& feedObject,
        bool modally, bool needReloadChat) override;
    // The caller has only a slug here, not a chat object, so code that runs before didFetchChat
    // can't assume a chat is present.
    void configureModuleWithSlugFeedObjectModally(const std::string& slug,
                                                  const std::shared_ptr<QVFeedObject>& feedObject,
                                                  bool modally) override;
    void configureModuleWithUserIDFeedObjectModally(const std::string& userID,
                                                    const std::shared_ptr<QVFeedObject>& feedObject,
                                                    bool modally) override;
    void closeWithAnimation() override;
    void closeWithoutAnimation() override;

    void didTriggerViewReadyEvent() override;
    void didTriggerViewWillAppearEvent() override;
    void didTriggerViewDidAppearEvent() override;
    void didTriggerViewWillDisappearEvent() override;
    // Scrolling towards newer messages loads nothing; paging works only in the reverse direction,
    // towards older history.
    void didTriggerInfiniteScrollEvent() override {}
    void didTriggerReverseInfiniteScrollEventInitially(bool initially) override;
    void didTriggerContentSearchEvent() override;
    void didTriggerRemoveMessageContentEvent() override;
    void didTriggerCancelEvent() override;
    void didTriggerChatTitleEvent() override;
    void didTriggerGroupChatSettingsEvent() override;
    void didTriggerNewGroupChatEvent() override;
    void didSelectContent(const std::shared_ptr<QVChatMessage>& message) override;
    void didSelectProfile(const std::shared_ptr<QVChatMessage>& message) override;
    void didSelectMessage(const std::shared_ptr<QVChatMessage>& message) override;
    void didRequestSendText(const std::string& text) override;
    void didChangeText(const std::string& text) override;
    // Unlike the other view events this one returns its answer at once, so it has to be decided
    // from what is already known and can't wait for a fetch.
    bool canShowSettingsButtonForGroupChat() override;

    void didFetchChat(const std::shared_ptr<QVChat>& chat) override;
    void didFetchMessengerConfiguration(
        const std::shared_ptr<QVMessengerConfiguration>& configuration) override;
    void didFailToFetchChatWithError(const QVError& error) override;
    void didFetchMessageContentObject(const std::shared_ptr<QVFeedObject>& object) override;
    // The error is dropped: a failed content load changes nothing in the presenter.
    void didFailToFetchMessageContentObjectWithError(const QVError&) override {}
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
    // The message comes with the error, so a failure can be tied to the right message even when
    // several are being sent.
    void didFailToSendMessageWithError(const std::shared_ptr<QVChatMessage>& message,
                                       const QVError& error) override;
    void didFetchChatInputTextAndObject(const std::optional<std::string>& text,
                                        const std::shared_ptr<QVFeedObject>& object) override;
    void didFetchTypingEventInterval(double interval) override;

    // Picked in the content search.
    void didSelectContentObject(const std::shared_ptr<QVBaseObject>& content) override;

    // Users picker output: a new group opens over this chat.
    void didSelectChatUsersWithIDs(const std::vector<std::string>& ids) override;
    // Arrives through the output that the router returns to the users picker, so the picker needs
    // no knowledge of this class beyond that interface.
    void didCreateGroupChat(const std::shared_ptr<QVChat>& chat) override;

    // The typing notice's removal timer, while one is pending.
    const std::shared_ptr<platform::Timer>& typingTimer() const { return timer_; }

private:
    // Static, so the result can't depend on this presenter's fields, and the caller's list stays
    // untouched because a new one is returned.
    static Objects filteredObjects(const Objects& objects);
    void setupNavigation();
    void updateStatus();
    void updateSubTitle();
    void lookUpChat();
    void showMessageContent();
    void stopTypingTimer();

    // typingTimer() returns a reference to this very member, so a caller that needs the timer
    // after it is replaced or reset must copy the pointer.
    std::shared_ptr<platform::Timer> timer_;
    std::shared_ptr<platform::NotificationObserver> reachabilityObserver_;
};
