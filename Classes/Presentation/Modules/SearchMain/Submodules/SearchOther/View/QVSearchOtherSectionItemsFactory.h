#pragma once

#include <memory>

class KVBTableViewSectionItemProtocol;
class QVSearchBlock;

class QVSearchOtherSectionItemsFactory final {
public:
    // An 8-point spacer, the block's header, then one row per result that has a row.
    std::shared_ptr<KVBTableViewSectionItemProtocol>
    sectionItemWithSearchBlock(const std::shared_ptr<QVSearchBlock>& block);
};
