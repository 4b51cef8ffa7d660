/*
 * Goes through the sections' rows once and gives the arrow headers and carousels blocks that pass
 * their events to the output; other rows are left alone. The output is locked anew at each event,
 * so one that is gone is simply not told.
 */
#include "Classes/Presentation/Modules/People/View/QVPeopleDataDisplayManager.h"

#include "Classes/Presentation/Modules/People/View/Cells/QVPeopleArrowHeaderTableViewCellItem.h"
#include "Classes/Presentation/Modules/People/View/Cells/QVPeopleBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/People/View/QVPeopleViewOutput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

void QVPeopleDataDisplayManager::setupEventsHandlingForSectionItems(
    const std::vector<std::shared_ptr<KVBTableViewSectionItem>>& sectionItems) {
    // The blocks share ownership of this manager, which therefore lives as long as a row keeps
    // one; the call needs a shared_ptr to exist already.
    auto self = shared_from_this();
    for (const auto& sectionItem : sectionItems) {
        if (!sectionItem) continue;
        for (const auto& cellItem : sectionItem->cellItems()) {
            if (auto header =
                    std::dynamic_pointer_cast<QVPeopleArrowHeaderTableViewCellItem>(cellItem)) {
                header->itemDidPressArrowButtonBlock = [self] {
                    if (auto receiver = self->output.lock()) receiver->viewDidPressArrowButton();
                };
                continue;
            }
            auto carousel = std::dynamic_pointer_cast<QVPeopleBaseTableViewCellItem>(cellItem);
            if (!carousel) continue;
            carousel->swipeRightBlock = [self] {
                if (auto receiver = self->output.lock()) receiver->didTriggerSwipeRightEvent();
            };
            carousel->swipeLeftBlock = [self] {
                if (auto receiver = self->output.lock()) receiver->didTriggerSwipeLeftEvent();
            };
        }
    }
}
