/*
 * Gives each cloud row among the table's sections a block that passes its show-more request, with
 * the row's object, to the module's output. Other kinds of row are skipped by the cast.
 */
#include "Classes/Presentation/Modules/TagCloud/View/QVTagCloudDataDisplayManager.h"

#include "Classes/Presentation/Modules/TagCloud/View/Cells/QVTagCloudBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/TagCloud/View/QVTagCloudViewOutput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

void QVTagCloudDataDisplayManager::setupEventsHandlingForSectionItems(
    const std::vector<std::shared_ptr<KVBTableViewSectionItem>>& sectionItems) {
    auto self = shared_from_this();
    for (const auto& sectionItem : sectionItems) {
        if (!sectionItem) continue;
        for (const auto& cellItem : sectionItem->cellItems()) {
            auto cloud = std::dynamic_pointer_cast<QVTagCloudBaseTableViewCellItem>(cellItem);
            if (!cloud) continue;
            // The row stores this block, so a strong capture of the row would keep it alive
            // forever. The manager is captured strongly and lives as long as such a row; its
            // output is looked up at the tap.
            std::weak_ptr<QVTagCloudBaseTableViewCellItem> weakCloud = cloud;
            cloud->itemDidRequestShowMoreBlock = [self, weakCloud] {
                auto row = weakCloud.lock();
                auto receiver = self->output.lock();
                if (row && receiver) receiver->viewDidRequestShowMoreForObject(row->object);
            };
        }
    }
}
