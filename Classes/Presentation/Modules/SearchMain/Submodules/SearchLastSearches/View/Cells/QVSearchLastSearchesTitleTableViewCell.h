/*
 * Declares the title cell, which adds styling and takes its centred layout from the base cell.
 */
#pragma once

#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/Cells/QVSearchLastSearchesBaseTableViewCell.h"

class QVSearchLastSearchesTitleTableViewCell final : public QVSearchLastSearchesBaseTableViewCell {
public:
    explicit QVSearchLastSearchesTitleTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});
};
