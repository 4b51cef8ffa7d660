/*
 * Gives the cards of each section their tap handler. A tap goes from the collection view to the
 * handler stored in the card, which clears the selection and passes the card's person on to the
 * output.
 */
#include "Classes/Presentation/Modules/People/Submodule/View/QVPeopleSubmoduleDataDisplayManager.h"

#include "Classes/Presentation/Modules/People/Submodule/View/Cells/QVPeopleSubmoduleBaseCollectionViewCellItem.h"
#include "Classes/Presentation/Modules/People/Submodule/View/QVPeopleSubmoduleViewOutput.h"
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewSectionItem.h"
#include "Platform/UI/CollectionView.h"

// The manager must be owned by a shared_ptr for shared_from_this. Wiring a section again replaces
// the handlers, so a tap is not reported twice.
void QVPeopleSubmoduleDataDisplayManager::setupEventsHandlingForSectionItems(
    const std::vector<std::shared_ptr<KVBCollectionViewSectionItem>>& sectionItems) {
    for (const auto& sectionItem : sectionItems) {
        if (!sectionItem) continue;
        for (const auto& cellItem : sectionItem->cellItems()) {
            auto card =
                std::dynamic_pointer_cast<QVPeopleSubmoduleBaseCollectionViewCellItem>(cellItem);
            if (!card) continue;
            // The handler is stored in the card itself, so a strong pointer here would form a
            // cycle and the card would never be freed.
            std::weak_ptr<QVPeopleSubmoduleBaseCollectionViewCellItem> weakCard = card;
            // The manager holds no card, so a card may keep it.
            auto self = shared_from_this();
            card->itemDidSelectBlock = [self, weakCard](platform::CollectionView& collectionView,
                                                        const platform::IndexPath& indexPath) {
                // Comes before the checks below, so the selection is cleared even when there is
                // nobody to report to.
                collectionView.deselectItemAtIndexPathAnimated(indexPath, true);
                auto tapped = weakCard.lock();
                if (!tapped) return;
                if (auto receiver = self->output.lock())
                    receiver->viewDidSelectCellWithObject(tapped->object);
            };
        }
    }
}
