#pragma once

#include "Classes/Presentation/BaseCellItemsFactory/QVBaseCellItemsFactory.h"

#include <cstddef>
#include <memory>
#include <vector>

class KVBTableViewCellItemProtocol;
class QVFeedObject;

// The rows of a jobs section. A kind of block changes only its spacers and its plate; the kind
// of each row follows its own object.
class QVJobsSearchAndHiresBaseCellItemsFactory : public QVBaseCellItemsFactory {
public:
    using CellItem = std::shared_ptr<KVBTableViewCellItemProtocol>;
    using Objects = std::vector<std::shared_ptr<QVFeedObject>>;

    static constexpr double kSpacerHeight = 8;

    virtual CellItem topSpacerCellItem();
    virtual CellItem bottomSpacerCellItem();
    virtual CellItem plateCellItemForObjectsCount(size_t count);
    CellItem postedJobsTitleCellItem();
    CellItem jobCellItemForObject(const std::shared_ptr<QVFeedObject>& object);
    CellItem bottomSeparatorCellItem();
    std::vector<CellItem> visibleCellItemsWithObjects(const Objects& objects, size_t visibleCount);
    std::vector<CellItem> hiddenCellItemsWithObjects(const Objects& objects, size_t visibleCount);
    // None when nothing is hidden.
    CellItem showMoreCellItemWithObjects(const Objects& objects, size_t visibleCount);
};
