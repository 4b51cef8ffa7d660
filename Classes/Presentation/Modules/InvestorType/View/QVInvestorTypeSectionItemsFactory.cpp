/*
 * Wraps the row items for a list of types in a single table section.
 */
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
QVInvestorTypeSectionItemsFactory::sectionItemsForObjects(
    const std::vector<std::shared_ptr<QVInvestorType>>& types) {
    // An empty list still gives one section, just without rows, so the display manager has a
    // section to replace next time.
    return {std::make_shared<KVBTableViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory").cellItemsFromObjects(types))};
}
