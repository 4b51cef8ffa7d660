#pragma once

#include "Platform/UI/TableViewCell.h"

#include <string>

// A plain one-line title in the built-in text label, 16 points in from either side.
class QVTagCloudTitleTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kSideInset = 16;

    explicit QVTagCloudTitleTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    void layoutSubviews() override;
};
