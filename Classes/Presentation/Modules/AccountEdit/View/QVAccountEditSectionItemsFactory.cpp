/*
 * Wraps the rows built for one user in a single section and gives access to the firm and job rows
 * that the cell factory remembers.
 */
#include "Classes/Presentation/Modules/AccountEdit/View/QVAccountEditSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CellItems/QVAccountEditTextFieldTableViewCellItem.h"
#include "Classes/Presentation/Modules/AccountEdit/View/QVAccountEditCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

QVAccountEditSectionItemsFactory::SectionItems
QVAccountEditSectionItemsFactory::sectionItemsForObjects(const std::shared_ptr<QVUser>& user) {
    // The cell factory is required here, while the two accessors below accept its absence.
    return {std::make_shared<KVBTableViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory").cellItemsFromObjects(user))};
}

std::shared_ptr<QVAccountEditTextFieldTableViewCellItem>
QVAccountEditSectionItemsFactory::firmCellItem() const {
    // A null result is harmless to the display manager, whose search answers it with an empty
    // path.
    return cellItemsFactory ? cellItemsFactory->firmCellItem : nullptr;
}

std::shared_ptr<QVAccountEditTextFieldTableViewCellItem>
QVAccountEditSectionItemsFactory::jobCellItem() const {
    return cellItemsFactory ? cellItemsFactory->jobCellItem : nullptr;
}
