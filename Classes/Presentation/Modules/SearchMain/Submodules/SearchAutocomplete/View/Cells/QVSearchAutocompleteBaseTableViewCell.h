#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"

// A suggestion: the search icon at the left, the text after it.
class QVSearchAutocompleteBaseTableViewCell final : public QVBaseTableViewCell {
public:
    explicit QVSearchAutocompleteBaseTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    void layoutSubviews() override;
};
