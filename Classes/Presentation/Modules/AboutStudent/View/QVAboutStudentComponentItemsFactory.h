#pragma once

#include <memory>
#include <vector>

class KVBPickerViewComponentItemProtocol;
class QVAboutStudentCellItemsFactory;
class QVCountry;

// The school step's country picker content: one wheel of the kit's default size.
class QVAboutStudentComponentItemsFactory {
public:
    std::shared_ptr<QVAboutStudentCellItemsFactory> cellItemsFactory;

    std::vector<std::shared_ptr<KVBPickerViewComponentItemProtocol>>
    componentItemsForObjects(const std::vector<std::shared_ptr<QVCountry>>& countries) const;
};
