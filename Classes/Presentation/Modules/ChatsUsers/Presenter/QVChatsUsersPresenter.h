#pragma once

#include "Classes/Presentation/Modules/ChatsUsers/Interactor/QVChatsUsersInteractorOutput.h"
#include "Classes/Presentation/Modules/ChatsUsers/Presenter/QVChatsUsersModuleInput.h"
#include "Classes/Presentation/Modules/ChatsUsers/View/QVChatsUsersViewOutput.h"

#include <memory>

class QVChatsUsersInteractorInput;
class QVChatsUsersModuleOutput;
class QVChatsUsersRouterInput;
class QVChatsUsersState;
class QVChatsUsersViewInput;

// The chat users picker: lists the member's one-to-one chats page by page, searches them as the
// member types, keeps the picks across reloads and searches, and on apply either creates a group
// of the picked people or hands their profile IDs to the opener. Rows match by chat identifier.
// Holds its opener's presenter while open. Main thread only.
class QVChatsUsersPresenter final : public QVChatsUsersModuleInput,
                                    public QVChatsUsersViewOutput,
                                    public QVChatsUsersInteractorOutput,
                                    public std::enable_shared_from_this<QVChatsUsersPresenter> {
public:
    std::weak_ptr<QVChatsUsersViewInput> view;
    std::shared_ptr<QVChatsUsersInteractorInput> interactor;
    std::shared_ptr<QVChatsUsersRouterInput> router;
    std::shared_ptr<QVChatsUsersModuleOutput> moduleOutput;
    std::shared_ptr<QVChatsUsersState> state;

    // Module input.
    void configureModuleWithDisabledUsersIDsShouldCreateGroupChatTitle(
        const std::optional<IDs>& ids, bool shouldCreateGroupChat,
        const std::optional<std::string>& title) override;
    void configureModuleWithSelectedUsersIDsShouldCreateGroupChatTitle(
        const std::optional<IDs>& ids, bool shouldCreateGroupChat,
        const std::optional<std::string>& title) override;
    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override;

    // View output.
    void didTriggerViewReadyEvent() override;
    void didTriggerPullToRefreshEvent() override;
    void didTriggerInfiniteScrollEvent() override;
    void didTriggerCancelEvent() override;
    void didTriggerApplyEvent() override;
    void didTriggerRetryEvent() override;
    void didSelectObject(const std::shared_ptr<QVChat>& chat) override;
    void didDeselectObject(const std::shared_ptr<QVChat>& chat) override;
    void didTriggerSearchStartEditingEvent() override;
    void didTriggerSearchEventWithText(const std::string& text) override;
    void didTriggerSearchCancelEvent() override;

    // Interactor output.
    void didFetchChatsForSearchQuery(const Chats& chats, const Query& query) override;
    void didFetchNextChatsForSearchQuery(const Chats& chats, const Query& query) override;
    void didFailToFetchChatsWithError(const QVError& error) override;
    void didFailToFetchNextChatsWithError(const QVError& error) override;
    void didCreateGroupChat(const std::shared_ptr<QVChat>& chat) override;
    void didFailToCreateGroupChatWithError(const QVError& error) override;

private:
    void applyInitialUsers(const Chats& users);
    void markDisabledAndSelected();
    std::vector<std::string> selectedProfileIDs() const;
    void showConnectionError(const QVError& error, bool retryApply);

    // The spinner of a search's first text was started while that text was being fetched: its
    // refresh action must not fetch the same text again.
    bool searchRefreshStarted_ = false;
};
