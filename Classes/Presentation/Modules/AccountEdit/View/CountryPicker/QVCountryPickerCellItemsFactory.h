#pragma once

#include <memory>
#include <vector>

class QVCountry;
class QVCountryPickerViewCellItem;

// One picker row per country, in the order given. The rows select nothing: the screen showing
// them attaches its own selection.
class QVCountryPickerCellItemsFactory {
public:
    std::vector<std::shared_ptr<QVCountryPickerViewCellItem>>
    cellItemsFromObjects(const std::vector<std::shared_ptr<QVCountry>>& countries) const;
};
