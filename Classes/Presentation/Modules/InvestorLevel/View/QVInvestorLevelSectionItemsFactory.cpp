/*
 * Builds the table's content as a single section, whose rows come from the cell items factory. An
 * empty list of levels still gives one section, with no rows in it. cellItemsFactory must be set
 * before the call.
 */
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
QVInvestorLevelSectionItemsFactory::sectionItemsWithInvestorLevels(
    const std::vector<std::shared_ptr<QVInvestorLevel>>& levels) {
    return {std::make_shared<KVBTableViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory")
            .cellItemsWithInvestorLevels(levels))};
}
