/*
 * Declares the presenter that joins the four sides of group settings: the module input that
 * supplies the chat, the view's events, the interactor's answers and the users picker's result.
 * Each side sees only its own interface, while the handlers share one QVChatSettingsState. The
 * collaborators are public fields to be filled in from outside before the first call. Instances
 * have to be owned by a shared_ptr, because opening the picker uses shared_from_this and retry
 * blocks use a weak reference to the presenter.
 */
#pragma once

#include "Classes/Presentation/Modules/ChatSettings/Interactor/QVChatSettingsInteractorOutput.h"
#include "Classes/Presentation/Modules/ChatSettings/Presenter/QVChatSettingsModuleInput.h"
#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsViewOutput.h"
#include "Classes/Presentation/Modules/ChatsUsers/Presenter/QVChatsUsersModuleOutput.h"

#include <functional>
#include <memory>

class QVChatSettingsInteractorInput;
class QVChatSettingsRouterInput;
class QVChatSettingsState;
class QVChatSettingsViewInput;

// Group settings: a rename and an addition are written into the chat once the server took them;
// a removal shows at once and comes back at the end of the list when the server refuses it. A
// refusal shows the server's reason; only a lost connection offers the call again. Main thread
// only.
class QVChatSettingsPresenter final : public QVChatSettingsModuleInput,
                                      public QVChatSettingsViewOutput,
                                      public QVChatSettingsInteractorOutput,
                                      public QVChatsUsersModuleOutput,
                                      public std::enable_shared_from_this<QVChatSettingsPresenter> {
public:
    // Weak, so the presenter does not keep the screen alive. It is locked before each use, and
    // when the view is gone the display steps are skipped while the state still changes.
    std::weak_ptr<QVChatSettingsViewInput> view;
    // Has to be set before configureModuleWithChat, which already asks it for the current user's
    // id.
    std::shared_ptr<QVChatSettingsInteractorInput> interactor;
    std::shared_ptr<QVChatSettingsRouterInput> router;
    // Dereferenced without a null check throughout, so it must be set before any other call.
    std::shared_ptr<QVChatSettingsState> state;

    // Resets the member list and the pending removals from the given chat; the chat may be null,
    // which leaves the list empty.
    void configureModuleWithChat(const std::shared_ptr<QVChat>& chat) override;

    void didTriggerViewReadyEvent() override;
    void didSelectChatMember(const std::shared_ptr<QVChatMember>& member) override;
    void didTriggerChangeTitleWithTitle(const std::string& title) override;
    void didTriggerLeaveChatEvent() override;
    void didTriggerAddPersonEvent() override;
    // Null is ignored; otherwise the row goes at once, before the server has answered.
    void didTriggerDeleteMember(const std::shared_ptr<QVChatMember>& member) override;
    void didTriggerEditButton() override;
    void didTriggerDoneButton() override;
    // True when the chat has more than one confirmed member and the fetched configuration enables
    // groups. It is also used after a removal to decide whether editing goes on.
    bool canShowEditButton() override;

    void didChangeTitleInChatWithID(const std::string& title, const std::string& chatID) override;
    void didFailToChangeTitleInChatWithIDWithError(const std::string& title,
                                                   const std::string& chatID,
                                                   const QVError& error) override;
    // Drops the person from the confirmed list and ends edit mode when too few members are left.
    void didRemoveChatMemberFromChatWithID(const std::shared_ptr<QVChatMember>& member,
                                           const std::optional<std::string>& chatID) override;
    void
    didFailToRemoveChatMemberFromChatWithIDWithError(const std::shared_ptr<QVChatMember>& member,
                                                     const std::optional<std::string>& chatID,
                                                     const QVError& error) override;
    void didLeaveChatWithID(const std::optional<std::string>& chatID) override;
    void didFailToLeaveChatWithIDWithError(const std::optional<std::string>& chatID,
                                           const QVError& error) override;
    void didAddChatMembersToChatWithID(const std::vector<std::shared_ptr<QVChatMember>>& members,
                                       const std::optional<std::string>& chatID) override;
    void didFailToAddUsersWithIDsToChatWithIDWithError(const std::vector<std::string>& usersIDs,
                                                       const std::optional<std::string>& chatID,
                                                       const QVError& error) override;
    void didFetchMessengerConfiguration(
        const std::shared_ptr<QVMessengerConfiguration>& configuration) override;

    // The picker's answer; an empty list counts as no choice.
    void didSelectChatUsersWithIDs(const std::vector<std::string>& usersIDs) override;
    // Nothing to do: the router opens the picker with group creation turned off.
    void didCreateGroupChat(const std::shared_ptr<QVChat>&) override {}

private:
    std::string chatID() const;
    // Display by permission, used when the view becomes ready and when the configuration arrives.
    void displayMembersByConfiguration();
    void redisplayMembers();
    // Expects a non-null member; didTriggerDeleteMember and the failure handler check for that
    // first.
    void removeMember(const std::shared_ptr<QVChatMember>& member);
    // A refusal by the server shows its reason once; a transport failure offers the retry.
    void showFailure(const QVError& error, std::function<void(QVChatSettingsPresenter&)> retry);
};
