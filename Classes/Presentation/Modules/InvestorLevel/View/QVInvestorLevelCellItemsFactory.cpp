/*
 * Wraps levels in row items one for one, so an empty list gives no items. The items leave here
 * without a selection block, which the display manager adds before showing them.
 */
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelCellItemsFactory.h"

#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelBaseTableViewCellItem.h"

std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
QVInvestorLevelCellItemsFactory::cellItemsWithInvestorLevels(
    const std::vector<std::shared_ptr<QVInvestorLevel>>& levels) {
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>> items;
    for (const auto& level : levels) {
        auto item = std::make_shared<QVInvestorLevelBaseTableViewCellItem>();
        item->object = level;
        items.push_back(std::move(item));
    }
    return items;
}
