#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"

class QVArrowButton;

// A block's title with an arrow after it, darker while touched; the row takes the tap.
class QVSearchSectionHeaderTableViewCell final : public QVBaseTableViewCell {
public:
    explicit QVSearchSectionHeaderTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    std::shared_ptr<QVArrowButton> arrowButton;

    void layoutSubviews() override;
    void setHighlightedAnimated(bool highlighted, bool animated) override;
    void setSelectedAnimated(bool selected, bool animated) override;

private:
    void updateTint();
};
