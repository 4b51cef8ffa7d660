/*
 * Keeps one current section of cards and answers lookups against it. Building a section replaces
 * the current one, so cards of an earlier section are no longer found, while making cards for an
 * insertion leaves it alone.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/Presenter/QVFeedNotificationsSubmodulePresenter.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/Factories/QVFeedNotificationsSubmoduleSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/View/QVFeedNotificationsSubmoduleBaseCollectionViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/View/QVFeedNotificationsSubmoduleViewInput.h"
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewSectionItem.h"

void QVFeedNotificationsSubmodulePresenter::configureModule() {
    QVRequired(*this, view, "view").setupInitialState();
}

std::shared_ptr<KVBCollectionViewSectionItem>
QVFeedNotificationsSubmodulePresenter::sectionItemWithCellItemsFromObjects(
    const Notifications& notifications) {
    sectionItem = QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
                      .sectionItemWithCellItemsFromObjects(notifications);
    return sectionItem;
}

std::shared_ptr<QVFeedNotificationsSubmoduleInput::CardItem>
QVFeedNotificationsSubmodulePresenter::cellItemForNotificationSectionItem(
    const std::shared_ptr<QVNotification>& notification,
    std::shared_ptr<KVBCollectionViewSectionItem>* foundSectionItem) {
    // Before the first section is built, or for a null notification, there is nothing to find, and
    // the caller's pointer is left as it was.
    if (!sectionItem || !notification) return nullptr;
    for (const auto& item : sectionItem->cellItems()) {
        auto card = std::dynamic_pointer_cast<CardItem>(item);
        // Compares pointers, not contents: an equal notification held in another object does not
        // match, and the first match wins if one object was listed twice.
        if (!card || card->object != notification) continue;
        if (foundSectionItem) *foundSectionItem = sectionItem;
        return card;
    }
    return nullptr;
}

std::vector<std::shared_ptr<KVBCollectionViewCellItemProtocol>>
QVFeedNotificationsSubmodulePresenter::newCellItemsForNotificationsSectionItem(
    const Notifications& notifications,
    std::shared_ptr<KVBCollectionViewSectionItem>& currentSectionItem) {
    // A temporary section is built only for its cells and then dropped. The new cards can be
    // looked up only after the caller has put them into the current section.
    auto fresh = QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
                     .sectionItemWithCellItemsFromObjects(notifications);
    currentSectionItem = sectionItem;
    return fresh->cellItems();
}
