#pragma once

#include <memory>
#include <vector>

class KVBTableViewCellItemProtocol;
class QVInfo;

// A 16-point spacer, the title "ADDITIONAL INFO", a row per pair, a 16-point spacer.
class QVInfoCellItemsFactory {
public:
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
    cellItemsFromObjects(const std::vector<std::shared_ptr<QVInfo>>& pairs) const;
};
