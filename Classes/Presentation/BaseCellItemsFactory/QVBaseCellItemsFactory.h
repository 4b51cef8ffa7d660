#pragma once

#include <memory>

class QVFeedSpacerTableViewCellItem;

// The base of the cell-item factories of the lists; gives them the spacer row.
class QVBaseCellItemsFactory {
public:
    virtual ~QVBaseCellItemsFactory() = default;

    std::shared_ptr<QVFeedSpacerTableViewCellItem> spacerTableViewCellItemWithHeight(double height);
};
