/*
 * Builds the row items for a list of types and gives each a tap handler. A tap travels from the
 * table to the handler, on to the display manager set as output, and from there to the presenter.
 */
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeCellItemsFactory.h"

#include "Classes/BusinessLogic/Models/Profile/QVInvestorType.h"
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeDataDisplayManagerInput.h"
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeRootTableViewCellItem.h"
#include "Platform/UI/TableView.h"

std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
QVInvestorTypeCellItemsFactory::cellItemsFromObjects(
    const std::vector<std::shared_ptr<QVInvestorType>>& types) {
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>> items;
    for (const auto& type : types) {
        // Null entries are dropped, so there can be fewer rows than types.
        if (!type) continue;
        std::shared_ptr<QVInvestorTypeBaseTableViewCellItem> item;
        // The flag is read once, here; when it changes, the rows have to be built again.
        if (type->isRoot) {
            item = std::make_shared<QVInvestorTypeRootTableViewCellItem>();
        } else {
            item = std::make_shared<QVInvestorTypeBaseTableViewCellItem>();
        }
        item->investorType = type;
        // The handler holds the type strongly but the factory weakly. The factory has to be owned
        // by a shared pointer, or the weak reference is empty and taps reach nobody.
        item->itemDidSelectBlock = [weak = weak_from_this(),
                                    type](platform::TableView& table,
                                          const platform::IndexPath& indexPath) {
            table.deselectRowAtIndexPathAnimated(indexPath, true);
            auto self = weak.lock();
            auto receiver = self ? self->output.lock() : nullptr;
            if (receiver) receiver->didSelectCellWithObject(type);
        };
        items.push_back(std::move(item));
    }
    return items;
}
