#pragma once

#include "Kit/KVBPickerViewManager/KVBPickerViewCellItem.h"

#include <memory>

class QVCountry;

// A row of the school step's country wheel: the country's name, and the country it stands for.
class QVAboutStudentBaseCellItem final : public KVBPickerViewCellItem {
public:
    std::shared_ptr<QVCountry> country;
};
