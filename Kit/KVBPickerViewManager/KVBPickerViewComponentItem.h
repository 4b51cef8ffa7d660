#pragma once

#include "Kit/KVBPickerViewManager/KVBPickerViewComponentItemProtocol.h"

// A wheel of rows 44 points high sharing the picker's width equally, unless told otherwise.
class KVBPickerViewComponentItem : public KVBPickerViewComponentItemProtocol {
public:
    static constexpr double kDefaultRowHeight = 44;

    explicit KVBPickerViewComponentItem(CellItems cellItems) : cellItems_(std::move(cellItems)) {}

    // 0 asks for an equal share of the picker's width.
    double componentWidth = 0;
    double rowHeight = kDefaultRowHeight;

    double widthForComponentInPickerView(platform::PickerView&) override { return componentWidth; }
    double heightForRowInPickerView(platform::PickerView&) override { return rowHeight; }
    const CellItems& cellItems() const override { return cellItems_; }
    void setCellItems(CellItems cellItems) override { cellItems_ = std::move(cellItems); }

private:
    CellItems cellItems_;
};
