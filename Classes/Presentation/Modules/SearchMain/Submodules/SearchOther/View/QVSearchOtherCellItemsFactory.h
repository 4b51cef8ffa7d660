/*
 * Declares the row builder for a results section.
 */
#pragma once

#include "Classes/Presentation/BaseCellItemsFactory/QVBaseCellItemsFactory.h"

#include <memory>

class KVBTableViewCellItemProtocol;
class QVFeedObject;
class QVSearchBaseTableViewCellItem;
class QVSearchBlock;
class QVSearchSectionHeaderTableViewCellItem;

// Return types differ on purpose of use: the spacer comes back as the general protocol, while
// header and result rows keep the classes that tap handling later looks for by cast.
class QVSearchOtherCellItemsFactory final : public QVBaseCellItemsFactory {
public:
    std::shared_ptr<KVBTableViewCellItemProtocol> topSpacerCellItem();
    std::shared_ptr<QVSearchSectionHeaderTableViewCellItem>
    sectionHeaderCellItemForSearchBlock(const std::shared_ptr<QVSearchBlock>& block);
    // Null when the object's row class is no result row.
    std::shared_ptr<QVSearchBaseTableViewCellItem>
    cellItemForSearchObject(const std::shared_ptr<QVFeedObject>& object);
};
