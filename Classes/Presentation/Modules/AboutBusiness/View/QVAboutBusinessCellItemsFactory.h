#pragma once

#include <memory>
#include <vector>

class KVBPickerViewCellItemProtocol;
class QVCountry;

// One country row per country, in the given order.
class QVAboutBusinessCellItemsFactory {
public:
    std::vector<std::shared_ptr<KVBPickerViewCellItemProtocol>>
    cellItemsFromObjects(const std::vector<std::shared_ptr<QVCountry>>& countries) const;
};
