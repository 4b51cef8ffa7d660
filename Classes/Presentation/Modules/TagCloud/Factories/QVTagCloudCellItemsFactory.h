#pragma once

#include "Classes/Presentation/BaseCellItemsFactory/QVBaseCellItemsFactory.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KVBCollectionViewSectionItemProtocol;
class KVBTableViewCellItemProtocol;
class QVTagCloudBaseTableViewCellItemAssembly;

// Four rows per chip section: a 16-point spacer, the title capitalized (a plain row for type 0,
// a dark sky blue plate for type 1), the cloud row and another spacer.
class QVTagCloudCellItemsFactory : public QVBaseCellItemsFactory {
public:
    std::shared_ptr<QVTagCloudBaseTableViewCellItemAssembly>
        assemblyTableViewCellItemTagCloudModule;

    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
    cellItemsWithCollectionViewSectionItemsTitleType(
        const std::vector<std::shared_ptr<KVBCollectionViewSectionItemProtocol>>& sectionItems,
        const std::optional<std::string>& title, int32_t type);
    std::shared_ptr<KVBTableViewCellItemProtocol>
    titleItemWithTitleType(const std::optional<std::string>& title, int32_t type) const;
};
