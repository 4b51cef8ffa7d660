#pragma once

#include "Kit/KVBPickerViewManager/KVBPickerViewCellItem.h"

#include <memory>

class QVCountry;

// A row of the step's country wheel: the country's name, and the country it stands for.
class QVAboutBusinessBaseCellItem final : public KVBPickerViewCellItem {
public:
    std::shared_ptr<QVCountry> country;
};
