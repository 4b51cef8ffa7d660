#pragma once

#include "Classes/Presentation/BaseCellItemsFactory/QVBaseCellItemsFactory.h"

#include <memory>
#include <vector>

class KVBTableViewCellItemProtocol;
class QVFirm;

// The header row, then the about text and a spacer when the firm has one.
class QVFirmContentCellItemsFactory : public QVBaseCellItemsFactory {
public:
    static constexpr double kSpacerHeight = 16;

    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
    cellItemsForFirm(const std::shared_ptr<QVFirm>& firm);
};
