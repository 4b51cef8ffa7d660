#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Interactor/QVFeedNotificationsInteractorOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Presenter/QVFeedNotificationsModuleInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/Presenter/QVFeedNotificationsSubmoduleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsViewOutput.h"

#include <functional>
#include <memory>

class KVBTableViewSectionItem;
class QVFeedNotificationsInteractorInput;
class QVFeedNotificationsModuleOutput;
class QVFeedNotificationsSectionItemsFactory;
class QVFeedNotificationsSubmoduleInput;
class QVFeedNotificationsViewInput;

// The feed's notifications strip: one table section holding a row of cards, whose buttons run
// the notifications' actions. A card leaves once its action has been carried out: an API call
// when the server accepted it (a primary action after its check mark), an in-application link
// when the feed opened something. Main thread only.
class QVFeedNotificationsPresenter final
    : public QVFeedNotificationsModuleInput,
      public QVFeedNotificationsViewOutput,
      public QVFeedNotificationsInteractorOutput,
      public QVFeedNotificationsSubmoduleOutput,
      public std::enable_shared_from_this<QVFeedNotificationsPresenter> {
public:
    std::shared_ptr<QVFeedNotificationsViewInput> view;
    std::shared_ptr<QVFeedNotificationsInteractorInput> interactor;
    std::shared_ptr<QVFeedNotificationsSectionItemsFactory> sectionItemsFactory;
    std::weak_ptr<QVFeedNotificationsModuleOutput> moduleOutput;
    std::shared_ptr<QVFeedNotificationsSubmoduleInput> submoduleInput;
    std::shared_ptr<KVBTableViewSectionItem> sectionItem;

    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override;
    void configureModule() override;
    std::shared_ptr<KVBTableViewSectionItem>
    sectionItemWithCellItemsFromObjects(const Notifications& notifications) override;
    void removeNotification(const std::shared_ptr<QVNotification>& notification) override;
    void addNotifications(const Notifications& notifications) override;

    // The card's check mark; the completion runs when it is drawn, or at once without a card.
    void
    showSuccessForNotificationWithCompletion(const std::shared_ptr<QVNotification>& notification,
                                             std::function<void()> completion);
    // Every card is filled again, its loader following its notification's pending flag.
    void reloadCollectionData();

    void viewDidSelectCellWithObject(const std::shared_ptr<QVBaseObject>& object) override;
    void viewDidSelectCollectionViewCellWithObject(
        const std::shared_ptr<QVNotification>& notification) override;
    void viewDidSelectCollectionViewCellActionWithObjectFromNotification(
        const std::shared_ptr<QVNotificationAction>& action,
        const std::shared_ptr<QVNotification>& notification) override;
    void viewDidClearNotificationQueue() override;

    void didMarkFeedNotificationAsRead(const std::shared_ptr<QVNotification>&) override {}
    void didFailToMarkFeedNotificationAsReadError(const std::shared_ptr<QVNotification>&,
                                                  const QVError&) override {}
    void didDeleteFeedNotification(const std::shared_ptr<QVNotification>& notification) override;
    void didFailToDeleteFeedNotificationError(const std::shared_ptr<QVNotification>&,
                                              const QVError&) override {}
    void didCompleteNotificationActionFromNotificationMessage(
        const std::shared_ptr<QVNotificationAction>& action,
        const std::shared_ptr<QVNotification>& notification,
        const std::optional<std::string>& message) override;
    void didFailNotificationActionFromNotificationWithErrorMessage(
        const std::shared_ptr<QVNotificationAction>& action,
        const std::shared_ptr<QVNotification>& notification, const QVError& error,
        const std::optional<std::string>& message) override;

private:
    template <class Body> void forEachRow(const Body& body) const;
};
