#pragma once

#include "Classes/Presentation/BaseCellItemsFactory/QVBaseCellItemsFactory.h"

#include <memory>
#include <vector>

class KVBTableViewCellItemProtocol;
class QVFeedObject;

// The rows of a simple news section: a spacer, one row per news item in order, a spacer; no row
// at all, spacers included, for no news.
class QVFeedNewsSimpleCellItemsFactory : public QVBaseCellItemsFactory {
public:
    static constexpr double kTopSpacerHeight = 16;
    static constexpr double kBottomSpacerHeight = 16;

    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
    cellItemsFromObjects(const std::vector<std::shared_ptr<QVFeedObject>>& objects);
};
