#pragma once

#include "Classes/Presentation/BaseCellItemsFactory/QVBaseCellItemsFactory.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KVBCollectionViewSectionItem;
class KVBTableViewCellItemProtocol;
class QVPeopleBaseTableViewCellItemAssembly;

// The rows of a people section, per carousel: spacer 16, header, spacer 7, the 256-point
// carousel, spacer 16.
class QVPeopleCellItemsFactory : public QVBaseCellItemsFactory {
public:
    using CellItem = std::shared_ptr<KVBTableViewCellItemProtocol>;

    static constexpr double kOuterSpacerHeight = 16;
    static constexpr double kHeaderSpacerHeight = 7;

    std::shared_ptr<QVPeopleBaseTableViewCellItemAssembly> assemblyTableViewCellItemPeopleModule;

    std::vector<CellItem> cellItemsWithObjectsCount(
        size_t peopleCount,
        const std::vector<std::shared_ptr<KVBCollectionViewSectionItem>>& collectionSectionItems,
        const std::optional<std::string>& title, int64_t type);
    // Type 0: the plate, with the title when given; types 1-4: the counted title row.
    CellItem topCellItemBasedOnType(int64_t type, const std::optional<std::string>& title,
                                    size_t peopleCount);
};
