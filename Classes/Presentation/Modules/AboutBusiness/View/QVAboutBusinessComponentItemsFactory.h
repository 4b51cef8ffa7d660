#pragma once

#include <memory>
#include <vector>

class KVBPickerViewComponentItemProtocol;
class QVAboutBusinessCellItemsFactory;
class QVCountry;

// The step's country picker content: one wheel of the kit's default size.
class QVAboutBusinessComponentItemsFactory {
public:
    std::shared_ptr<QVAboutBusinessCellItemsFactory> cellItemsFactory;

    std::vector<std::shared_ptr<KVBPickerViewComponentItemProtocol>>
    componentItemsForObjects(const std::vector<std::shared_ptr<QVCountry>>& countries) const;
};
