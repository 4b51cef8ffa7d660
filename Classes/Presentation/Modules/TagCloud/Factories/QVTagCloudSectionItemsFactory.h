/*
 * Sits between the presenter and the row factory: the presenter hands over chip sections with
 * title and type and gets back one table section ready for display.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KVBCollectionViewSectionItemProtocol;
class KVBTableViewSectionItem;
class QVTagCloudCellItemsFactory;

class QVTagCloudSectionItemsFactory {
public:
    std::shared_ptr<QVTagCloudCellItemsFactory> cellItemsFactory;

    std::shared_ptr<KVBTableViewSectionItem> sectionItemWithCollectionViewSectionItemsTitleType(
        const std::vector<std::shared_ptr<KVBCollectionViewSectionItemProtocol>>& sectionItems,
        const std::optional<std::string>& title, int32_t type) const;
};
