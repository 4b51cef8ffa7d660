/*
 * Wraps the rows that the cell items factory builds for a firm in a single table section, returned
 * as a one-element list.
 */
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Presenter/QVFirmContentSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Presenter/QVFirmContentCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
QVFirmContentSectionItemsFactory::sectionItemsForFirm(const std::shared_ptr<QVFirm>& firm) const {
    // The firm is passed on as received, so handling null is left to cellItemsForFirm.
    return {std::make_shared<KVBTableViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory").cellItemsForFirm(firm))};
}
