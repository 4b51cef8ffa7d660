#pragma once

#include <memory>
#include <vector>

class KVBPickerViewCellItemProtocol;
class QVAboutStudentDataDisplayManagerInput;
class QVCountry;

// One country row per country, in the given order; picking one tells the output.
class QVAboutStudentCellItemsFactory
    : public std::enable_shared_from_this<QVAboutStudentCellItemsFactory> {
public:
    std::weak_ptr<QVAboutStudentDataDisplayManagerInput> output;

    std::vector<std::shared_ptr<KVBPickerViewCellItemProtocol>>
    cellItemsFromObjects(const std::vector<std::shared_ptr<QVCountry>>& countries);
};
