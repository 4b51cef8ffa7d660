/*
 * Builds the fixed list of debug rows and ties each one to a method of the output. The objects
 * passed in are ignored, so the list is the same for an empty input.
 */
#include "Classes/Presentation/Modules/DebugOptions/View/QVDebugOptionsCellItemsFactory.h"

#include "Classes/Presentation/Modules/DebugOptions/View/QVDebugOptionsBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/DebugOptions/View/QVDebugOptionsDataDisplayManagerInput.h"

std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
QVDebugOptionsCellItemsFactory::cellItemsFromObjects(const std::vector<std::any>&) {
    using Event = void (QVDebugOptionsDataDisplayManagerInput::*)();
    // Pairs each title with the method its tap calls; the order here is the order of the returned
    // items.
    const std::pair<const char*, Event> rows[] = {
        {"Test", &QVDebugOptionsDataDisplayManagerInput::didSelectTestFeedData},
        {"Live", &QVDebugOptionsDataDisplayManagerInput::didSelectLiveFeedData},
        {"Actual version", &QVDebugOptionsDataDisplayManagerInput::didSelectActualVersion},
        {"Version update required",
         &QVDebugOptionsDataDisplayManagerInput::didSelectVersionUpdateRequired},
        {"Version update available",
         &QVDebugOptionsDataDisplayManagerInput::didSelectVersionUpdateAvailable},
    };
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>> items;
    for (const auto& [title, event] : rows) {
        auto item = std::make_shared<QVDebugOptionsBaseTableViewCellItem>();
        item->title = title;
        // Copies the output and the method pointer, since the rows array ends with this call while
        // the handler lives on. The output is captured weakly, so rows do not keep it alive.
        item->itemDidSelectBlock = [target = output, selected = event](platform::TableView&,
                                                                       const platform::IndexPath&) {
            // A tap after the receiver is gone does nothing. Otherwise the stored method runs on
            // it, so tapping "Live" calls didSelectLiveFeedData.
            if (auto receiver = target.lock()) ((*receiver).*selected)();
        };
        items.push_back(std::move(item));
    }
    return items;
}
