#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"

// The red "Log out" row.
class QVAccountLogoutTableViewCell final : public QVBaseTableViewCell {
public:
    // With both defaults the cell can be made without arguments, in the default style and without
    // a reuse identifier.
    explicit QVAccountLogoutTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});
};
