#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;
class QVFirm;
class QVFirmContentCellItemsFactory;

// The firm page's main section: one section of the cell items factory's rows.
class QVFirmContentSectionItemsFactory {
public:
    std::shared_ptr<QVFirmContentCellItemsFactory> cellItemsFactory;

    std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
    sectionItemsForFirm(const std::shared_ptr<QVFirm>& firm) const;
};
