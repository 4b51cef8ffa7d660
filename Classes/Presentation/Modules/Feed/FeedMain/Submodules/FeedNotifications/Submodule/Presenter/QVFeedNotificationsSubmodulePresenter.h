/*
 * Declares the presenter between the strip and its cards. The strip calls it through the input
 * interface, and the lookup and insertion methods depend on the section left behind by the last
 * sectionItemWithCellItemsFromObjects call.
 */
#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/Interactor/QVFeedNotificationsSubmoduleInteractorOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/Presenter/QVFeedNotificationsSubmoduleInput.h"

#include <memory>

class QVFeedNotificationsSubmoduleInteractorInput;
class QVFeedNotificationsSubmoduleOutput;
class QVFeedNotificationsSubmoduleSectionItemsFactory;
class QVFeedNotificationsSubmoduleViewInput;

// Builds the strip's section of cards and finds the card of a notification in the newest
// section. Main thread only.
class QVFeedNotificationsSubmodulePresenter final
    : public QVFeedNotificationsSubmoduleInput,
      public QVFeedNotificationsSubmoduleInteractorOutput {
public:
    std::shared_ptr<QVFeedNotificationsSubmoduleViewInput> view;
    std::shared_ptr<QVFeedNotificationsSubmoduleInteractorInput> interactor;
    // Serves both whole sections and single insertions, so it must be set before either is
    // requested.
    std::shared_ptr<QVFeedNotificationsSubmoduleSectionItemsFactory> sectionItemsFactory;
    // Weak, since the strip's presenter holds its card submodule strongly.
    std::weak_ptr<QVFeedNotificationsSubmoduleOutput> moduleOutput;
    // Null until the first section is built. It is shared with the caller, so cards inserted into
    // or removed from it there change what lookups find here.
    std::shared_ptr<KVBCollectionViewSectionItem> sectionItem;

    void configureModule() override;
    std::shared_ptr<KVBCollectionViewSectionItem>
    sectionItemWithCellItemsFromObjects(const Notifications& notifications) override;
    std::shared_ptr<CardItem> cellItemForNotificationSectionItem(
        const std::shared_ptr<QVNotification>& notification,
        std::shared_ptr<KVBCollectionViewSectionItem>* foundSectionItem) override;
    std::vector<std::shared_ptr<KVBCollectionViewCellItemProtocol>>
    newCellItemsForNotificationsSectionItem(
        const Notifications& notifications,
        std::shared_ptr<KVBCollectionViewSectionItem>& currentSectionItem) override;
};
