#pragma once

#include <memory>
#include <vector>

class KVBPickerViewComponentItemProtocol;
class QVCountry;
class QVCountryPickerCellItemsFactory;

// The one-wheel content of a country picker.
class QVCountryPickerComponentsFactory {
public:
    std::shared_ptr<QVCountryPickerCellItemsFactory> cellItemsFactory;

    // One wheel with the kit's default width and row height, whose rows are the countries'.
    std::vector<std::shared_ptr<KVBPickerViewComponentItemProtocol>>
    componentItemsForObjects(const std::vector<std::shared_ptr<QVCountry>>& countries) const;
};
