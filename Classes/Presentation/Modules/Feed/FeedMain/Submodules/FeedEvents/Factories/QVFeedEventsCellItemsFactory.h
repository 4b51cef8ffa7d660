#pragma once

#include "Classes/Presentation/BaseCellItemsFactory/QVBaseCellItemsFactory.h"

#include <memory>
#include <vector>

class KVBTableViewCellItemProtocol;
class QVFeedObject;

// The rows of an events section: a spacer, one row per item in order, a spacer; the two spacers
// stay for a block without items.
class QVFeedEventsCellItemsFactory : public QVBaseCellItemsFactory {
public:
    static constexpr double kTopSpacerHeight = 12;
    static constexpr double kBottomSpacerHeight = 6;

    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
    cellItemsFromObjects(const std::vector<std::shared_ptr<QVFeedObject>>& objects);
};
