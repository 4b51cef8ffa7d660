#pragma once

#include "Platform/UI/TableViewCell.h"

// A clear row whose own text label sits centred in it.
class QVSearchLastSearchesBaseTableViewCell : public platform::TableViewCell {
public:
    explicit QVSearchLastSearchesBaseTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    void layoutSubviews() override;
};
