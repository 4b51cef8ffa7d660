/*
 * Attaches select and deselect handlers to the chips of the given sections. When a chip is tapped,
 * its handler looks up the chip and the output and passes the chip's tag on. Ownership runs from
 * the chip to this manager through the captured self, and the handlers hold the chip and the
 * output only weakly. The manager must itself be owned by a shared_ptr, or shared_from_this()
 * throws.
 */
#include "Classes/Presentation/Modules/TagCloud/Submodule/View/QVTagCloudSubmoduleDataDisplayManager.h"

#include "Classes/Presentation/Modules/TagCloud/Submodule/View/Cells/QVTagCloudSubmoduleBaseCollectionViewCellItem.h"
#include "Classes/Presentation/Modules/TagCloud/Submodule/View/QVTagCloudSubmoduleViewOutput.h"
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewSectionItem.h"

void QVTagCloudSubmoduleDataDisplayManager::setupEventsHandlingForSectionItems(
    const std::vector<std::shared_ptr<KVBCollectionViewSectionItem>>& sectionItems) {
    // The manager holds no chip, so a chip may keep it.
    auto self = shared_from_this();
    for (const auto& sectionItem : sectionItems) {
        if (!sectionItem) continue;
        for (const auto& cellItem : sectionItem->cellItems()) {
            auto chip =
                std::dynamic_pointer_cast<QVTagCloudSubmoduleBaseCollectionViewCellItem>(cellItem);
            // Items that are not tag chips, and null ones, keep whatever handlers they have.
            if (!chip) continue;
            // The chip stores these handlers, so capturing it strongly would make it own itself
            // and never be freed.
            std::weak_ptr<QVTagCloudSubmoduleBaseCollectionViewCellItem> weakChip = chip;
            // Assigning replaces an earlier handler, so wiring a section twice does not report a
            // tap twice.
            chip->itemDidSelectBlock = [self, weakChip](platform::CollectionView&,
                                                        const platform::IndexPath&) {
                auto tapped = weakChip.lock();
                auto receiver = self->output.lock();
                // The tag is read at the moment of the tap, so a chip whose object was replaced
                // after wiring reports the new one. If the output has gone, the tap is ignored.
                if (tapped && receiver) receiver->viewDidSelectCellWithObject(tapped->object);
            };
            chip->itemDidDeselectBlock = [self, weakChip](platform::CollectionView&,
                                                          const platform::IndexPath&) {
                auto tapped = weakChip.lock();
                auto receiver = self->output.lock();
                if (tapped && receiver) receiver->viewDidDeselectCellWithObject(tapped->object);
            };
        }
    }
}
